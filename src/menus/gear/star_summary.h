// One position of a slot in the active loadout: the star there and what it does. It can be offered as a
// choice.
#pragma once

#include <functional>
#include <span>

#include "engine/canvas.h"
#include "foundation/layout/size_from_text.h"
#include "foundation/widgets/ui_deck.h"
#include "player/inventory/item_types.h"

namespace Ostrel {

class StarSummary final : public Component {
 public:
  void SetupContent(LoadoutSlotType slot, int position);
  float RectSizeDelaY() const { return RectOf(object()).height(); }

  // It pulses until it is tapped, which calls `action` with its position.
  void EnableOnClick(std::function<void(int)> action);
  void DisableOnClick() { EnableOnClick(nullptr); }
  void OnClick();
  void AnimateEquipped();

  Ref<Utils::UI::UIDeck> starDeck;
  Ref<Utils::UI::UIDeck> frameDeck;
  Ref<Graphic> backgroundImg;
  Ref<Text> description;
  Ref<SizeFromText> sizeFromText;
  Ref<Graphic> onClickImg;

 protected:
  void OnFrame() override;

 private:
  int slotPosition = 0;
  float onClickTimer = 0;
  std::function<void(int)> onClickAction;
  bool animateEquip = false;
  float equipAnimTimer = 0;
};

// Has the entries show the slot's positions in order.
void ShowSlotPositions(std::span<const Ref<StarSummary>> entries, LoadoutSlotType slot);

}  // namespace Ostrel
