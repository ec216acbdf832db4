/*
 * Closes the popup when the blocker itself is the topmost thing tapped, then hands the tap to the
 * first hit inside the main menu.
 */
#include "menus/popups/custom_content_blocker.h"

#include <algorithm>

#include "menus/shell/main_menu.h"

namespace Ostrel {

void CustomContentBlocker::OnPointerUp(const PointerEvent& event) {
  // Taken before the close, while the blocker can still be the first hit.
  const std::vector<SceneObject*> hits = EventSystem::Raycast(event.position);
  if (hits.empty() || hits.front() != &object()) return;
  popup->ForceClose();

  const MainMenu* menu = MainMenu::Instance();
  if (!menu) return;
  const auto below = std::ranges::find_if(hits, [&](auto* hit) { return hit->IsWithin(menu->object()); });
  if (below == hits.end()) return;

  // Fetched before the click is raised and held as a Ref, since the click's handlers may destroy
  // it.
  const Ref<Utils::UIStateButton> stateButton = (*below)->GetInParents<Utils::UIStateButton>();
  if (auto* button = (*below)->GetInParents<Button>()) button->onClick.Raise();
  if (stateButton) stateButton->OnClick();
}

}  // namespace Ostrel
