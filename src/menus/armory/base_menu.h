// The base page of the main menu, with its armory, wall and intel tabs.
#pragma once

#include "engine/core.h"
#include "foundation/widgets/ui_deck.h"
#include "foundation/widgets/ui_state_button.h"

namespace Ostrel {

class ArmoryMenu;
class IntelMenu;

class BaseMenu final : public Component {
 public:
  void UpdateDots();
  bool anyDotVisible() const;

  void OnClickArmory(bool realClick);
  void OnClickWall();
  void OnClickIntel();

  Ref<Utils::UI::UIDeck> contentDeck;
  Ref<Utils::UIStateButton> armoryButton;
  Ref<ArmoryMenu> armoryMenu;
  Ref<IntelMenu> intelMenu;
  Ref<Utils::UIStateButton> mainButton;  // the page's tab in the bottom navigation

 protected:
  void OnEnable() override;
};

}  // namespace Ostrel
