// Searches and edits over the object hierarchy. Searches are depth-first, enter inactive children unless they
// say otherwise, and give the first match or null.
#pragma once

#include <string_view>

#include "engine/core/scene_object.h"

inline namespace Engine {
class RectTransform;
}

namespace Ostrel::Utils {

namespace SceneObjectExtensions {

// By a path of names joined by "/".
inline SceneObject* FindChild(SceneObject& object, std::string_view path) { return object.Find(path); }

template <class T>
T* FindChildOfType(SceneObject& object, std::string_view path) {
  const SceneObject* child = FindChild(object, path);
  return child ? child->Get<T>() : nullptr;
}

// These two look at descendants only.
SceneObject* FindChildWithTag(SceneObject& object, std::string_view tag);
SceneObject* RecursiveFindChild(SceneObject& parent, std::string_view childName);
// These two give the object itself when it bears exactly that name.
SceneObject* FindChildWithName(SceneObject& object, std::string_view name);
SceneObject* FindChildContainingName(SceneObject& object, std::string_view name);

// The T of the object, or of an active descendant, with that name.
template <class T>
T* FindComponentInChildren(SceneObject& object, std::string_view name) {
  T* found = nullptr;
  const auto test = [&](const SceneObject& candidate) {
    if (!found && candidate.name == name) found = candidate.Get<T>();
  };
  object.Visit(test, Search::ActiveOnly);
  return found;
}

// Above the object, never on it.
template <class T>
T* FindComponentInAncestors(const SceneObject& object) {
  return object.parent() ? object.parent()->GetInParents<T>() : nullptr;
}

// The child keeps its local pose; none is ignored.
void AddChild(SceneObject& object, SceneObject* child);
// The children leave the object at once, and are destroyed at the end of the frame.
void DestroyChildren(SceneObject& object);
void DestroyChildrenImmediate(SceneObject& object);
SceneObject* GetLastChild(const SceneObject& object);

void SetLayer(SceneObject& object, int layer, bool recursively);
// Activates or deactivates the object; true when that changed anything.
bool SetVisibility(SceneObject& object, bool visible);

// The box around the origin and the local bounds of every renderer at or below the object.
Bounds CalculateVisualBounds(SceneObject& object);
void CalculateVisualBoundsRecursively(SceneObject& object, Bounds& bounds);

}  // namespace SceneObjectExtensions

namespace TransformExtensions {

using SceneObjectExtensions::RecursiveFindChild;

inline SceneObject* LastChild(const SceneObject& object) {
  return SceneObjectExtensions::GetLastChild(object);
}
inline SceneObject* FindInChildren(SceneObject& object, std::string_view name) {
  return SceneObjectExtensions::FindChildWithName(object, name);
}

// Null for none, and for an object that is no part of an interface.
RectTransform* AsRectTransform(const SceneObject* object);
void ResetTransform(SceneObject& object);

}  // namespace TransformExtensions

}  // namespace Ostrel::Utils
