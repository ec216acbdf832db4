// The armory tab: a card for every weapon, and the research that raises the weakest one.
#pragma once

#include <vector>

#include "engine/canvas.h"
#include "engine/core.h"

namespace Ostrel {

class WeaponCard;

class ArmoryMenu final : public Component {
 public:
  bool anyDotVisible() const { return techDot->activeSelf() || researchDot->activeSelf(); }
  int techCost() const { return FindLowestWeaponLevel(); }

  void RefreshWeaponList();
  void QuickRefresh();
  // Of the owned weapons; 999 when there are none.
  int FindLowestWeaponLevel() const;
  void RefreshResearchCost();
  // False when every weapon of the lowest level is at its maximum.
  bool UpgradeRandomLowestLevelWeapon();
  void UpdateDots();
  // A level rises after its price was paid, so the wallet's event comes too early for the cost and the dots.
  void OnWeaponLevelChanged();

  void OnClickResearch();
  void OnClickBuyMoreTech();

  Asset<ObjectTemplate> weaponCardPrefab;
  Ref<RectTransform> cardListParent;
  Ref<Text> researchCostText;
  Ref<SceneObject> techDot;
  Ref<SceneObject> researchDot;
  Ref<SceneObject> armoryDot;
  std::vector<Ref<WeaponCard>> weaponCards;  // in the library's order

 protected:
  void OnCreate() override { RefreshWeaponList(); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Ostrel
