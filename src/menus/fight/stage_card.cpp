/*
 * Presents one stage of the carousel. Initialize ties the card to a stage and fills in its name,
 * picture, chests and lock. While the card is enabled, changes in progression redraw the lock, and
 * each frame sets its size by its distance from the middle of the screen.
 */
#include "menus/fight/stage_card.h"

#include <cmath>

#include "foundation/text.h"
#include "menus/fight/stage_popups.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_economy.h"

using Ostrel::PlayerProfile;

float StageCard::distanceFromCenter() const { return std::abs(screenCenterX() - object().position().x); }

void StageCard::Initialize(int stageNr) {
  // Set before SetLockedVisuals, which looks up the lock by this number. pictureOfStage must also
  // be assigned by now.
  StageID = stageNr;
  StageName->text = "Battle " + ToText(stageNr + 1);
  bg->sprite = pictureOfStage(stageNr);
  for (const auto& chest : Rewards) chest->Initialize(stageNr);
  SetLockedVisuals();
}

void StageCard::SetLockedVisuals() {
  locked = !PlayerProfile::instance().progression->IsStageUnlocked(StageID);
  bg->color = Color::White().Shaded(locked ? 0.5f : 1);
  bg->material = locked ? ImageMaterial::Greyscale : ImageMaterial::Normal;
  lockMark->SetActive(locked);
}

void StageCard::SetCompletionRewardsEnabled(bool enabled) {
  for (const auto& chest : Rewards) chest->SetButtonEnabled(enabled);
}

void StageCard::OnClickInfo() {
  PlayMenuClick();
  auto& popup = ShowPopup<Ostrel::StageInfoPopup>();
  const StageEconomy::Drop drop = StageEconomy::GetDropsForStage(StageID);
  popup.selectedStageID = StageID;
  popup.title->text = StageName->text;
  popup.SetupDropIcons(drop.gold, drop.exp, drop.blueprint, drop.material, drop.star);
  // Stages count from 0 and the files from 1, with three digits: stage 11 reads "Stage-012.csv".
  popup.SetupEnemiesAndInfo(FormatText("Stage-{0:D3}.csv", StageID + 1));
}

void StageCard::OnEnable() {
  PlayerProfile::instance().progression->onProgressionDidChange.Subscribe(*this,
                                                                          &StageCard::SetLockedVisuals);
}

void StageCard::OnDisable() {
  PlayerProfile::instance().progression->onProgressionDidChange.Unsubscribe(*this);
}

void StageCard::OnFrame() {
  // The distance is measured in half screens. On a screen 1920 wide, a card 960 pixels off gives
  // 1, hence a scale of 0.9, and from 1920 pixels on it stays at 0.8. The lower bound of 1 avoids
  // dividing by zero.
  const float diffToCenter = distanceFromCenter() / std::max(screenCenterX(), 1.0f);
  const float scale = Lerp(maxScale, minScale, Clamp01(diffToCenter / 2));
  if (scale != object().localScale().x) object().SetLocalScale(scale);
}
