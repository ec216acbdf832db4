/*
 * Builds the world in which the battle tests run, and gives them the means to start a battle and
 * to spawn and kill enemies in it. The constructor registers the content and loads the scenes,
 * then sets up the economy; after that a test writes its stage sheet and starts a session on it.
 */
#include "battle/battle_test.h"

#include "content/content.h"
#include "foundation/data/text_asset_file.h"
#include "player/stages/stage_economy.h"
#include "support/analytics_up.h"

BattleTest::BattleTest() {
  Content::RegisterAll();
  Scenes::Register("MainMenu", [](Scene&) {});
  Scenes::Load("MainMenu");
  Scenes::Load("MapScene");

  // The object stays inactive until its JSON is set, so the component does not come up without its
  // data.
  SceneObject& economy = SceneObject::Create("StageEconomy");
  economy.SetActive(false);
  economy.Add<StageEconomy>().StageEconomyJSON =
      TextAssetFile(std::string(StageEconomy::kDataPath)).ReadAllText().value_or("");
  economy.SetActive(true);
  BringUpAnalytics();
}

bool BattleTest::TryStartBattle(std::string_view rows) {
  WriteDataFile(kFirstStagePath, StageSheet(rows));
  return GameSessionManager::Instance().StartSession(0, 1);
}

void BattleTest::StartUnarmedBattle(std::string_view rows) {
  StartBattle(rows);
  weapons().RemoveAllWeapons();
}

Enemy& BattleAccess::Spawn(std::string_view type, Vec3 position) {
  const Ref enemy = enemies().SpawnEnemy(type, 0, position, 0, 0);
  battle().session.OnEnemySpawned(*enemy);
  return *enemy;
}

Enemy& BattleAccess::SpawnDummy(Vec3 position, float health) {
  Enemy& enemy = Spawn("Enemy.Walker", position);
  // Replaces the whole set of values, so all but the health falls back to its default.
  enemy.EnemyValues = {.Health = health};
  enemy.currentHealth = enemy.maxHealth = health;
  return enemy;
}

void BattleAccess::Kill(Enemy& enemy) {
  enemy.EnemyValues.dodgeChance = 0;
  enemy.TakeDamage(enemy.currentHealth, 1, DamageTypes::REFLECT);
}
