// Lies behind a popup: a tap on it closes the popup and goes on to the menu button underneath.
#pragma once

#include "engine/canvas/event_system.h"
#include "menus/popups/popup.h"

namespace Ostrel {

class CustomContentBlocker final : public Component, public PointerHandler {
 public:
  void OnPointerUp(const PointerEvent& event) override;

  Ref<Popup> popup;
};

}  // namespace Ostrel
