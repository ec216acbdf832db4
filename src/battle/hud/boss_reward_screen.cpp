/*
 * Queues boss rewards and shows them one at a time, each with its own random set of upgrades.
 * ShowNextReward draws the upgrades and pauses the battle, an animation event reveals the cards,
 * and the continue button equips them all and starts the outro. The outro's end closes the screen
 * or opens it for the next boss in the queue.
 */
#include "battle/hud/boss_reward_screen.h"

#include "battle/enemies/enemy.h"
#include "battle/session/game_session.h"
#include "battle/wall/player.h"
#include "battle/weapons/player_weapons.h"

void BossRewardScreen::Initialize(GameSession& gameSession) {
  gameSession_ = gameSession;
  waitingBossIcons_.clear();
}

void BossRewardScreen::ShowBossReward(const Enemy* boss) {
  waitingBossIcons_.push_back(boss ? boss->iconAssetPath() : "");
  if (!isActive()) ShowNextReward();
}

void BossRewardScreen::ShowNextReward() {
  for (const auto& card : upgradeCards) card->object().SetActive(false);
  // A "hide" trigger left over from the last reward would close the screen again at once.
  animator->ResetTrigger("hide");
  object().SetActive(true);
  SetBossIcon(waitingBossIcons_.front());
  waitingBossIcons_.pop_front();
  GenerateBonusUpgrades();
  gameSession_->SetPaused(true);
}

void BossRewardScreen::SetBossIcon(const std::string& assetPath) {
  bossIcon->Unload();
  if (assetPath.empty()) return;
  bossIcon->assetPath = assetPath;
  bossIcon->LoadAsync();
}

int BossRewardScreen::RandomizeNumUpgrades() const {
  const float roll = Random::Value();
  // One roll is held against every chance: with the default chances, 0.2 is within 1, 0.5 and 0.25
  // but not 0.1, which makes three upgrades.
  return static_cast<int>(std::ranges::count_if(cardChances, [&](float chance) { return roll <= chance; }));
}

void BossRewardScreen::GenerateBonusUpgrades() {
  const PlayerWeapons& weapons = *gameSession_->Player().PlayerWeapons;
  numBonusUpgrades_ = RandomizeNumUpgrades();
  upgrades_ = weapons.GetRandomWeaponUpgrades(numBonusUpgrades_, false, false);
  for (int i = 0; i < numBonusUpgrades_; ++i) upgradeCards.at(i)->Offer(upgrades_[i], weapons);
}

Routine BossRewardScreen::DisplayBonusCardsRoutine() {
  for (int i = 0; i < numBonusUpgrades_; ++i) {
    upgradeCards[i]->object().SetActive(true);
    co_await RealSeconds(cardAnimationDelay);
  }
}

void BossRewardScreen::OnContinueButtonPressed() {
  // The list is emptied as it is taken, so a second press during the outro equips nothing more.
  for (const auto& choice : std::exchange(upgrades_, {})) {
    gameSession_->Player().PlayerWeapons->EquipWeaponUpgrade(choice);
  }
  animator->SetTrigger("hide");
}

void BossRewardScreen::DisableScreen() {
  object().SetActive(false);
  if (!waitingBossIcons_.empty()) return ShowNextReward();
  if (onWasClosed) onWasClosed();
}

void BossRewardScreen::OnDisable() {
  if (bossIcon) bossIcon->Unload();
}
