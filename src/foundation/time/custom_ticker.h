// Runs callbacks on real time, at intervals that they choose themselves, through pauses and scene changes.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/helpers/delegate.h"

class CustomTicker final : public Component {
 public:
  // Returns the seconds until its next run. Either `{owner, &Owner::Method}`, which ends with its owner, or a
  // function.
  using Tick = Delegate<float()>;

  static CustomTicker& instance();
  static void Create();

  // The callback is due at once.
  void RegisterTicker(Tick func) { tickList.push_back({std::move(func)}); }
  // Removes its earliest registration; a callback may do this during its own run.
  void UnregisterTicker(const Tick& func);

 protected:
  void OnFrame() override;

 private:
  struct TickObject {
    Tick tick;
    float toNextTick = 0;
  };

  std::vector<TickObject> tickList;
};
