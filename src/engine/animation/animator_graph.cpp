/*
 * Builds an animator's graph through chained calls that turn names into indices. Parameter names
 * and track paths are kept once each in lists, and nodes and transitions refer to them by
 * position. A state must be added before a transition names it, yet a transition from every state
 * also reaches states added later, because both State and AddTransition fill the exits.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

inline namespace Engine {
namespace {

// The place of `name` in `names`, to which it is added when new.
int Intern(std::vector<std::string>& names, std::string_view name) {
  const auto index = std::ranges::find(names, name) - names.begin();
  // Names are only ever appended, so an index stored earlier stays right.
  if (index == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(index);
}

}  // namespace

AnimatorGraph& AnimatorGraph::State(std::string name, AnimationClip clip, std::string_view speedParameter) {
  Node& node = states_.emplace_back(Node{std::move(name), std::move(clip)});
  if (!speedParameter.empty()) node.speedParameter = Intern(parameters_, speedParameter);
  for (const auto& track : node.clip.poseTracks) node.poseTargets.push_back(Intern(paths_, track.path));
  for (const auto& track : node.clip.valueTracks) node.valueTargets.push_back(Intern(paths_, track.path));
  // Each target is looked for among those before it, so the places 3, 5, 3 clear the flag at the
  // second 3.
  for (auto target = node.valueTargets.begin(); target != node.valueTargets.end(); ++target)
    node.valueTargetsApart &= std::find(node.valueTargets.begin(), target, *target) == target;
  node.poseOrder.resize(node.poseTargets.size());
  std::iota(node.poseOrder.begin(), node.poseOrder.end(), 0);
  // The sort must be stable to keep the given order within a target: targets 2, 0, 2 give the
  // order 1, 0, 2.
  std::ranges::stable_sort(node.poseOrder, {}, [&](int track) { return node.poseTargets[track]; });
  const int state = static_cast<int>(states_.size() - 1);
  // Catches up on transitions added before this state. They can only be those from every state, as
  // From throws for a name not yet given.
  for (const Transition& transition : transitions_) {
    if (transition.Leaves(state)) node.exits.push_back(transition);
  }
  return *this;
}

AnimatorGraph& AnimatorGraph::Parameter(std::string_view name) {
  Intern(parameters_, name);
  return *this;
}

AnimatorGraph& AnimatorGraph::From(std::string_view from, std::string_view to, const When& when, float fade) {
  return AddTransition(IndexOfState(from), to, when, fade);
}

AnimatorGraph& AnimatorGraph::FromAny(std::string_view to, const When& when, float fade) {
  return AddTransition(kNone, to, when, fade);
}

AnimatorGraph& AnimatorGraph::AddTransition(int from, std::string_view to, const When& when, float fade) {
  const int parameter = when.kind == When::Kind::Finished ? kNone : Intern(parameters_, when.parameter);
  const Transition& transition = transitions_.emplace_back(
      Transition{from, IndexOfState(to), when.kind, parameter, when.threshold, fade});
  for (int state = 0; state < std::ssize(states_); ++state) {
    if (transition.Leaves(state)) states_[state].exits.push_back(transition);
  }
  return *this;
}

int AnimatorGraph::IndexOfState(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &Node::name);
  if (found == states_.end()) throw std::invalid_argument("No animator state is named " + std::string(name));
  return static_cast<int>(found - states_.begin());
}

}  // namespace Engine
