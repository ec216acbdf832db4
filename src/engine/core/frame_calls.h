// The enabled components that want each of a frame's calls.
#pragma once

#include <array>

#include "engine/core/component.h"

inline namespace Engine {

class FrameCalls {
 public:
  // A component that has still to start joins the other lists only once it has.
  void Join(Component& component);
  void Leave(Component& component);

  void RunStarts();
  // Each of these runs the pending starts first.
  void RunFixedStep() { Run(Component::kFixedStep, &Component::OnFixedStep); }
  void RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
  void RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }

 private:
  void Run(Component::Call call, void (Component::*hook)());

  std::array<ActiveList<Component>, Component::kCallCount> lists_;
};

}  // namespace Engine
