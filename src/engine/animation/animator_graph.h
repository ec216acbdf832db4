// The states of an animator and the ways between them. One graph serves all instances of a template.
//
//   AnimatorGraph graph;
//   graph.State("Idle");
//   graph.State("Hit", AnimationClip::Once(0.2f).Pose("", Channel::Scale, {{0, 1.2f}, {0.2f, 1}}));
//   graph.FromAny("Hit", When::Trigger("TakeDamage")).From("Hit", "Idle", When::Finished());
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

inline namespace Engine {

// The condition of a transition. Parameters need no declaring, and start at 0.
struct When {
  enum class Kind { Trigger, Above, Below, Finished };

  // Taking the transition resets the trigger.
  static When Trigger(std::string name) { return {Kind::Trigger, std::move(name)}; }
  static When True(std::string name) { return Above(std::move(name), 0.5f); }
  static When False(std::string name) { return Below(std::move(name), 0.5f); }
  static When Above(std::string name, float threshold) { return {Kind::Above, std::move(name), threshold}; }
  static When Below(std::string name, float threshold) { return {Kind::Below, std::move(name), threshold}; }
  // The clip has played through once.
  static When Finished() { return {Kind::Finished}; }

  Kind kind = Kind::Finished;
  std::string parameter;
  float threshold = 0;
};

class AnimatorGraph {
 public:
  // The first state is where an animator begins. `speedParameter` names a float that multiplies its speed.
  AnimatorGraph& State(std::string name, AnimationClip clip = {}, std::string_view speedParameter = {});

  // Keeps a parameter that no state or transition uses, for a clip's setter to read.
  AnimatorGraph& Parameter(std::string_view name);

  // Transitions are tried in the order given, between states given before. The pose blends over `fade`
  // seconds.
  AnimatorGraph& From(std::string_view from, std::string_view to, const When& when, float fade = 0);
  // From every state; from `to` itself only for a trigger, which then restarts it.
  AnimatorGraph& FromAny(std::string_view to, const When& when, float fade = 0);

 private:
  friend class Animator;

  static constexpr int kNone = -1;

  struct Transition {
    int from = kNone;
    int to = kNone;
    When::Kind kind = When::Kind::Finished;
    int parameter = kNone;
    float threshold = 0;
    float fade = 0;

    bool Leaves(int state) const {
      return from == kNone ? kind == When::Kind::Trigger || to != state : from == state;
    }
  };
  struct Node {
    std::string name;
    AnimationClip clip;
    int speedParameter = kNone;
    std::vector<int> poseTargets;  // for each track, its place in paths_
    std::vector<int> valueTargets;
    bool valueTargetsApart = true;  // no two value tracks set the same target
    // The pose tracks in order of their targets, and in the order given for each target, so that an advance
    // poses one target after the other.
    std::vector<int> poseOrder;
    // The transitions that can leave this state, in the order given, so that an advance tries only those.
    std::vector<Transition> exits;
  };

  AnimatorGraph& AddTransition(int from, std::string_view to, const When& when, float fade);
  int IndexOfState(std::string_view name) const;

  std::vector<Node> states_;
  std::vector<Transition> transitions_;
  std::vector<std::string> parameters_;
  std::vector<std::string> paths_;
};

}  // namespace Engine
