// The page from which every battle starts: the stage carousel, the fight button and quick fight.
#pragma once

#include <functional>
#include <vector>

#include "foundation/widgets/ui_deck.h"
#include "menus/fight/carousel.h"
#include "menus/fight/stage_card.h"

class FightMenu final : public Component {
 public:
  // -1 until the first scroll has arrived.
  int GetSelectedStage() const;

  void OnFightButtonPressed();
  // Why the fight button is disabled, or what would mend that.
  void ShowDisabledMessage();
  // Pays stamina and a coupon for the drops of the highest stage won with the wall whole.
  void OnQuickFightButtonPressed();
  void OnCouponBuyMorePressed();

  void OnStageComplete();
  void UpdateDots();

  // For the developer panel.
  void DebugWin(float completionPercent) { DebugWinSpecificStage(GetSelectedStage(), completionPercent); }
  void DebugWinSpecificStage(int stageID, float completionPercent);
  void DebugWinAllUpToCurrentStage();
  void DebugDoubleGameSpeed() { gameSpeed = 1.5f; }
  void DebugCurrencies();

  // False when the battle could not start.
  std::function<bool(int stage, float gameSpeed)> startSession;

  Ref<::Carousel> Carousel;
  Ref<Ostrel::Utils::UIStateButton> EnterStageButton;
  Ref<Button> DisabledMessageButton;  // over the fight button while that is disabled
  Ref<Text> EnterStageCost;
  Ref<Ostrel::Utils::UIStateButton> QuickFightButton;
  Ref<Text> QuickFightStageCost;
  Ref<Text> QuickFightStage;
  Ref<Ostrel::Utils::UI::UIDeck> QuickFightLockedStateDeck;  // "Locked" or "Unlocked"
  Ref<Ostrel::Utils::UI::UIDeck> qfCouponDeck;               // "Amount" or "BuyMore"
  Ref<Image> qfCouponIcon;
  Ref<Image> qfStaminaIcon;
  Ref<Text> qfCouponAmount;
  Ref<SceneObject> DebugMenu;
  Ref<SceneObject> HamburgerDot;

  std::vector<Ref<StageCard>> stageCards;
  float gameSpeed = 1;
  bool socialGiftDotVisible = false;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void LoadStages();
  void OnStagesLoaded();
  void OnCarouselDragStart();
  void OnCarouselDragStop();
  void SetCardButtonsEnabled(bool enabled);
  void UpdateStageEnterCosts();
  void RefreshEnterStageButton();
  void RefreshQuickFight();
  void StartBattle(int stage, int paid);

  int stageEnterEnergyCost = 0;
  bool currentStageUnlocked = false;
  bool canAffordToEnter = false;
  bool battleIsPaidFor_ = false;  // and the menus are still hiding
};
