// One gear piece, with its level and the stars that the active loadout has in its slot.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas.h"
#include "foundation/widgets/ui_deck.h"
#include "player/inventory/inventory_item.h"

namespace Ostrel {

class GearIcon final : public Component {
 public:
  void RefreshContent();
  void RefreshCanUpgradeBlipp();
  void RefreshLevelText();

  bool CanUpgrade() const;
  // Pays for one level; false when that is not possible.
  bool QuickUpgrade();
  // Every upgrade is saved here.
  void OnUpgraded();
  void PlayUpgradeShine() { shineProgress = 1; }

  void OnClicked();

  LoadoutSlotType gearSlot = LoadoutSlotType::HAT;
  // The additive images below it are its shine: they light up with an upgrade, and fade.
  Ref<Utils::UI::UIDeck> iconDeck;
  Ref<Utils::UI::UIDeck> frameDeck;
  std::vector<Ref<Utils::UI::UIDeck>> starDecks;
  bool clickable = true;
  Ref<Button> button;
  Ref<SceneObject> canUpgrade;
  Ref<Text> levelText;
  Event<> onWasUpgraded;
  float shineProgress = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  ItemPtr FindItem() const;
  // None at the top level.
  std::optional<Price> UpgradePrice() const;

  std::vector<Ref<Image>> materials;
  ItemPtr item;
};

}  // namespace Ostrel
