/*
 * Raises the click event, but only while the button is interactable.
 */
#include "engine/canvas/controls.h"

inline namespace Engine {

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Raise();
}

}  // namespace Engine
