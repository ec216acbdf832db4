// Plays the clips of a graph on the objects at and below its own.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/math/math.h"

inline namespace Engine {

// Advances after the frame's routines and before its late calls. Disabling the component holds it where it
// is; an object that is deactivated begins again at the first state, with the parameters it has by then.
class Animator final : public Component {
 public:
  explicit Animator(Asset<AnimatorGraph> graph, TimeBase timeBase = TimeBase::Game);

  // A parameter that the graph does not use is ignored, and reads as 0.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) > 0.5f; }
  float GetFloat(std::string_view name) const;

  const std::string& stateName() const;
  // Jumps to the start of a state; throws for a name that the graph lacks.
  void Play(std::string_view state);
  // Back to the first state, with every parameter at 0 and every object at rest.
  void Rebind();
  // Takes a due transition, plays on by `seconds` and poses the objects, now.
  void Advance(float seconds);

  // Raised by the clips' markers of that name.
  Event<>& On(std::string_view marker);

  float speed = 1;
  TimeBase timeBase;

  // Asks the memory for the targets ahead of the advance.
  void ReadAhead() const { __builtin_prefetch(targets_.get()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A pose offset with its turn still in Euler degrees, as the channels give it.
  struct Offset {
    Vec3 move;
    Vec3 turn;
    Vec3 scale{1};

    bool operator==(const Offset&) const = default;
  };

  // An advance reads every target, so a target holds no more than its object and what it shows.
  struct Target {
    Ref<SceneObject> object;
    Offset shown;

    void Show(const Offset& offset);
  };

  void Bind();
  void Enter(int state, float fade);
  void TakeDueTransition();
  void Sample();
  void RaiseMarkers(float from, float to);
  void ForgetValuesSet();

  std::span<Target> targets() { return {targets_.get(), static_cast<std::size_t>(targetCount_)}; }
  float* parameters() { return heapFloats_ ? manyFloats_.data() : fewFloats_.data(); }
  const float* parameters() const { return heapFloats_ ? manyFloats_.data() : fewFloats_.data(); }
  // The value that each value track of the state last set, or NaN: one that the curve holds is not set again.
  float* valuesSet() { return parameters() + graph_->parameters_.size(); }

  // What every advance reads comes first, and takes no more than 68 bytes from the speed on, so that it lies
  // in two cache lines wherever the animator begins: a frame of thousands of animators reads fewer of them.
  const AnimatorGraph* graph_;
  std::unique_ptr<Target[]> targets_;  // one for each path of the graph, once bound
  int targetCount_ = 0;
  int state_ = 0;
  int entries_ = 0;  // counts every change of state, so that a marker's handler can cut its own clip short
  float time_ = 0;
  float fadeLeft_ = 0;
  bool justEntered_ = true;
  bool playedThrough_ = false;
  bool settled_ = false;  // the pose of a finished clip has been shown, and needs no more sampling
  bool heapFloats_ = false;
  std::array<float, 4> fewFloats_{};  // the parameters, then the values set, while they are so few
  std::vector<float> manyFloats_;     // or else
  Asset<AnimatorGraph> graphAsset_;   // which holds graph_
  float fadeLength_ = 0;
  int valueCount_ = 0;  // the most value tracks of any state
  ListPlace place_;
  std::vector<Offset> fadeFrom_;  // what the targets showed as the state began, while it fades in
  std::map<std::string, Event<>, std::less<>> events_;
};

}  // namespace Engine
