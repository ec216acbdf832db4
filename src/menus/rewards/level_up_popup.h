// Shows the experience just gained as a filling bar and, when that reached a new level, the level's reward.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/canvas.h"
#include "foundation/assets/buckets.h"
#include "menus/icons/exp_icon.h"
#include "menus/popups/popup.h"

// Its animation calls StartExpAnimation; once the bar is done it closes the popup, or goes on to
// ShowLevelUpRewards, which shows the weapon ("weaponUnlocked"), the currencies ("currencyRewarded") or both.
class LevelUpPopup final : public Ostrel::Popup {
 public:
  // Shows what the experience paid, which it granted before: of several levels reached at once, the currency
  // of each, and the weapon of the last.
  void Init(int expFromBattle);

  void StartExpAnimation();
  void ShowLevelUpRewards();
  void SetAnimationTrigger(std::string_view trigger) { animator->SetTrigger(trigger); }
  void OnWeaponIconPressed();
  void ShowWeaponInfoPopup(std::string_view weaponID);
  void ResetExpGained();

  Ref<ExpIcon> expIcon;
  Ref<Image> expBarFill;
  Ref<Text> prevLevelNumber;
  Ref<Text> newLevelNumber;
  Ref<Image> unlockedWeaponIcon;
  Ref<Text> unlockedWeaponName;
  Asset<Ostrel::Utils::SpriteBucket> weaponSpriteBucket;
  Ref<SceneObject> currencyRewardContainer;
  Asset<ObjectTemplate> currencyIconPrefab;
  Ref<Animator> animator;
  float expAnimDuration = 1.5f;

 protected:
  void OnFrame() override;

 private:
  void SetupLevelUpRewards(int prevLvl, int newLvl);
  void SetupExpBar(int exp);
  void ShowFill(float fill);

  bool doExpAnimation = false;
  float expAnimTimer = 0;
  float barFillStart = 0;
  float barFillEnd = 0;
  bool playerDidLevelUp = false;
};
