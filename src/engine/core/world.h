// One run of the game: its scenes, clocks, random numbers, log and singletons, and the frame that steps them.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/type_tag.h"

inline namespace Engine {

// A part of the engine with work to do in every frame. It is world state, and joins the frame on first use.
class System {
 public:
  // In the order of a frame. Contacts comes once a fixed step; per-frame calls and routines lie between it
  // and Animation, late calls between Animation and Effects, and the drawing between Layout and Output.
  enum class Phase { Begin, Input, Contacts, Animation, Effects, Layout, Output };

  virtual ~System() = default;
  virtual void OnPhase(Phase phase) = 0;
};

// There is one world at a time, and the engine's free functions act on it. A restart of the game is a new
// world on the same save folder.
class World {
 public:
  // A frame counts as no longer than this for game time, which bounds the fixed steps after a stall.
  static constexpr float kMaxFrameSeconds = 0.25f;

  explicit World(Platform platform = {}, std::uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Raises App::onQuit, destroys every object, then the world state, newest first.
  ~World();

  static World& Current();
  static bool Exists() { return current_ != nullptr; }

  // Runs one frame that took `realSeconds`, calling `draw`, when given, at the point where the frame is
  // drawn.
  void Step(float realSeconds, const std::function<void()>& draw = {});

  // Scene objects that exist now, active or not.
  int objectCount();

  // The world's one T, made on first use.
  template <class T>
  T& State() {
    const auto found = states_.find(TypeTag<T>());
    if (found != states_.end()) return *static_cast<T*>(found->second);

    auto state = std::make_shared<T>();
    if constexpr (std::derived_from<T, System>) systems_.push_back(state.get());
    Adopt(TypeTag<T>(), state);
    return *state;
  }

  // The frame clocks, which game code reads through Time.
  struct Clocks {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    double fixedStepDebt = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
  };

  Platform platform;
  LogSink logSink = Log::WriteToStandardError;
  Clocks clocks;
  RandomGenerator sharedRandom;
  RandomGenerator decorationRandom;
  bool quitRequested = false;

 private:
  void Adopt(const void* type, std::shared_ptr<void> state);
  void RunPhase(System::Phase phase);
  void RunFixedSteps();

  inline static World* current_ = nullptr;

  HandleTable handles_;
  std::unordered_map<const void*, void*> states_;
  std::vector<std::pair<const void*, std::shared_ptr<void>>> statesByAge_;
  std::vector<System*> systems_;
};

// What would be a static variable lives here instead, so that every world starts afresh.
template <class T>
T& WorldState() {
  return World::Current().State<T>();
}

// Where a singleton component registers itself; it reads as none again once the component is destroyed.
//
//   static GameCamera* Instance() { return InstanceOf<GameCamera>(); }
//   void OnCreate() override { InstanceOf<GameCamera>() = this; }
template <class T>
Ref<T>& InstanceOf() {
  return WorldState<Ref<T>>();
}

}  // namespace Engine
