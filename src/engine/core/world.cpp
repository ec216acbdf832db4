/*
 * Sets up the one current world, steps its frames and tears it down. Step first moves the clocks,
 * then runs systems, per-frame calls and routines in a fixed order, with the fixed steps in
 * between. State is made on demand and destroyed newest first, so older state outlives what was
 * built on it.
 */
#include "engine/core/world.h"

#include <stdexcept>

#include "engine/core/frame_calls.h"
#include "engine/core/large_pages.h"
#include "engine/core/object_store.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_registry.h"
#include "engine/core/time.h"

inline namespace Engine {

World::World(Platform platform, std::uint64_t seed)
    : platform(std::move(platform)), sharedRandom(seed), decorationRandom(~seed) {
  if (current_) throw std::logic_error("There is a world already");
  PreferLargePagesForTheHeap();
  // Set before any state is made, as a state's constructor may ask for the current world.
  current_ = this;
  HandleTable::current_ = &handles_;
  // Made first so that they go last.
  State<ObjectStore>();
  State<SceneRegistry>();
}

World::~World() {
  Guarded([] { App::onQuit().Raise(); });
  State<SceneRegistry>().DestroyAllObjects();
  State<ObjectStore>().FinishFrame();

  while (!statesByAge_.empty()) {
    // Held in a local, the state dies at the end of the turn, when neither container lists it any
    // more.
    const auto [type, state] = std::move(statesByAge_.back());
    statesByAge_.pop_back();
    states_.erase(type);
  }
  HandleTable::current_ = nullptr;
  current_ = nullptr;
}

World& World::Current() {
  if (!current_) throw std::logic_error("There is no world");
  return *current_;
}

int World::objectCount() { return State<ObjectStore>().count(); }

void World::Adopt(const void* type, std::shared_ptr<void> state) {
  states_[type] = state.get();
  // This list owns the state, and states_ only points to it.
  statesByAge_.emplace_back(type, std::move(state));
}

void World::Step(float realSeconds, const std::function<void()>& draw) {
  ++clocks.frameCount;
  clocks.realDelta = realSeconds;
  clocks.realNow += realSeconds;
  // A stall of 1 s at scale 1 moves game time by 0.25 s, which makes 12 fixed steps and leaves a
  // debt of 0.01 s.
  clocks.delta = std::min(realSeconds, kMaxFrameSeconds) * clocks.scale;
  clocks.now += clocks.delta;

  auto& calls = State<FrameCalls>();
  RunPhase(System::Phase::Begin);
  RunPhase(System::Phase::Input);
  calls.RunStarts();
  RunFixedSteps();
  calls.RunFrame();
  RoutineRunner::ResumeDue(ResumePoint::Frame);
  RunPhase(System::Phase::Animation);
  calls.RunLateFrame();
  RunPhase(System::Phase::Effects);
  RunPhase(System::Phase::Layout);
  if (draw) draw();
  RunPhase(System::Phase::Output);
  RoutineRunner::ResumeDue(ResumePoint::EndOfFrame);
  State<ObjectStore>().FinishFrame();
}

void World::RunFixedSteps() {
  const float frameDelta = std::exchange(clocks.delta, Time::kFixedStep);
  clocks.fixedStepDebt += frameDelta;
  // With the tolerance, a debt of 0.019995 s already buys a step and leaves about -0.000005 s,
  // which the next frame makes up.
  while (clocks.scale > 0 && clocks.fixedStepDebt >= Time::kFixedStep - Time::kTolerance) {
    clocks.fixedStepDebt -= Time::kFixedStep;
    State<FrameCalls>().RunFixedStep();
    RunPhase(System::Phase::Contacts);
    RoutineRunner::ResumeDue(ResumePoint::FixedStep);
  }
  clocks.delta = frameDelta;
}

void World::RunPhase(System::Phase phase) {
  // By index: a system's work may bring another into being.
  for (std::size_t i = 0; i < systems_.size(); ++i) Guarded([&] { systems_[i]->OnPhase(phase); });
}

}  // namespace Engine
