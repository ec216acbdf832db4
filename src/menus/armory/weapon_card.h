// A weapon in the armory's list: its level and blueprints, or the player level that will unlock it.
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas.h"
#include "foundation/assets/buckets.h"
#include "player/inventory/inventory_item.h"

namespace Ostrel {

class WeaponCard final : public Component {
 public:
  void Setup(const LibraryWeapon& weapon);
  void RefreshProgress();
  bool isLocked() const { return !weaponItem; }
  bool IsCardFor(const ItemPtr& invWeapon) const { return invWeapon == weaponItem; }

  void OnClick();
  void OnWasUpgradedWithResearch() { animator->SetTrigger("Upgraded"); }

  Event<> onUpgraded;  // once the weapon's popup has closed

  Ref<Image> icon;
  Ref<Text> nameText;
  Ref<Text> levelText;
  Ref<Text> unlockAtText;
  Ref<Text> progressText;
  Ref<Image> progress;
  Ref<SceneObject> locked;
  Asset<Utils::SpriteBucket> iconBucket;
  const LibraryWeapon* libWeapon = nullptr;
  ItemPtr weaponItem;      // none while the player does not own the weapon
  Ref<Animator> animator;  // with the trigger "Upgraded" and the bool "CanUpgrade"

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Ostrel
