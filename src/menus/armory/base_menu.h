// The base page of the main menu, with its armory, wall and intel tabs.
#pragma once

#include "engine/core.h"
#include "foundation/widgets/ui_deck.h"
#include "menus/shell/menu_page.h"

namespace Ostrel {

class ArmoryMenu;
class IntelMenu;

class BaseMenu final : public MenuPage {
 public:
  void UpdateDots() override;
  bool anyDotVisible() const override;

  void OnClickArmory(bool realClick);
  void OnClickWall();
  void OnClickIntel();

  Ref<Utils::UI::UIDeck> contentDeck;
  Ref<Utils::UIStateButton> armoryButton;
  Ref<ArmoryMenu> armoryMenu;
  Ref<IntelMenu> intelMenu;

 protected:
  void OnEnable() override;
};

}  // namespace Ostrel
