// Shows the battle's upgrade card that a milestone links to.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "foundation/assets/buckets.h"
#include "menus/popups/popup.h"
#include "player/upgrades/ingame_upgrade.h"

namespace Ostrel {

// Fills a popup with texts and an icon. The overload for an IngameUpgrade hands its name and
// description to the other one and then looks up the sprite in iconBucket; the overload for plain
// texts leaves the icon unchanged.
class UpgradeCardPopup final : public Popup {
 public:
  void Setup(std::string title, std::string description) {
    titleText->text = std::move(title);
    descriptionText->text = std::move(description);
  }
  void Setup(const IngameUpgrade& ingameUpgrade) {
    Setup(ingameUpgrade.displayName, ingameUpgrade.description);
    icon->sprite = iconBucket->Get(ingameUpgrade.icon);
  }

  void OnClickClose() { ForceClose(); }

  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<Image> icon;
  Asset<Utils::SpriteBucket> iconBucket;
};

}  // namespace Ostrel
