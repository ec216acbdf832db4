// One owned weapon: its stats, its milestones, and the upgrade to its next level.
#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas.h"
#include "foundation/assets/buckets.h"
#include "menus/armory/weapon_milestone_entry.h"
#include "menus/armory/weapon_stat_entry.h"
#include "menus/popups/popup.h"
#include "player/inventory/inventory_item.h"

namespace Ostrel {

class WeaponInfoPopup final : public Popup {
 public:
  // The height of a line of the stat table, which holds two stats.
  static constexpr float kStatLineHeight = 56;

  struct WeaponInfoResult : Results {
    bool wasUpgraded = false;
  };

  void Setup(ItemPtr weapon);
  // "DMG" and "DOT" are given as percentages of the player's attack power, and shown as damage.
  void AddStat(std::string text, float value, float nextValue);
  void AddStat(std::string text, int value, int nextValue);
  // The active ones.
  static int CountChildren(const SceneObject& container);

  void OnClickUpgrade();
  // The animation ends with Close.
  void PlayCloseAnimation() { animator->SetTrigger("hide"); }
  void ForceClose() override { PlayCloseAnimation(); }
  void Close();

  Ref<Text> Title;
  Ref<Text> levelText;
  Ref<Text> description;
  Ref<Image> icon;
  Ref<Image> blueprintIcon;
  Asset<ObjectTemplate> weaponStatEntryTemplate;
  Ref<SceneObject> statsContainer;
  Asset<ObjectTemplate> milestoneEntryTemplate;
  Ref<SceneObject> milestoneContainer;
  Ref<RectTransform> statsViewportLayout;  // its height follows the number of stats
  Ref<Text> goldCostText;
  Ref<Text> blueprintCostText;
  Ref<SceneObject> upgradeButton;
  Ref<SceneObject> pricesGO;
  Ref<SceneObject> maxLevel;
  Asset<Utils::SpriteBucket> iconBucket;
  Ref<Animator> animator;  // with the triggers "upgrade" and "hide"

 private:
  void SetupPrice();
  void SetupStats();
  void SetupMilestones();
  WeaponStatEntry& AddStatRow();

  ItemPtr weaponItem;
  const LibraryWeapon* libWeapon = nullptr;
  std::optional<Price> upgradePrice;  // none at the maximum level
  bool didUpgrade = false;
};

}  // namespace Ostrel
