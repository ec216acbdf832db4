// The end of a battle: its outcome, the weapons' damage, and the drops, counted up one by one. They are the
// player's already: the outcome granted them.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "battle/hud/drop_display.h"
#include "engine/canvas/text.h"
#include "foundation/assets/buckets.h"
#include "foundation/widgets/ui_state_button.h"
#include "player/profile/profile_data.h"
#include "services/ads/rewarded_ads.h"

class PlayerWeapons;

class BattleResultScreen final : public DropDisplay, public IAdsListener {
 public:
  static constexpr const char* AdID = "BattleScreenX2Ad";

  // A row of the damage table.
  struct WeaponRow {
    Ref<SceneObject> row;
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> level;
    Ref<Text> damage;
    Ref<Text> percent;
    Ref<Image> share;  // a bar
  };

  // Call it with the screen active. `completedCallback` is for the OK button.
  void Init(std::function<void()> completedCallback, int stageNumber, const DropManager::Payout& payout,
            const PlayerWeapons& playerWeapons);

  // For the event of the opening animation that lets the drops appear.
  void SpawnDropItems() { spawnDropItems_ = true; }
  void OnDoubleDropsButtonPressed();
  void OnOkButtonPressed();

  void OnAdFailedToLoad() override {}
  void OnAdLoaded() override;

  Ref<Ostrel::Utils::UIStateButton> AdButton;
  Ref<Text> headerText;
  Ref<SceneObject> risingSun;
  Asset<Ostrel::Utils::SpriteBucket> weaponSprites;
  std::vector<WeaponRow> weapons;
  Asset<ObjectTemplate> InventoryItemPrefab;
  Ref<Text> doubleAdCounter;

 protected:
  void OnEnable() override { RewardedAds::AddListener(this); }
  void OnDisable() override;

 private:
  // The double drops' record, made when missing.
  static Ostrel::AdFrequencyCapInfo& DailyCap();
  static Ostrel::AdFrequencyCapInfo ShownCap();

  void SetHeader(bool win);
  void SetWeaponStats(const PlayerWeapons& playerWeapons);
  void UpdateDoubleCounterText();
  void OnRewardedVideoWatched();

  // Shows the payout's icons one by one; the doubled run shows gold, materials and blueprints twice over,
  // each in place of its single amount.
  Routine GainDrops(bool doubled);
  SceneObject* ShownIcon(Ostrel::CurrencyTypes currency) const;

  std::function<void()> onRewardSequenceCompleted_;
  int stageNumber_ = 0;
  DropManager::Payout payout_;
  bool spawnDropItems_ = false;
  bool rewardevideoWatched_ = false;
  bool adsDisabled_ = false;
};
