// The end of a battle: its outcome, the weapons' damage, and the drops, which are granted one by one.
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
  void Init(std::function<void()> completedCallback, int stageNumber, bool win,
            const PlayerWeapons& playerWeapons);

  // For the event of the opening animation that lets the drops appear.
  void SpawnDropItems() { spawnDropItems_ = true; }
  void OnDoubleDropsButtonPressed();
  // Whatever is still due is granted at once.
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
  void OnCreate() override;
  void OnEnable() override { RewardedAds::AddListener(this); }
  void OnDisable() override;

 private:
  // The grants of one run that are still due, each star being one.
  struct Run {
    bool doubled = false;
    std::deque<Ostrel::CurrencyTypes> due;
  };

  static Ostrel::AdFrequencyCapInfo& DailyCap();

  void SetHeader(bool win);
  void SetWeaponStats(const PlayerWeapons& playerWeapons);
  void UpdateDoubleCounterText();
  void OnRewardedVideoWatched();

  Routine GainDrops(bool doubled);
  // False when there was nothing to show for it.
  bool GrantNext(Run& run);
  bool GrantStar();
  void GrantEverythingDue();

  std::function<void()> onRewardSequenceCompleted_;
  int stageNumber_ = 0;
  Run firstRun_;
  Run doubledRun_{.doubled = true};
  bool spawnDropItems_ = false;
  bool rewardevideoWatched_ = false;
  bool adsDisabled_ = false;
};
