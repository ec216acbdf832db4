// The display's life, the pause and the end of a battle. The cards and boss rewards are in hud_cards.cpp.
#include "battle/hud/hud_controller.h"

#include "battle/enemies/enemy.h"
#include "battle/wall/player.h"
#include "battle/weapons/player_weapons.h"
#include "engine/input/input.h"
#include "foundation/sound/sound_manager.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"
#include "services/reporting/analytics_service.h"
#include "services/reporting/attribution_service.h"

using Ostrel::PlayerProfile;

namespace {

constexpr float kWaveBarBeat = 1;
// The battle goes on for this long between its outcome and the result screen.
constexpr float kGraceSeconds = 1;
constexpr float kExitDelay = 0.2f;
// What a win records at the least: enough to unlock the next stage.
constexpr float kLeastCompletion = 0.01f;

}  // namespace

void BattleIntro::PlayBattleStartSound() { PlaySoundFX("StartBattle"); }

void HUDController::OnCreate() {
  // The display registers itself as the instance and outlives scene loads, so Setup has to reset
  // what the last battle left.
  InstanceOf<HUDController>() = this;
  object().KeepAcrossLoads();
  App::onQuit().Subscribe(*this, &HUDController::SaveDuringBattle);
  // An app in the background can be ended without a quit event, so losing focus saves too.
  App::onFocusChanged().Subscribe(*this, [this](bool focused) {
    if (!focused) SaveDuringBattle();
  });
}

// The intro battle may have begun before this.
void HUDController::OnStart() {
  if (!Stage()) Hide();
}

void HUDController::SaveDuringBattle() {
  // What the fast forward has used of its time.
  if (Stage()) Ostrel::Exchange::Make([] { PlayerProfile::instance().profileData->Save(); });
}

// Prepares the display for a new battle. The old screens are closed and the flags cleared before
// the listeners are registered, so that the first event finds a fresh state; TearDown takes the
// stage, wall and ad listeners off again.
void HUDController::Setup(GameSession& gameSession) {
  Ostrel::AnalyticsService::Instance().LogEventLevelStart(gameSession.StageNumber());
  gameSession_ = gameSession;
  firstPlay_ = stageComplete_ = hasRedrawn_ = showingUpgrades = false;
  currentWaveIndex_ = 0;
  CloseScreens();
  upgradeWeaponsPopup->Init([this] { DealWhenFree(); });
  bossRewardScreen->Initialize(gameSession);
  Show();

  pauseButton->object().SetActive(true);
  fastForwardButton->object().SetActive(true);
  fastForwardButton->Init(gameSession);
  battleIntro->SetActive(true);

  progressBar->SetCurrentWaveText(1);
  progressBar->SetTotalWaveText(Stage()->WaveCount);
  // Stage numbers start at 0, so stage 0 is shown as "Battle 1".
  progressBar->SetStageName(fmt::format("Battle {0}", StageNumber() + 1));
  StartRoutine(WaveBarRoutine());

  Game::NewPlayer::Player& wall = *Player();
  playerHealthBar->maxHealth = wall.Health;
  // The bar starts at the wall's health because OnPlayerHealthChanged takes each change from the
  // bar's last value.
  playerHealthBar->OnHealthUpdated(wall.Health);
  RefreshWeaponList();

  Stage()->AddListener(*this);
  wall.SetCurrenmtListener(this);
  wall.PlayerWeapons->onWeaponsWasChanged.Subscribe(*this, &HUDController::RefreshWeaponList);
  RewardedAds::AddListener(this);
}

void HUDController::TearDown() {
  if (!Stage()) return;
  Stage()->RemoveListener(*this);
  Player()->SetCurrenmtListener(nullptr);
  RewardedAds::RemoveListener(this);
  CloseScreens();
  Hide();
}

void HUDController::CloseScreens() {
  // Waiting deals are dropped first, so that DealWhenFree finds none should hiding a popup lead to
  // it.
  wavesAwaitingCards_.clear();
  awaitingPick_ = showingUpgrades = false;
  for (SceneObject* screen :
       {&upgradeWeaponsPopup->object(), &redrawCardsButton->object(), &bossRewardScreen->object(),
        &PausePopup->object(), &battleResultScreen->object(), bossWarning.get()}) {
    screen->SetActive(false);
  }
}

// Call it after Setup, which shows both buttons and clears firstPlay_. The flag also shuts out the
// back key.
void HUDController::HideHUDElementsOnFirstPlay() {
  fastForwardButton->object().SetActive(false);
  pauseButton->object().SetActive(false);
  firstPlay_ = true;
}

// Keeps the last battle's fill out of sight until it has been emptied.
Routine HUDController::WaveBarRoutine() {
  progressBar->fill->SetLocalScale(0);
  co_await Seconds(kWaveBarBeat);
  progressBar->UpdateBar(0);
  co_await Seconds(kWaveBarBeat);
  progressBar->fill->SetLocalScale({1, 1, 0});
}

