// The damage, heal and miss texts that float up from enemies and from the wall, and their pool.
#pragma once

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/core.h"

class DamageNumberController;

// Its object is inactive while it is free. The animator on it has the trigger "show". Distances are canvas
// units.
class DamageNumber final : public Component {
 public:
  void ShowDamageText(Vec3 worldPos, std::string message, bool crit, bool heal);
  void ShowPlayerDamageText(Vec2 screenPos, int damage, bool heal);
  // For the event at the end of its animation.
  void GoBackToPool();
  bool GetIsInPool() const { return !object().activeSelf(); }

  Ref<Text> text;
  Ref<SceneObject> offset;  // carries the text
  float maxDistance = 75;
  float normalSize = 36;
  float critSize = 54;

 private:
  friend DamageNumberController;

  void Show(Vec2 screenPos, float distance, std::string message, float size, Color color);

  Ref<DamageNumberController> pool_;
  int placeInPool_ = 0;
};

class DamageNumberController final : public Component {
 public:
  void SpawnDamageText(int damage, Vec3 worldPos, bool crit, bool heal) {
    SpawnDamageText(std::to_string(damage), worldPos, crit, heal);
  }
  void SpawnDamageText(std::string text, Vec3 worldPos, bool crit, bool heal) {
    GetDamageNumberFromPool().ShowDamageText(worldPos, std::move(text), crit, heal);
  }
  void SpawnPlayerDamageText(int damage, Vec2 screenPos, bool heal) {
    GetDamageNumberFromPool().ShowPlayerDamageText(screenPos, damage, heal);
  }
  // A sample at `testTarget`, for trying out the look.
  void TestSpawnNumber();

  Asset<ObjectTemplate> dmgNumPrefab;
  int numInPool = 100;  // at first; the pool grows as needed
  Ref<SceneObject> testTarget;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  friend DamageNumber;

  DamageNumber& AddNewDamageNumberObject();
  DamageNumber& GetDamageNumberFromPool();

  std::vector<Ref<DamageNumber>> dmgNumList_;
  // The places of the numbers that have gone back, lowest on top, so that the first free number is found
  // without a search of the pool, which grows with the fight. A place may stand here after its number has
  // been taken again.
  std::priority_queue<int, std::vector<int>, std::greater<>> freePlaces_;
};
