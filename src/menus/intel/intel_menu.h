// The intel tab: two pages of enemy icons, whose models exist only while the tab is shown.
#pragma once

#include "engine/core.h"
#include "foundation/widgets/ui_deck.h"
#include "foundation/widgets/ui_state_button.h"

namespace Ostrel {

class IntelMenu final : public Component {
 public:
  void OnClickBasic();
  void OnClickSpecial();

  Ref<SceneObject> basicEnemies;
  Ref<SceneObject> specialEnemies;
  Ref<Utils::UI::UIDeck> iconDeck;  // "Basic" or "Special"
  Ref<Utils::UIStateButton> basicButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool specialIconsLoaded = false;
};

}  // namespace Ostrel
