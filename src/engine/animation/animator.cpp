/*
 * Plays one state of a graph at a time and applies its clip to the objects below the animator.
 * Once a frame the system advances each enabled animator: it takes a due transition, moves the
 * time on, samples the poses and values, then raises the markers passed. Setters and marker
 * handlers can change the state in the middle of this, so the code compares entries_ before and
 * after such calls and drops what belongs to the old state.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

inline namespace Engine {

class AnimationSystem final : public System {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Animation) return;
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    animators.ForEach([&](Animator& animator) {
      Guarded([&] {
        animator.Advance(animator.speed * (animator.timeBase == TimeBase::Game ? gameDelta : realDelta));
      });
    });
  }

  ActiveList<Animator> animators;
};

// graph_ is declared before graphAsset_, so the pointer is read before the asset is moved from.
// Keep the members in that order.
Animator::Animator(Asset<AnimatorGraph> graph, TimeBase timeBase)
    : timeBase(timeBase), graph_(graph.get()), graphAsset_(std::move(graph)) {
  if (!graph_ || graph_->states_.empty())
    throw std::invalid_argument("An animator needs a graph with a state");
  // The largest count of any state is reserved, so a change of state needs no new storage.
  for (const auto& node : graph_->states_)
    valueCount_ = std::max(valueCount_, static_cast<int>(node.clip.valueTracks.size()));
  // Parameters and set values share one buffer. Two parameters and three value tracks make 5
  // floats, one more than the inline array holds, so they go to the vector.
  const std::size_t count = graph_->parameters_.size() + static_cast<std::size_t>(valueCount_);
  heapFloats_ = count > fewFloats_.size();
  if (heapFloats_) manyFloats_.resize(count);
  ForgetValuesSet();
}

void Animator::OnEnable() {
  WorldState<AnimationSystem>().animators.Add(*this, place_);
  // Whatever changed the values while it was off is overruled again.
  ForgetValuesSet();
}

void Animator::OnDisable() {
  WorldState<AnimationSystem>().animators.Remove(place_);
  // Entering does not sample, so the old pose stays on the objects until the next advance.
  if (!object().activeInScene()) Enter(0, 0);
}

void Animator::SetFloat(std::string_view name, float value) {
  // An unknown name gives an index equal to the parameter count. That slot belongs to the set
  // values, so the bounds check also protects those.
  const auto index = std::ranges::find(graph_->parameters_, name) - graph_->parameters_.begin();
  if (index < std::ssize(graph_->parameters_)) parameters()[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto index = std::ranges::find(graph_->parameters_, name) - graph_->parameters_.begin();
  return index < std::ssize(graph_->parameters_) ? parameters()[index] : 0;
}

const std::string& Animator::stateName() const { return graph_->states_[state_].name; }

Event<>& Animator::On(std::string_view marker) { return events_[std::string(marker)]; }

void Animator::Play(std::string_view state) { Enter(graph_->IndexOfState(state), 0); }

void Animator::Rebind() {
  std::fill_n(parameters(), graph_->parameters_.size(), 0.0f);
  // Before the first advance there are no targets yet, and this loop does nothing.
  for (Target& target : targets()) target.Show({});
  Enter(0, 0);
}

// Runs once, at the first advance, so objects that are added or renamed later are not looked up
// again. A path without an object keeps its empty slot, because the tracks refer to targets by
// index.
void Animator::Bind() {
  targetCount_ = static_cast<int>(graph_->paths_.size());
  targets_ = std::make_unique<Target[]>(graph_->paths_.size());
  for (int i = 0; i < targetCount_; ++i) {
    const std::string& path = graph_->paths_[i];
    SceneObject* found = object().Find(path);
    if (!found) Log::Warning("The animator of {} finds nothing at '{}'", object().Path(), path);
    targets_[i].object = found;
  }
}

// Restarts even when the state is already the current one. The fade begins from what the targets
// show now, so a fade that is cut short continues from its halfway pose.
void Animator::Enter(int state, float fade) {
  state_ = state;
  ++entries_;
  time_ = 0;
  fadeLength_ = fadeLeft_ = fade;
  justEntered_ = true;
  playedThrough_ = settled_ = false;
  ForgetValuesSet();
  fadeFrom_.clear();
  if (fadeLeft_ > 0) {
    for (const Target& target : targets()) fadeFrom_.push_back(target.shown);
  }
}

// The exits are tried in order and the first that is due wins, at most one per advance.
void Animator::TakeDueTransition() {
  for (const auto& transition : graph_->states_[state_].exits) {
    if (transition.kind == When::Kind::Finished) {
      // The flag was set by an earlier advance, so the last pose of a clip is shown before the
      // state is left. A looping clip counts as finished after its first pass.
      if (!playedThrough_) continue;
    } else {
      float& value = parameters()[transition.parameter];
      if (!(transition.kind == When::Kind::Below ? value < transition.threshold
                                                 : value > transition.threshold))
        continue;
      // A trigger is used up only by the transition it causes; until then it stays set, even
      // through other states.
      if (transition.kind == When::Kind::Trigger) value = 0;
    }
    return Enter(transition.to, transition.fade);
  }
}

void Animator::Advance(float seconds) {
  if (!targets_) Bind();
  TakeDueTransition();
  // Transitions are checked before this return, so a settled animator can still leave its state. A
  // state just entered is sampled even when no time passes.
  if (settled_ || (seconds <= 0 && !justEntered_)) return;

  const auto& node = graph_->states_[state_];
  const AnimationClip& clip = node.clip;
  const float rate = node.speedParameter == AnimatorGraph::kNone ? 1 : parameters()[node.speedParameter];
  // A marker at 0 belongs to the first advance of its state.
  const float from = std::exchange(justEntered_, false) ? -1 : time_;
  // A negative rate holds the clip still, as play never runs backwards.
  const float to = time_ + std::max(seconds * rate, 0.0f);
  const bool reachedEnd = to >= clip.length - Time::kTolerance;
  const bool wraps = reachedEnd && clip.loop && clip.length > 0;

  // In a loop of 2.4 s, a step from 2.3 to 2.5 lands on 0.1. The inner max lifts a time that is
  // only within tolerance of the end up to the length, so it wraps to 0.
  time_ = wraps ? std::fmod(std::max(to, clip.length), clip.length) : reachedEnd ? clip.length : to;
  // The fade runs on the plain seconds, unaffected by the state's speed parameter.
  fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
  playedThrough_ |= reachedEnd;
  settled_ = reachedEnd && !wraps && fadeLeft_ == 0;

  const int entry = entries_;
  Sample();
  if (clip.markers.empty()) return;
  // At the end the range is extended to the full length, so a marker placed there is not lost to
  // the tolerance.
  if (entry == entries_) RaiseMarkers(from, reachedEnd ? clip.length : to);
  // After a wrap, the part from the start of the clip follows; -1 lets a marker at 0 take part.
  if (entry == entries_ && wraps) RaiseMarkers(-1, time_);
}

void Animator::Sample() {
  const auto& node = graph_->states_[state_];
  const float time = time_;
  // With a fade of 0.2 s and 0.15 s left, the new state has a share of 0.25.
  const float share = fadeLeft_ > 0 ? 1 - fadeLeft_ / fadeLength_ : 1;

  // The tracks come in order of their targets, and a target without any is at rest.
  auto track = node.poseOrder.begin();
  for (int place = 0; place < targetCount_; ++place) {
    Offset offset;
    for (; track != node.poseOrder.end() && node.poseTargets[*track] == place; ++track) {
      const auto& pose = node.clip.poseTracks[*track];
      const float value = pose.curve.Evaluate(time);
      // The channels come in threes, x, y, z: ScaleY is number 7, and 7 % 3 gives axis 1. The
      // uniform Scale does not use the axis.
      const int axis = static_cast<int>(pose.channel) % 3;
      if (pose.channel <= Channel::MoveZ) {
        offset.move[axis] += value;
      } else if (pose.channel <= Channel::TurnZ) {
        offset.turn[axis] += value;
      } else if (pose.channel <= Channel::ScaleZ) {
        offset.scale[axis] *= value;
      } else {
        offset.scale *= value;
      }
    }
    if (share != 1) {
      const Offset from = place < std::ssize(fadeFrom_) ? fadeFrom_[place] : Offset{};
      offset = {Lerp(from.move, offset.move, share), Lerp(from.turn, offset.turn, share),
                Lerp(from.scale, offset.scale, share)};
    }
    targets_[place].Show(offset);
  }

  // A value that the curve holds is set once. Where two tracks set the same target, each frame sets both.
  float* const valuesSet = this->valuesSet();
  // If a setter changes the state, the slots have already been cleared for the new one, and
  // storing a value of the old state would make the new state skip its own.
  const int entry = entries_;
  for (std::size_t i = 0; i < node.valueTargets.size(); ++i) {
    const auto& track = node.clip.valueTracks[i];
    const float value = track.curve.Evaluate(time);
    if (value == valuesSet[i] && node.valueTargetsApart) continue;
    if (SceneObject* target = targets_[node.valueTargets[i]].object) {
      track.set(*target, value);
      if (entry == entries_) valuesSet[i] = value;
    }
  }
}

void Animator::ForgetValuesSet() {
  // NaN equals nothing, not even itself, so the next sampling sets every value.
  std::fill_n(valuesSet(), valueCount_, std::numeric_limits<float>::quiet_NaN());
}

void Animator::Target::Show(const Offset& offset) {
  if (offset == shown) return;
  SceneObject* const target = object;
  if (!target) return;
  // The turn is converted from Euler degrees only when it has changed; otherwise the quaternion on
  // the object is used again.
  const Quat turn = offset.turn == shown.turn ? target->poseOffset().turn : FromEuler(offset.turn);
  shown = offset;
  target->SetPoseOffset({offset.move, turn, offset.scale});
}

// Covers the times after `from` up to and including `to`, so a marker on the border of two
// advances is raised once.
void Animator::RaiseMarkers(float from, float to) {
  const int entry = entries_;
  for (const auto& marker : graph_->states_[state_].clip.markers) {
    // A handler may have changed the state, and then the remaining markers of the old clip are
    // dropped.
    if (marker.time > to || entry != entries_) return;
    if (marker.time <= from) continue;
    if (const auto found = events_.find(marker.name); found != events_.end()) found->second.Raise();
  }
}

}  // namespace Engine
