/*
 * Runs a battle from Begin() to End(). Begin() builds the stage, readies the enemies, the wall and
 * the drops, and only then tells the listeners. Each Update() advances the clock and spawns what
 * the stage says is due. Enemy events come back through the IEnemyListener methods, which pass
 * kills to the stage, damage to the wall and numbers to the HUD.
 */
#include "battle/session/session.h"

#include "battle/effects/lingering_manager.h"
#include "battle/effects/projectile_manager.h"
#include "battle/effects/vfx_pool.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/enemy_health_bar.h"
#include "battle/hud/hud_controller.h"
#include "battle/session/drop_manager.h"
#include "battle/session/map_scene.h"
#include "battle/visuals/wall_graphic_controller.h"
#include "battle/wall/player.h"

namespace Game {
namespace {

// The data row of a stage sheet that holds the bonuses of the whole stage.
constexpr int kBonusRow = 1;
// How far from their parent children appear, as a share of the length of its collider's size.
constexpr float kChildSpread = 0.25f;

}  // namespace

template <class F>
void Session::Notify(F call) {
  // Drops the entries whose listener no longer exists.
  std::erase_if(listeners_, [](const auto& listener) { return !listener; });
  // A copy, because a listener may leave when it is called.
  const std::vector newestFirst(listeners_.rbegin(), listeners_.rend());
  // Each entry is tested again, as an earlier call may have destroyed a later listener. One that
  // was merely removed during this round is still called.
  for (const auto& listener : newestFirst) {
    if (listener) call(*listener);
  }
}

void Session::RemoveListener(const ISessionListener& listener) {
  const auto found = std::ranges::find(listeners_, &listener, &Ref<ISessionListener>::get);
  if (found != listeners_.end()) listeners_.erase(found);
}

NewPlayer::Player& Session::Player() const { return NewPlayer::Player::Instance(); }

bool Session::Begin(const SessionParams& sessionData) {
  // Kept for the whole battle: the spawn, death and attack handlers read the map and the wall
  // graphics from this copy.
  sessionParams_ = sessionData;
  const CSV::Sheet* sheet = sessionData.StageSheet;
  if (!sheet || sheet->IsEmpty()) {
    Log::Error("No stage sheet provided");
    return false;
  }

  stage_ = Game::Stage::Create(sessionData.StageNumber, sheet, *this, sessionData.SpawnLine);
  // A failed setup is torn down and the stage dropped, so both kinds of failure end in the one
  // test below.
  if (stage_ && !EnemyManager::Instance().Setup(stage_->EnemyTypeCount, this)) {
    EnemyManager::Instance().TearDown();
    stage_.reset();
  }
  if (!stage_) {
    Log::Error("Session.Begin: Could not create stage.");
    return false;
  }

  const CSV::Row bonuses = sheet->GetRow(kBonusRow);
  healthMultiplier_ = bonuses.GetInt("HealthMultiplier");
  damageMultiplier_ = bonuses.GetInt("DamageMultiplier");

  // The wall and the drops are ready before the listeners hear of the battle, because they are
  // handed the player and the stage at once.
  Player().Setup(sessionData.PlayerData.StartHealth);
  DropManager::Instance().Init(*stage_);
  Notify([&](ISessionListener& listener) { listener.OnSessionBegun(Player(), *stage_); });
  return true;
}

// Needs a stage, so it may run only between a successful Begin() and End().
void Session::Update() {
  // The clock moves first, so that enemies falling due within this step appear in it.
  ElapsedSeconds += Time::Delta();
  if (!stage_->FetchSpawnables(spawnables_)) return;
  for (const Spawnable& due : spawnables_) {
    Spawn(due.enemyName, due.waveIndex, due.position, damageMultiplier_, healthMultiplier_);
  }
}

void Session::End() {
  // Makes a second call, or one after a failed Begin(), do nothing.
  if (!stage_) return;
  // Listeners are told while the stage and the enemies still exist. The list is then emptied, so
  // each battle needs its listeners added anew.
  Notify([](ISessionListener& listener) { listener.OnSessionEnded(); });
  listeners_.clear();

  // OnEnemyDied() uses stage_ without a test, so the enemies go before the stage does.
  EnemyManager::Instance().TearDown();
  stage_.reset();
  ProjectileManager::instance().ResetAllProjectiles();
  LingeringManager::instance().ResetAllLingerings();
  VFXPool::instance().ClearPool();
  Player().OnSessionEnded();
}

void Session::Spawn(std::string_view name, int waveIndex, Vec3 position, int damageMultiplier,
                    int healthMultiplier) {
  Enemy* enemy =
      EnemyManager::Instance().SpawnEnemy(name, waveIndex, position, damageMultiplier, healthMultiplier);
  if (enemy) OnEnemySpawned(*enemy);
}

void Session::OnEnemySpawned(Enemy& enemy) {
  if (MapScene* map = sessionParams_.MapScene) map->AddShadowedObject(enemy);
  // Null for an ordinary enemy as well as for a missing HUD, so one test covers both.
  HUDController* hud = enemy.isBoss ? HUDController::instance() : nullptr;
  if (!hud) return;
  hud->ShowBossWarning();
  hud->AddEnemyHealthbar(enemy.enemyHealthBar->object());
}

void Session::OnEnemyDied(Enemy& enemy) {
  if (enemy.isBoss) stage_->RegisterBossKill(enemy);
  stage_->RegisterKills(1);
  if (MapScene* map = sessionParams_.MapScene) map->RemoveShadowedObject(enemy);
  // The stage counted these children into the wave's quota beforehand. A wave of one parent with
  // three children needs four kills, so the parent's death alone does not complete it.
  SpawnChildrenOf(enemy);
  Player().OnEnemyDied(enemy);
}

void Session::SpawnChildrenOf(const Enemy& enemy) {
  for (int i = 0; i < enemy.EnemyValues.SpawnOnDeathCount; ++i) {
    // Normalizing leaves only a random direction, so children appear on a circle, not inside it: a
    // size of length 3 gives a radius of 0.75. The offset's y becomes z on the ground.
    const Vec2 offset =
        Normalized(Random::Shared().InsideUnitCircle()) * Length(enemy.colliderSize()) * kChildSpread;
    Spawn(enemy.EnemyValues.SpawnsOnDeath, enemy.WaveIndex, enemy.position() + Vec3(offset.x, 0, offset.y),
          enemy.DamageMultiplier, enemy.HealthMultiplier);
  }
}

void Session::OnEnemyAttack(Enemy* enemy, int damage) {
  NewPlayer::PlayWallHitSound();
  // Health drops first, so the wall graphics are handed the player with the loss already applied.
  Player().ReduceHealth(damage, enemy);
  if (WallGraphicController* wall = sessionParams_.WallGraphicController) wall->OnPlayerTookDamage(Player());
}

// This handler and the two after it only display something; without a HUD they do nothing.
void Session::OnEnemyDodgedAttack(Enemy& enemy) {
  if (HUDController* hud = HUDController::instance()) hud->ShowMiss(enemy);
}

void Session::OnEnemyTakeDamage(Enemy& enemy, int damage, bool isCrit) {
  if (HUDController* hud = HUDController::instance()) hud->ShowDamageNumber(enemy, damage, isCrit);
}

void Session::OnEnemyRestoredHealth(Enemy& enemy, int health) {
  if (HUDController* hud = HUDController::instance()) hud->ShowHealNumber(enemy, health);
}

}  // namespace Game
