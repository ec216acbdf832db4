/*
 * Runs the page on which a stage is chosen and fought. OnStart subscribes to the carousel, creates
 * a card per stage and scrolls to the last one unlocked; the end of that scroll sets the first
 * cost and turns menu input on. After that, the carousel's selection sets the cost of entering,
 * and changes in the wallet or progression refresh the buttons. A fight is paid for before the
 * menus hide and refunded if the session does not start, while quick fight pays out drops
 * directly.
 */
#include "menus/fight/fight_menu.h"

#include "foundation/text.h"
#include "menus/fight/temp_currency_popup.h"
#include "menus/gifts/interaction_gift_loader.h"
#include "menus/menu_helpers.h"
#include "menus/popups/generic_popup.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_economy.h"
#include "player/stages/stage_payout.h"
#include "player/stages/stage_sheets.h"

using Ostrel::CurrencyTypes;
using Ostrel::PlayerProfile;

namespace {

Ostrel::PlayerWallet& Wallet() { return *PlayerProfile::instance().wallet; }
Ostrel::PlayerProgression& Progression() { return *PlayerProfile::instance().progression; }

// The stage's full drops, paid as a won battle pays them, and listed in the order paid.
void GrantDrops(int stage) {
  // The payment is made here, and the popup is then filled from what was paid. Stars are left out
  // of the loop because they are listed as items at the end.
  const StagePayout paid =
      StagePayout::Pay(StagePayout::DropsOf(StageEconomy::GetDropsForStage(stage)), stage);
  auto& popup = ShowPopup<Ostrel::ClaimItemsPopup>();
  for (const CurrencyTypes currency : StagePayout::kOrder) {
    const auto drop = paid.drops.find(currency);
    if (drop == paid.drops.end() || currency == CurrencyTypes::STARS) continue;
    if (currency == CurrencyTypes::EXPERIENCE) {
      popup.AddExp(drop->second.amount);
    } else {
      popup.AddCurrency(currency, drop->second.amount, drop->second.subID);
    }
  }
  popup.AddItems(paid.stars);
}

}  // namespace

void FightMenu::OnCreate() {
  Wallet().onWalletDidChange.Subscribe(*this, &FightMenu::RefreshEnterStageButton);
  Wallet().onWalletDidChange.Subscribe(*this, &FightMenu::RefreshQuickFight);
  Progression().onProgressionDidChange.Subscribe(*this, &FightMenu::RefreshQuickFight);
  DebugMenu->SetActive(App::platform().isDebugBuild);
  // No stage is selected until the first scroll has arrived.
  MainMenu::SetInputEnabled(false);
}

void FightMenu::OnStart() {
  Carousel->OnCarouselDragStart.Subscribe(*this, &FightMenu::OnCarouselDragStart);
  Carousel->OnCarouselDragStop.Subscribe(*this, &FightMenu::OnCarouselDragStop);
  // Subscribed before LoadStages starts the scroll, since the end of that scroll is what turns
  // input back on.
  Carousel->OnCarouselScrollStop.Subscribe(*this, &FightMenu::OnStagesLoaded);
  LoadStages();
  RefreshQuickFight();
}

// Cards are created in stage order, so a card's place in stageCards and in the row equals its
// stage number. They must exist before the scroll is requested, because the carousel limits the
// index to the children it has.
void FightMenu::LoadStages() {
  const auto cardTemplate = Resources::Load<ObjectTemplate>(StageCard::kTemplatePath);
  for (int stage = 0; stage < StageSheets::numStages; ++stage) {
    auto& card = cardTemplate->Instantiate<StageCard>(&Carousel->object());
    card.Initialize(stage);
    stageCards.emplace_back(card);
  }
  Carousel->ScrollToCardIndex(Progression().GetLastUnlockedStage());
}

void FightMenu::OnStagesLoaded() {
  // The cost comes first, as the button's state is worked out from it.
  UpdateStageEnterCosts();
  RefreshEnterStageButton();
  MainMenu::SetInputEnabled(true);
}

int FightMenu::GetSelectedStage() const {
  for (const auto& card : stageCards) {
    if (card->Selected) return card->StageID;
  }
  return -1;
}

// Until the drag stops, the selection and the cost still belong to the previous card, so nothing
// may be started from them.
void FightMenu::OnCarouselDragStart() {
  EnterStageButton->SetDisabled(true);
  QuickFightButton->SetDisabled(true);
  SetCardButtonsEnabled(false);
}

// The cards' buttons simply come back, but the fight and quick fight buttons are worked out anew,
// since the stage now selected may be locked or too expensive.
void FightMenu::OnCarouselDragStop() {
  SetCardButtonsEnabled(true);
  UpdateStageEnterCosts();
  RefreshEnterStageButton();
  RefreshQuickFight();
}

void FightMenu::SetCardButtonsEnabled(bool enabled) {
  for (const auto& card : stageCards) {
    card->SetCompletionRewardsEnabled(enabled);
    card->infoButton->SetDisabled(!enabled);
  }
}

void FightMenu::UpdateStageEnterCosts() {
  stageEnterEnergyCost = StageEconomy::GetEnergyCostForStage(GetSelectedStage());
  EnterStageCost->text = ToText(stageEnterEnergyCost);
}

