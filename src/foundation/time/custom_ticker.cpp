#include "foundation/time/custom_ticker.h"

#include <algorithm>

#include "engine/core.h"

CustomTicker& CustomTicker::instance() {
  if (!InstanceOf<CustomTicker>()) Create();
  return *InstanceOf<CustomTicker>();
}

void CustomTicker::Create() {
  SceneObject& holder = SceneObject::Create("CustomTicker");
  holder.KeepAcrossLoads();
  InstanceOf<CustomTicker>() = holder.Add<CustomTicker>();
}

void CustomTicker::UnregisterTicker(const Tick& func) {
  // The record is only emptied here, so that a pass in progress keeps its place in the list.
  const auto record = std::ranges::find(tickList, func, &TickObject::tick);
  if (record != tickList.end()) record->tick = {};
}

void CustomTicker::OnFrame() {
  // By index and on a copy of the callback, which may register others and so move the list.
  for (std::size_t i = 0; i < tickList.size(); ++i) {
    tickList[i].toNextTick -= Time::RealDelta();
    if (tickList[i].toNextTick > 0 || !tickList[i].tick) continue;
    const Tick tick = tickList[i].tick;
    const float wait = tick();
    tickList[i].toNextTick = wait;
  }
  std::erase_if(tickList, [](const TickObject& record) { return !record.tick; });
}
