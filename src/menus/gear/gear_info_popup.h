// Shows one gear piece with its stars, and upgrades it by a level a tap.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "menus/gear/gear_icon.h"
#include "menus/gear/star_summary.h"
#include "menus/popups/popup.h"

namespace Ostrel {

class GearInfoPopup final : public Popup {
 public:
  struct GearInfoResult : Results {
    bool wasUpgraded = false;
    int resultID = 0;
  };

  void Setup(ItemPtr item);
  void RefreshUpgradePriceTexts();
  void OnClickUpgrade();

  // The animation ends with Close.
  void PlayCloseAnimation() { animator->SetTrigger("hide"); }
  void ForceClose() override { PlayCloseAnimation(); }
  void Close();

  Ref<Text> title;
  Ref<Text> attackText;
  Ref<Text> levelText;
  Ref<Text> goldText;
  Ref<Text> materialText;
  Ref<GearIcon> gearIcon;
  std::vector<Ref<StarSummary>> starSummaryList;
  Ref<SceneObject> upgradeButton;
  Ref<SceneObject> maxLevel;
  Ref<SceneObject> priceInfo;
  Ref<Utils::UI::UIDeck> materialDeck;
  Ref<Animator> animator;

 private:
  void ShowGear(const LibraryGear& libGear);

  ItemPtr invItem;
  std::optional<Price> upgradePrice;  // none at the top level
  LoadoutSlotType gearType = LoadoutSlotType::HAT;
  bool didUpgrade = false;
};

}  // namespace Ostrel
