// One offer on the screen: a new weapon, an upgrade of one, or something for the wall.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas/text.h"
#include "engine/core.h"
#include "foundation/assets/buckets.h"
#include "foundation/widgets/ui_deck.h"
#include "player/upgrades/ingame_upgrade.h"

class PlayerWeapons;

// The animator on the same object has the triggers "Chosen" and "NotChosen".
class WeaponUpgradeCard final : public Component {
 public:
  // Shows the choice, and keeps it in `weaponUpgrade`.
  void Offer(const Ostrel::WeaponUpgradeChoise& choice, const PlayerWeapons& weapons);
  // The icon's name, the title and the description. An empty icon name leaves the card as it is.
  void Init(std::string_view attackID, std::string upgradeID, std::string desc,
            Ostrel::UpgradeType upgradeType, int upgradeNum);
  void PlayAnimation(bool chosen);
  // For the event at the end of both animations.
  void OnAnimationComplete();

  Ref<Image> iconImg;
  Ref<Image> ownerImg;  // the weapon that an upgrade is for, or the wall
  Asset<Ostrel::Utils::SpriteBucket> iconSprites;
  Ref<Text> upgradeName;
  Ref<Text> upgradeDescription;
  Ref<Ostrel::Utils::UI::UIDeck> typeDeck;  // "Unlock" and "Upgrade"
  Ref<Text> upgradeNumber;
  Ref<SceneObject> typeGroup;

  std::function<void()> animationComplete;
  Ostrel::WeaponUpgradeChoise weaponUpgrade;
};
