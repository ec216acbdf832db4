// The display's upgrade cards and boss rewards. Waves and bosses can fall at any moment, so each deal waits
// its turn, and takes exactly one pick.
#include "battle/hud/hud_controller.h"
#include "battle/wall/player.h"
#include "battle/weapons/player_weapons.h"
#include "foundation/sound/sound_manager.h"

// The wave joins a queue; its cards are dealt at once or, if the upgrade popup or a boss reward is
// open, by a later call of DealWhenFree. After the outcome nothing is dealt.
void HUDController::OnWaveDefeated(int waveIndex) {
  wavesAwaitingCards_.push_back(waveIndex);
  showingUpgrades = !stageComplete_;
  DealWhenFree();
}

void HUDController::HideUpgradePopup() {
  // Stays true while more waves wait for cards, which keeps the back key from opening the pause
  // popup between two deals.
  showingUpgrades = !wavesAwaitingCards_.empty();
  upgradeWeaponsPopup->Hide();
}

void HUDController::DealWhenFree() {
  if (wavesAwaitingCards_.empty() || stageComplete_) return;
  if (upgradeWeaponsPopup->object().activeSelf() || bossRewardScreen->isActive()) return;
  currentWaveIndex_ = wavesAwaitingCards_.front();
  wavesAwaitingCards_.pop_front();

  DrawCards();
  // From here until a pick is applied, this flag holds the pause and lets one card through.
  awaitingPick_ = true;
  upgradeWeaponsPopup->object().SetActive(true);
  gameSession_->SetPaused(true);
  if (RewardedAds::Instance().AdsLoaded) OfferRedraw();
}

void HUDController::DrawCards() {
  const int count = static_cast<int>(upgradeCards.size());
  SetUpgradeCards(Player()->PlayerWeapons->GetRandomWeaponUpgrades(count, true, true));
}

void HUDController::SetUpgradeCards(std::span<const Ostrel::WeaponUpgradeChoise> choices) {
  for (std::size_t i = 0; i < upgradeCards.size(); ++i) {
    WeaponUpgradeCard& card = *upgradeCards[i];
    // Off and on again, so that a redrawn card is seen to be dealt.
    card.object().SetActive(false);
    // With fewer choices than cards, the cards left over stay hidden.
    if (i >= choices.size()) continue;
    card.Offer(choices[i], *Player()->PlayerWeapons);
    card.animationComplete = [this] { HideUpgradePopup(); };
    card.object().SetActive(true);
  }
}

void HUDController::OnUpgradeCardChosen(WeaponUpgradeCard& card) {
  if (ApplyUpgradeCard(card)) upgradeWeaponsPopup->OnUpgradeWasChosen(false);
}

void HUDController::SelectUpgradeCardAtRandom() {
  ApplyUpgradeCard(*upgradeCards[Random::Range(0, static_cast<int>(upgradeCards.size()))]);
  upgradeWeaponsPopup->OnUpgradeWasChosen(true);
}

bool HUDController::ApplyUpgradeCard(const WeaponUpgradeCard& card) {
  // The first pick clears the flag, so a second click, or a random pick after a click, applies
  // nothing. It must be cleared before Resume below, which would otherwise keep the battle paused.
  if (!std::exchange(awaitingPick_, false)) return false;
  for (WeaponUpgradeCard* dealt : upgradeCards) dealt->PlayAnimation(dealt == &card);
  progressBar->SetCurrentWaveText(currentWaveIndex_ + 1);
  progressBar->UpdateBar(0);
  Resume();
  redrawCardsButton->SetDisabled(true);
  Player()->PlayerWeapons->EquipWeaponUpgrade(card.weaponUpgrade);
  PlaySoundFX("UpgradeCardClick");
  return true;
}

void HUDController::OfferRedraw() {
  // One redraw for each battle; Setup clears the flag.
  if (hasRedrawn_) return;
  redrawCardsButton->object().SetActive(true);
  redrawCardsButton->SetDisabled(false);
}

void HUDController::OnRedrawButtonPressed() {
  if (!awaitingPick_) return;
  const bool shown = RewardedAds::Instance().ShowRewardedAd(*this, [this] { OnRedrawAdWatched(); });
  // Or auto mode would pick one of the old cards behind the ad.
  if (shown) upgradeWeaponsPopup->SetCountdown(false);
}

void HUDController::OnRedrawAdWatched() {
  // If a pick has been made in the meantime, a redraw would deal cards that can no longer be
  // chosen.
  if (!awaitingPick_) return;
  hasRedrawn_ = true;
  redrawCardsButton->SetDisabled(true);
  DrawCards();
  upgradeWeaponsPopup->SetCountdown(true);
}

void HUDController::OnBossWasKilled(Enemy& boss) {
  if (stageComplete_) return;
  bossRewardScreen->onWasClosed = [this] { OnBossRewardClosed(); };
  bossRewardScreen->ShowBossReward(&boss);
}

void HUDController::OnBossRewardClosed() {
  // The boss reward is closed by now, so Resume lets the battle run unless something else holds
  // the pause; a waiting wave then pauses it again with its deal.
  Resume();
  DealWhenFree();
}