// Both conditions are kept in members so that ShowDisabledMessage can give the reason. A locked
// stage is reported before a lack of stamina.
void FightMenu::RefreshEnterStageButton() {
  currentStageUnlocked = Progression().IsStageUnlocked(GetSelectedStage());
  canAffordToEnter = Wallet().CanAfford(stageEnterEnergyCost, CurrencyTypes::STAMINA);
  const bool disabled = !currentStageUnlocked || !canAffordToEnter;
  EnterStageButton->SetDisabled(disabled);
  DisabledMessageButton->object().SetActive(disabled);
}

void FightMenu::ShowDisabledMessage() {
  if (!currentStageUnlocked) {
    ShowToast("You need to complete the previous Battle first");
  } else if (!canAffordToEnter) {
    MainMenu::Instance()->BuyMoreStamina();
  }
}

void FightMenu::OnFightButtonPressed() {
  // A second press while the menus are hiding would otherwise pay again.
  if (battleIsPaidFor_) return;
  if (!Wallet().CanAfford(stageEnterEnergyCost, CurrencyTypes::STAMINA)) {
    auto& popup = ShowPopup<Ostrel::GenericPopup>();
    popup.SetTitle("Not enough Stamina");
    popup.SetText("You don't have enought Stamina");
    return;
  }

  PlayMenuClick();
  Ostrel::Exchange::Make([&] { Wallet().Spend(stageEnterEnergyCost, CurrencyTypes::STAMINA); });
  battleIsPaidFor_ = true;
  // The stage and the price are captured now, because the carousel reads touches itself and could
  // still change the selection before the menus are hidden. A refund must match what was spent.
  MainMenu::Instance()->HideMenus([self = Ref(this), stage = GetSelectedStage(),
                                   paid = stageEnterEnergyCost] { self->StartBattle(stage, paid); });
}

// The flag is cleared first, so the button works again if the session fails to start. In that case
// the stamina is returned and the menus come back. startSession has to be assigned by then, as
// calling an empty std::function throws.
void FightMenu::StartBattle(int stage, int paid) {
  battleIsPaidFor_ = false;
  if (startSession(stage, gameSpeed)) return;
  Ostrel::Exchange::Make([&] { Wallet().GainCurrency(paid, CurrencyTypes::STAMINA); });
  MainMenu::Instance()->ShowMenus();
}

// The highest completed stage is counted from 1, with 0 for none, while costs are looked up from
// 0: a value of 5 shows "Battle 5" at the cost of stage 4. A lack of stamina does not disable the
// button; the press deals with it.
void FightMenu::RefreshQuickFight() {
  const int coupons = Wallet().GetAmount(CurrencyTypes::QF_CONSUMABLE);
  qfCouponDeck->SetState(coupons > 0 ? "Amount" : "BuyMore");
  qfCouponAmount->text = ToText(coupons);

  const int battle = Progression().GetHighestFullyCompletedStage();
  const bool unlocked = battle > 0;
  QuickFightButton->SetDisabled(!unlocked || coupons < 1);
  QuickFightLockedStateDeck->SetState(unlocked ? "Unlocked" : "Locked");
  qfCouponIcon->material = qfStaminaIcon->material =
      unlocked ? ImageMaterial::Normal : ImageMaterial::Greyscale;
  if (!unlocked) return;
  QuickFightStageCost->text = ToText(StageEconomy::GetEnergyCostForStage(battle - 1));
  QuickFightStage->text = FormatText("Battle {0}", battle);
}

void FightMenu::OnQuickFightButtonPressed() {
  const Ostrel::Exchange exchange;
  const int stage = Progression().GetHighestFullyCompletedStage() - 1;
  // Stamina is paid first, so a player short of it is sent to buy more without losing a coupon. A
  // coupon and a completed stage are not tested here: RefreshQuickFight disables the button
  // without them.
  if (!Wallet().Spend(StageEconomy::GetEnergyCostForStage(stage), CurrencyTypes::STAMINA)) {
    MainMenu::Instance()->BuyMoreStamina();
    return;
  }
  PlayMenuClick();
  Wallet().Spend(1, CurrencyTypes::QF_CONSUMABLE);
  GrantDrops(stage);
}

void FightMenu::OnCouponBuyMorePressed() {
  PlayMenuClick();
  MainMenu::Instance()->BuyMoreQFCoupons();
}

// Initializing the cards again updates their locks and chests but leaves Selected alone, so the
// player's choice survives.
void FightMenu::OnStageComplete() {
  for (int stage = 0; stage < std::ssize(stageCards); ++stage) stageCards[stage]->Initialize(stage);
  RefreshEnterStageButton();
}

void FightMenu::UpdateDots() {
  socialGiftDotVisible = InteractionGiftLoader::AnyUnclaimed();
  HamburgerDot->SetActive(socialGiftDotVisible);
}

void FightMenu::DebugWinSpecificStage(int stageID, float completionPercent) {
  Ostrel::Exchange::Make([&] { Progression().CompleteStage(stageID, completionPercent); });
  OnStageComplete();
}

// The selected stage itself is not won: with stage 3 selected, 0, 1 and 2 are. With none selected,
// the -1 ends the loop at once.
void FightMenu::DebugWinAllUpToCurrentStage() {
  for (int stage = 0; stage < GetSelectedStage(); ++stage) DebugWinSpecificStage(stage, 100);
}

void FightMenu::DebugCurrencies() { ShowPopup<Ostrel::TempCurrencyPopup>(); }
