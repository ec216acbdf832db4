// Treats the direct children of its object as named states, and shows only those named like the current one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace Ostrel::Utils::UI {

class UIDeck final : public Component {
 public:
  // Taken at the start when no state has been chosen before.
  std::string defaultState;
  // Switches by scale and matches names exactly; otherwise it switches by activation and ignores case.
  bool scaleMode = false;

  const std::string& state() const { return _state; }
  // The setter of `state`: the children change at the deck's next frame.
  void SetStateDeferred(std::string stateName);
  // Both change the children at once. An index out of range chooses the default state.
  void SetState(std::string stateName);
  void SetState(int index);
  void Refresh();

  std::vector<std::string> possibleStates() const;
  // Both match case exactly, in either mode, and take a path as well as a name.
  SceneObject* GetStateObject() const { return FindState(_state); }
  bool HasState(std::string_view stateCheck) const { return FindState(stateCheck) != nullptr; }

 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnStart() override;
  void OnFrame() override;

 private:
  SceneObject* FindState(std::string_view path) const { return path.empty() ? nullptr : object().Find(path); }

  std::string _state;
  bool _useDefault = true;
  bool _bShouldRefresh = true;
};

}  // namespace Ostrel::Utils::UI
