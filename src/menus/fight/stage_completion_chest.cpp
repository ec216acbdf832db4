/*
 * Drives one reward chest of a stage, found by its stage number and index(). The flags claimable
 * and claimed decide both its look and what a click does: claim the contents, preview them, or
 * nothing once they are taken. Each change of the flags ends in UpdateVisuals.
 */
#include "menus/fight/stage_completion_chest.h"

#include "menus/fight/stage_popups.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_economy.h"

using Ostrel::CurrencyTypes;
using Ostrel::PlayerProfile;

void StageCompletionChest::Initialize(int stage) {
  const Ostrel::PlayerProgression& progression = *PlayerProfile::instance().progression;
  stageNr = stage;
  claimed = progression.HasClaimedReward(stageNr, index());
  claimable |= progression.CanClaimReward(stageNr, index());
  UpdateVisuals();
}

void StageCompletionChest::UpdateVisuals() {
  animator->SetBool("Shine", claimable);
  icon->color = Color::White().Shaded(claimed ? 0.5f : 1);
  iconOutline->SetActive(claimable || claimed);
  // The button stays while the chest cannot be claimed yet, because a click then opens the
  // preview.
  button->object().SetActive(!claimed);
  check->SetActive(claimed);
  dotdeck->SetState(claimed ? "Claimed" : "Unclaimed");
}

void StageCompletionChest::OnButtonClicked() {
  PlayMenuClick();
  if (claimable) {
    Claim();
  } else if (!claimed) {
    Preview();
  }
}

void StageCompletionChest::OnClaimable() {
  claimable = true;
  UpdateVisuals();
}

void StageCompletionChest::OnClaimed() {
  claimable = false;
  claimed = true;
  UpdateVisuals();
}

// The chest is marked as claimed before anything is granted, so a further click finds nothing to
// claim. The exchange object lives to the end of the method and so spans the grants and the record
// in the progression.
void StageCompletionChest::Claim() {
  const Ostrel::Exchange exchange;
  OnClaimed();
  auto& popup = ShowPopup<Ostrel::ClaimItemsPopup>();
  const auto contents = StageEconomy::GetChestForStage(stageNr, index());
  popup.Grant(CurrencyTypes::GOLD, contents.gold);
  popup.Grant(CurrencyTypes::PLATINUM, contents.platinum);
  popup.GrantRandomMaterials(contents.material);
  popup.GrantRandomBlueprints(contents.blueprint);
  popup.Grant(CurrencyTypes::QF_CONSUMABLE, contents.qf_consumable);
  PlayerProfile::instance().progression->OnClaimedReward(stageNr, index());
}

// Lists the same five kinds of contents that Claim grants, so a new kind has to be added in both
// places.
void StageCompletionChest::Preview() {
  const auto contents = StageEconomy::GetChestForStage(stageNr, index());
  ShowPopup<Ostrel::StageRewardPopup>().Setup(object(), contents.gold, contents.platinum, contents.material,
                                              contents.blueprint, contents.qf_consumable);
}
