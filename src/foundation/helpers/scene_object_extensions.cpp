/*
 * Searches and edits a scene hierarchy. The lookups by tag and by name share one recursive walk
 * and differ in the test they hand to it and in whether they try the starting object first. Both
 * ways of destroying children first detach them through one helper, then destroy each detached
 * child.
 */
#include "foundation/helpers/scene_object_extensions.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"
#include "foundation/text/strings.h"

namespace Ostrel::Utils {
namespace {

// A child is tested before its own subtree, and that subtree before the next sibling. If A holds
// B, and both B and A's sibling C match, B is found. The starting object itself is not tested.
template <class Predicate>
SceneObject* FindDescendant(const SceneObject& object, const Predicate& matches) {
  for (SceneObject* child : object.children()) {
    if (matches(*child)) return child;
    if (SceneObject* found = FindDescendant(*child, matches)) return found;
  }
  return nullptr;
}

// Loops over a copy, because taking a child off its parent changes the parent's list. The copy is
// also what lets the callers still reach the children afterwards.
std::vector<SceneObject*> DetachChildren(SceneObject& object) {
  std::vector<SceneObject*> children = object.children();
  for (SceneObject* child : children) child->SetParent(nullptr);
  return children;
}

}  // namespace

namespace SceneObjectExtensions {

SceneObject* FindChildWithTag(SceneObject& object, std::string_view tag) {
  return FindDescendant(object, [&](const SceneObject& child) { return child.tag == tag; });
}

SceneObject* RecursiveFindChild(SceneObject& parent, std::string_view childName) {
  return FindDescendant(parent, [&](const SceneObject& child) { return child.name == childName; });
}

SceneObject* FindChildWithName(SceneObject& object, std::string_view name) {
  return object.name == name ? &object : RecursiveFindChild(object, name);
}

// The object itself needs the exact name, its descendants only a part of it. For "Arm", an object
// named "Armor" passes over itself but accepts a child "LeftArm".
SceneObject* FindChildContainingName(SceneObject& object, std::string_view name) {
  if (object.name == name) return &object;
  return FindDescendant(object, [&](const SceneObject& child) { return Contains(child.name, name); });
}

void AddChild(SceneObject& object, SceneObject* child) {
  if (child) child->SetParent(&object, Keep::LocalPose);
}

void DestroyChildren(SceneObject& object) {
  for (SceneObject* child : DetachChildren(object)) child->Destroy();
}

void DestroyChildrenImmediate(SceneObject& object) {
  for (SceneObject* child : DetachChildren(object)) child->DestroyImmediate();
}

SceneObject* GetLastChild(const SceneObject& object) {
  return object.children().empty() ? nullptr : object.children().back();
}

void SetLayer(SceneObject& object, int layer, bool recursively) {
  object.layer = layer;
  if (recursively) object.Visit([&](SceneObject& descendant) { descendant.layer = layer; });
}

bool SetVisibility(SceneObject& object, bool visible) {
  if (object.activeSelf() == visible) return false;
  object.SetActive(visible);
  return true;
}

Bounds CalculateVisualBounds(SceneObject& object) {
  Bounds bounds;
  CalculateVisualBoundsRecursively(object, bounds);
  return bounds;
}

// Only grows the box and does not reset it, so one box can gather several objects in turn.
void CalculateVisualBoundsRecursively(SceneObject& object, Bounds& bounds) {
  object.Visit([&](const SceneObject& part) {
    const Renderer* renderer = part.Get<Renderer>();
    if (!renderer) return;
    bounds.Encapsulate(renderer->localBounds().min());
    bounds.Encapsulate(renderer->localBounds().max());
  });
}

}  // namespace SceneObjectExtensions

RectTransform* TransformExtensions::AsRectTransform(const SceneObject* object) {
  return object ? object->Get<RectTransform>() : nullptr;
}

void TransformExtensions::ResetTransform(SceneObject& object) {
  object.SetLocalPosition({});
  object.SetLocalRotation({});
  object.SetLocalScale(1);
}

}  // namespace Ostrel::Utils
