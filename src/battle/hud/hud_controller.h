// The heads-up display, and the battle's flow as the player meets it: cards between the waves, boss rewards,
// the pause, and the way from an outcome through the result screen back to the menus.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "battle/hud/battle_result_screen.h"
#include "battle/hud/boss_reward_screen.h"
#include "battle/hud/damage_numbers.h"
#include "battle/hud/fast_forward_button.h"
#include "battle/hud/pause_popup.h"
#include "battle/hud/player_health_bar.h"
#include "battle/hud/upgrade_weapons_popup.h"
#include "battle/hud/wave_progress_bar.h"
#include "battle/hud/weapon_hud_icon.h"
#include "battle/hud/weapon_upgrade_card.h"
#include "battle/session/game_session.h"

class HUDController final : public Component,
                            public Game::IStageListener,
                            public Game::NewPlayer::IPlayerListener,
                            public IAdsListener {
 public:
  // Null until the scene "HUD" is loaded.
  static HUDController* instance() { return InstanceOf<HUDController>(); }
  // The weapon's part of a card's name.
  static Game::Zamber::Symbol IntoWeaponSymbol(Game::Zamber::Symbol card) {
    return card.Prefix(card.Length() - 1);
  }

  void Setup(GameSession& gameSession);
  void TearDown();
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  // The intro battle cannot be paused or sped up.
  void HideHUDElementsOnFirstPlay();
  // Lets the battle run, unless one of the screens that hold it is still open.
  void Resume();

  int CurrentWaveIndex() const { return currentWaveIndex_; }
  Game::Stage* Stage() const { return gameSession_ ? gameSession_->Stage() : nullptr; }
  Game::NewPlayer::Player* Player() const { return Stage() ? &gameSession_->Player() : nullptr; }
  int StageNumber() const { return gameSession_ ? gameSession_->StageNumber() : -1; }

  // For the session.
  void ShowBossWarning();
  void AddEnemyHealthbar(SceneObject& healthbar) {
    healthbar.SetParent(enemyHealthbarContainer, Keep::LocalPose);
  }
  void ShowDamageNumber(const Enemy& enemy, int damage, bool isCrit);
  void ShowHealNumber(const Enemy& enemy, int health);
  void ShowMiss(const Enemy& enemy);

  // For the controls.
  void OnUpgradeCardChosen(WeaponUpgradeCard& card);
  void SelectUpgradeCardAtRandom();
  void OnRedrawButtonPressed();
  void OnPauseButtonPressed();
  void OnContinueButtonPressed();
  void OnRetreatButtonPressed();
  void OnFastForwardButtonToggle(bool fast) { gameSession_->SetFastForward(fast); }

  void OnWaveDefeated(int waveIndex) override;
  void OnWaveProgress(float progress) override { progressBar->UpdateBar(progress); }
  void OnAllWavesDefeated() override;
  void OnBossWasKilled(Enemy& boss) override;
  void OnPlayerHealthChanged(int newHealth) override;
  void OnPlayerDeath() override;
  void OnAdFailedToLoad() override {}
  void OnAdLoaded() override { OfferRedraw(); }

  Ref<WaveProgressBar> progressBar;
  Ref<SceneObject> enemyHealthbarContainer;
  Ref<Ostrel::Utils::UIStateButton> redrawCardsButton;
  Ref<PlayerHealthBar> playerHealthBar;
  Ref<SceneObject> playerDmgNumAnchor;
  Ref<FastForwardButton> fastForwardButton;
  Ref<Ostrel::Utils::UIStateButton> pauseButton;
  Ref<UpgradeWeaponsPopup> upgradeWeaponsPopup;
  std::vector<Ref<WeaponUpgradeCard>> upgradeCards;
  std::vector<Ref<WeaponHudIcon>> weaponHudIcons;
  Ref<BattleResultScreen> battleResultScreen;
  Ref<SceneObject> bossWarning;
  Ref<::PausePopup> PausePopup;
  Ref<DamageNumberController> damageNumberController;
  Ref<SceneObject> battleIntro;
  Ref<BossRewardScreen> bossRewardScreen;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void CloseScreens();
  void RefreshWeaponList();
  void SaveDuringBattle();
  Routine WaveBarRoutine();

  // hud_cards.cpp
  void DealWhenFree();
  void DrawCards();
  void SetUpgradeCards(std::span<const Ostrel::WeaponUpgradeChoise> choices);
  bool ApplyUpgradeCard(const WeaponUpgradeCard& card);
  void HideUpgradePopup();
  void OfferRedraw();
  void OnRedrawAdWatched();
  void OnBossRewardClosed();

  void OnPlayerWin() { ReportOutcome(true); }
  void OnPlayerLose() { ReportOutcome(false); }
  void ReportOutcome(bool win);
  Routine OnStageComplete();
  Routine ExitToMenu();

  Ref<GameSession> gameSession_;
  int currentWaveIndex_ = 0;
  std::deque<int> wavesAwaitingCards_;
  bool awaitingPick_ = false;
  bool hasRedrawn_ = false;
  bool stageComplete_ = false;
  // A deal of cards is shown or waiting, from a wave's fall until the chosen card has played out.
  bool showingUpgrades = false;
  bool firstPlay_ = false;
};

// The banner that opens a battle.
class BattleIntro final : public Component {
 public:
  // For an event of its animation.
  void PlayBattleStartSound();
};
