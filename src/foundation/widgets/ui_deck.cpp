/*
 * Every change of state passes through SetStateDeferred, which stores the name and marks the deck
 * for a refresh. SetState then refreshes at once, while a deferred change waits for OnFrame.
 */
#include "foundation/widgets/ui_deck.h"

#include "foundation/text/strings.h"
#include "foundation/widgets/state_visibility.h"

namespace Ostrel::Utils::UI {

void UIDeck::SetStateDeferred(std::string stateName) {
  // Or-ing keeps a refresh that is already pending when the same name is set again before the next
  // frame.
  _bShouldRefresh |= stateName != _state;
  _state = std::move(stateName);
  _useDefault = false;
}

void UIDeck::SetState(std::string stateName) {
  SetStateDeferred(std::move(stateName));
  Refresh();
}

void UIDeck::SetState(int index) {
  SetState(index >= 0 && index < object().childCount() ? object().child(index).name : defaultState);
}

void UIDeck::Refresh() {
  _bShouldRefresh = false;
  // By index, since activating a child runs code that may add or remove others.
  for (int i = 0; i < object().childCount(); ++i) {
    SceneObject& child = object().child(i);
    // Outside scale mode, children named "On" and "on" both show for the state "ON". A name that
    // matches no child hides them all.
    SetStateVisible(child, scaleMode ? child.name == _state : EqualsIgnoreCase(child.name, _state),
                    scaleMode);
  }
}

std::vector<std::string> UIDeck::possibleStates() const {
  std::vector<std::string> names;
  for (const SceneObject* child : object().children()) names.push_back(child->name);
  return names;
}

void UIDeck::OnCreate() {
  for (int i = 0; i < object().childCount(); ++i) SetStateVisible(object().child(i), true, scaleMode);
}

// A state chosen before the start has cleared _useDefault, so it is applied here instead of the
// default.
void UIDeck::OnStart() { SetState(_useDefault ? defaultState : _state); }

void UIDeck::OnFrame() {
  if (_bShouldRefresh) Refresh();
}

}  // namespace Ostrel::Utils::UI
