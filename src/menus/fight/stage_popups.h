// The popups of a stage card: what the stage drops and whom it sends, and what one of its chests holds.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas.h"
#include "menus/popups/popup.h"
#include "player/wallet/currency.h"

namespace Ostrel {

class StageInfoPopup final : public Popup {
 public:
  void Initialize(Callback onComplete) override;

  // Amounts of 0 are left out. The star icon describes the chances of `selectedStageID`.
  void SetupDropIcons(int gold, int exp, int blueprint, int material, int star);
  void AddDropIcon(CurrencyTypes currency, int amount, int stageID = 0);
  void AddExpIcon(int amount);
  // `stageFile` lies in Balance/Stages.
  void SetupEnemiesAndInfo(const std::string& stageFile);
  void PlayCloseAnimation() { animator->SetTrigger("hide"); }

  Asset<ObjectTemplate> currencyPrefab;
  Asset<ObjectTemplate> expIconPrefab;
  Ref<SceneObject> DropsContent;
  Ref<SceneObject> unitList;
  Ref<Text> title;
  Ref<Text> enemyAttackText;
  Ref<Text> enemyHpText;
  Asset<ObjectTemplate> enemyIcon;
  Ref<Animator> animator;
  int selectedStageID = 0;

 protected:
  void OnDestroy() override;
};

class StageRewardPopup final : public Popup {
 public:
  // Puts the bubble at the chest. Amounts of 0 are left out.
  void Setup(const SceneObject& crate, int goldAmount, int platinumAmount, int materialAmount,
             int blueprintAmount, int qf_couponAmount);
  void AddCurrencyPreview(CurrencyTypes currency, int amount);

  Asset<ObjectTemplate> currencyPrefab;
  Ref<SceneObject> bubble;
  Ref<SceneObject> RewardContent;

 private:
  void KeepContentOnScreen(float margin);
};

}  // namespace Ostrel
