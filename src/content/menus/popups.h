// What the templates of all popups share, and those of the popups that every screen uses.
#pragma once

#include <functional>
#include <string>

#include "content/ui/kit.h"
#include "menus/popups/popup_manager.h"

namespace Content {

// Makes a popup known to the manager. `build` gets a root that covers the screen, with the popup on it.
template <std::derived_from<Ostrel::Popup> T>
void RegisterPopup(const std::string& name, void (*build)(SceneObject& root, T& popup)) {
  RegisterTemplate(Ostrel::PopupManager::popupPath + name,
                   [build](SceneObject& root) { build(root, NodeOf(root).Fill().Add<T>()); });
}

// An animator on the popup's root. Its trigger "hide" fades the popup out, deaf to taps, and then calls
// `onHidden`, or else ClosePopup.
Animator& AddHideAnimation(Ostrel::Popup& popup, std::function<void()> onHidden = {},
                           Asset<AnimatorGraph> graph = {});
// Its graph, of the states "Shown" and "Hiding", for a popup that needs more states or another trigger.
AnimatorGraph HideGraph(std::string trigger = "hide");

// Makes `window` as high as the scrolling `list` in `view` needs, as long as the view stays between `least`
// and `most` high.
void FitToList(SceneObject& window, RectTransform& list, RectTransform& view, float least, float most);

// For a popup without a scrim: a tap beside it closes it and reaches the menu. Add it first.
Node ContentBlocker(Ostrel::Popup& popup);

// The manager, the question, the toast and the claim popups.
void RegisterCommonPopups();

}  // namespace Content
