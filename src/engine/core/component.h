// The base of everything that is attached to a scene object and called by the frame loop.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

inline namespace Engine {

class Collider;
class Component;
class RoutineRunner;
class SceneObject;

// Stands for a started routine; it reads as not running once that has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool running() const { return HandleTable::IsAlive(handle_); }

 private:
  friend class Component;

  explicit RoutineHandle(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Made by SceneObject::Add. The constructor only sets fields: object() is there from the moment Add returns.
class Component : public Tracked {
 public:
  Component();
  ~Component() override;

  SceneObject& object() const { return *object_; }

  // A disabled component gets no frame calls; its routines go on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in its scene.
  bool isActiveAndEnabled() const { return live_; }

  // Runs `routine` to its first wait at once. It stops when the object is deactivated or the component is
  // destroyed; on an inactive object it does not start, and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

 protected:
  // Once, when the object is first active in its scene: after its template has set the fields, and parents
  // before children.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the component's first frame call.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // After every per-frame call, routine and animator of the frame.
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}

  // A collider on this object has begun to touch `other`.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // The particle system on this object has run out of particles and will emit no more.
  virtual void OnParticlesStopped() {}
  // The object has a new parent, or none. Also comes while it is inactive.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}
  // A child was added, removed, reordered, activated or deactivated. Also comes while the object is inactive.
  virtual void OnChildrenChanged() {}
  // The component has just been given its object, active or not. For engine components; game code uses
  // OnCreate.
  virtual void OnAttached() {}

 private:
  friend class FrameCalls;
  friend class ParticleSystem;
  friend class RoutineRunner;
  friend class SceneObject;
  friend class TriggerSystem;

  enum Call { kStart, kFixedStep, kFrame, kLateFrame, kCallCount };

  // The calls that T overrides, as bits, so that a frame never visits a component in vain. An override that
  // is not accessible from here fails the test just as one of another class does.
  template <class T>
  static constexpr std::uint8_t WantedCalls() {
    using Inherited = void (Component::*)();
    const bool start = !requires { requires std::same_as<decltype(&T::OnStart), Inherited>; };
    const bool fixedStep = !requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; };
    const bool frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    const bool lateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    return start << kStart | fixedStep << kFixedStep | frame << kFrame | lateFrame << kLateFrame;
  }

  // Makes the create, enable and disable calls that the object's and the component's flags now call for.
  void Synchronize();
  void Dispose();

  SceneObject* object_ = nullptr;
  const void* type_ = nullptr;
  std::vector<RoutineRunner*> routines_;
  std::array<ListPlace, kCallCount> places_;
  std::uint8_t wantedCalls_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
};

}  // namespace Engine
