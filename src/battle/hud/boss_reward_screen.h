// What a fallen boss leaves: one to four bonus upgrades, all of which the player gets.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "battle/hud/weapon_upgrade_card.h"
#include "engine/animation/animator.h"
#include "menus/intel/enemy_icon.h"

class Enemy;
class GameSession;

class BossRewardScreen final : public Component {
 public:
  void Initialize(GameSession& gameSession);
  // Opens the screen and pauses the battle. A boss that falls while it is open has its turn afterwards.
  void ShowBossReward(const Enemy* boss);
  bool isActive() const { return object().activeSelf(); }
  int RandomizeNumUpgrades() const;

  // For the events of its animations, and for the continue button.
  Routine DisplayBonusCardsRoutine();
  void OnContinueButtonPressed();
  void OnOutroAnimationComplete() { DisableScreen(); }

  Ref<Animator> animator;                            // has the trigger "hide"
  std::vector<Ref<WeaponUpgradeCard>> upgradeCards;  // one for each of cardChances
  Ref<Ostrel::EnemyIcon> bossIcon;
  float cardAnimationDelay = 0.2f;
  std::vector<float> cardChances{1, 0.5f, 0.25f, 0.1f};
  // After the last waiting reward, with the battle still paused.
  std::function<void()> onWasClosed;

 protected:
  void OnDisable() override;

 private:
  void ShowNextReward();
  void SetBossIcon(const std::string& assetPath);
  void GenerateBonusUpgrades();
  void DisableScreen();

  Ref<GameSession> gameSession_;
  std::deque<std::string> waitingBossIcons_;
  std::vector<Ostrel::WeaponUpgradeChoise> upgrades_;  // not yet applied
  int numBonusUpgrades_ = 0;
};
