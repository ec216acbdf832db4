// What the shell knows of a page that has a tab with a notification dot.
#pragma once

#include "foundation/widgets/ui_state_button.h"

class MenuPage : public Component {
 public:
  // Also comes while the page is not shown, and before it has ever been.
  virtual void UpdateDots() = 0;
  virtual bool anyDotVisible() const = 0;

  // The page's tab in the bottom navigation, which is disabled until the page is unlocked. The scene sets it.
  Ref<Ostrel::Utils::UIStateButton> mainButton;
};