void HUDController::RefreshWeaponList() {
  const auto& weapons = Player()->PlayerWeapons->weapons;
  for (std::size_t i = 0; i < weaponHudIcons.size(); ++i) {
    WeaponHudIcon& icon = *weaponHudIcons[i];
    // The number of icons does not follow the weapons: with 2 weapons and 5 icons the last 3 are
    // emptied, and weapons beyond the last icon are not shown.
    icon.SetEnabled(i < weapons.size());
    if (icon.enabled()) {
      icon.Init(*weapons[i]);
    } else {
      icon.SetEmpty();
    }
  }
}

void HUDController::ShowBossWarning() { bossWarning->SetActive(true); }

void HUDController::ShowDamageNumber(const Enemy& enemy, int damage, bool isCrit) {
  damageNumberController->SpawnDamageText(damage, enemy.position(), isCrit, false);
}

void HUDController::ShowHealNumber(const Enemy& enemy, int health) {
  damageNumberController->SpawnDamageText(health, enemy.position(), false, true);
}

void HUDController::ShowMiss(const Enemy& enemy) {
  damageNumberController->SpawnDamageText("miss", enemy.position(), false, false);
}

void HUDController::OnPlayerHealthChanged(int newHealth) {
  // Read before the bar is updated: a bar at 80 and a new health of 65 give -15, shown as a red
  // 15.
  const int change = newHealth - playerHealthBar->currentHealth();
  playerHealthBar->OnHealthUpdated(newHealth);
  // A heal of a whole wall would read as a red 0.
  if (change == 0) return;
  damageNumberController->SpawnPlayerDamageText(std::abs(change), playerDmgNumAnchor->position(), change > 0);
}

// The pause is worked out from what is open, not counted. A caller therefore closes its own screen
// or clears its flag first and then calls this, and the battle stays paused if another screen
// still needs it.
void HUDController::Resume() {
  gameSession_->SetPaused(awaitingPick_ || bossRewardScreen->isActive() ||
                          PausePopup->object().activeSelf() || battleResultScreen->object().activeSelf());
}

void HUDController::OnPauseButtonPressed() {
  PlaySoundFX("MenuClick");
  gameSession_->SetPaused(true);
  PausePopup->object().SetActive(true);
}

void HUDController::OnContinueButtonPressed() {
  PlaySoundFX("MenuClick");
  PausePopup->object().SetActive(false);
  Resume();
}

void HUDController::OnRetreatButtonPressed() {
  // Closing the popup first lets the battle run through the grace time before the result screen.
  OnContinueButtonPressed();
  OnPlayerLose();
}

void HUDController::OnFrame() {
  if (!App::platform().hasBackKey || !Input::KeyWentDown(Key::Escape) || !Stage()) return;
  if (firstPlay_ || stageComplete_ || showingUpgrades || bossRewardScreen->isActive()) return;
  // Closes the popup if the battle is paused and opens it if not. Resume then sets the pause to
  // match, which is true with the popup open.
  PausePopup->object().SetActive(!gameSession_->isPaused());
  Resume();
}

void HUDController::OnAllWavesDefeated() {
  Log::Info("HUDController: AllWavesDefeated");
  // From here on the wall no longer reports to this display, so late hits change nothing on it.
  Player()->SetCurrenmtListener(nullptr);
  OnPlayerWin();
}

void HUDController::OnPlayerDeath() {
  PlaySoundFX("PlayerDeath");
  OnPlayerHealthChanged(0);
  Player()->SetCurrenmtListener(nullptr);
  OnPlayerLose();
}

// The first outcome decides everything: the screen, analytics, the completion and the payout, which is the
// player's from this moment on.
void HUDController::ReportOutcome(bool win) {
  if (std::exchange(stageComplete_, true)) return;
  Ostrel::AnalyticsService::Instance().LogEventLevelEnd(StageNumber(), win);
  if (win) Ostrel::AttributionService::Instance().CompleteBattle(StageNumber());
  const float completion = std::max(Player()->HealthPercent(), kLeastCompletion);
  // Must come before the routine below, which reads the payout settled here.
  DropManager::Instance().SettleOutcome(win, StageNumber(), completion);
  StartRoutine(OnStageComplete());
}

Routine HUDController::OnStageComplete() {
  co_await Seconds(kGraceSeconds);
  gameSession_->SetPaused(true);
  // Comes before the result screen is turned on, since it would turn that off with the rest.
  CloseScreens();
  battleResultScreen->object().SetActive(true);
  fastForwardButton->Stop();

  const DropManager::Payout& payout = *DropManager::Instance().payout;
  PlaySoundFX(payout.win ? "BattleWon" : "BattleLost");
  // The OK button runs this. The exit routine is started on this display, not on the result
  // screen, which is inactive by then.
  const auto leave = [this] {
    battleResultScreen->object().SetActive(false);
    StartRoutine(ExitToMenu());
  };
  battleResultScreen->Init(leave, StageNumber(), payout, *Player()->PlayerWeapons);
}

Routine HUDController::ExitToMenu() {
  // Real time, because the game is still paused.
  co_await RealSeconds(kExitDelay);
  if (MainMenu* menu = MainMenu::Instance()) menu->OnStageComplete();
  // Stopped before the pause is lifted, so that the battle does not run on.
  gameSession_->Stop();
  // The menus come back with the next fixed step, and a paused game has none.
  gameSession_->SetPaused(false);
}
