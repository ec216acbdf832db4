// A node of a scene: a name, a pose under its parent, and the components that give it behaviour.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_tag.h"
#include "engine/math/math.h"

inline namespace Engine {

class Scene;

// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };
// Whether a search below an object enters inactive children. The object itself is always searched.
enum class Search { ActiveOnly, IncludeInactive };

// What an animator adds to an object's own pose.
struct PoseOffset {
  Vec3 move;
  Quat turn;
  Vec3 scale{1};
};

class SceneObject final : public Tracked {
 public:
  // A new, active root object of the active scene.
  static SceneObject& Create(std::string name);
  // A new, active last child, on this object's layer.
  SceneObject& AddChild(std::string name);

  // At the end of this frame, or of the first frame after `delay` seconds of game time; children go too.
  void Destroy(float delay = 0);
  // Makes the disable and destroy calls and empties every Ref now. The memory stays until the frame ends.
  void DestroyImmediate();
  // Takes this object's root out of its scene, so that no unload destroys it.
  void KeepAcrossLoads();

  std::string name;
  std::string tag;
  int layer = 0;  // see Layers

  // Activation

  bool activeSelf() const { return activeSelf_; }
  // Active, as are all its ancestors.
  bool activeInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // Hierarchy

  Scene& scene() const;
  SceneObject* parent() const { return parent_; }
  // Copy the list before a walk that reparents, adds or immediately destroys children.
  const std::vector<SceneObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject& child(int index) const { return *children_.at(index); }
  // With no parent the object becomes a root of the scene it is in.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  int siblingIndex() const;
  // The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // True for `ancestor` itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  // The descendant at a path of names joined by "/", active or not; this object for the empty path.
  SceneObject* Find(std::string_view path);
  // As "/Root/Child/This".
  std::string Path() const;

  // Calls `visit` for this object and its descendants, parents first.
  template <class F>
  void Visit(F&& visit, Search search = Search::IncludeInactive) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
      if (search == Search::IncludeInactive || children_[i]->activeSelf_) children_[i]->Visit(visit, search);
    }
  }

  // Components

  // On an object that is active in its scene the create and enable calls come before this returns.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), TypeTag<T>(), Component::WantedCalls<T>());
    return added;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  // The first component that is a T, which may be a base class or an interface; null when there is none.
  template <class T>
  T* Get() const {
    if constexpr (std::derived_from<T, Component> && std::is_final_v<T>) {
      // Most misses end at the marks, and nothing but the small array is read before the component itself.
      if (!(typeMarks_ & MarkOf(TypeTag<T>()))) return nullptr;
      const auto found = std::ranges::find(typed_, TypeTag<T>(), &Typed::type);
      return found == typed_.end() ? nullptr : static_cast<T*>(found->component);
    } else {
      for (const auto& component : components_) {
        if (T* match = As<T>(*component)) return match;
      }
      return nullptr;
    }
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // On this object or below it, parents first.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    if (T* own = Get<T>()) return own;
    for (const SceneObject* child : children_) {
      if (search == Search::ActiveOnly && !child->activeSelf_) continue;
      if (T* found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    Visit([&](const SceneObject& object) { object.Collect(found); }, search);
    return found;
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
      if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Pose relative to the parent

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkMoved();
  }
  void SetLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    MarkMoved();
  }
  void SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkMoved();
  }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  // An offset shows in the world matrix and moves the children, but leaves the object's own pose alone, so
  // game code and layout never fight an animation. Whatever draws an object goes by worldMatrix().
  const PoseOffset& poseOffset() const { return offset_; }
  void SetPoseOffset(const PoseOffset& offset) {
    offset_ = offset;
    MarkMoved();
  }

  // Pose in the world. Under a canvas, world units are screen pixels from the bottom left.

  Vec3 position() const { return parent_ ? parent_->ToWorld(localPosition_) : localPosition_; }
  Quat rotation() const { return parent_ ? parent_->shownRotation() * localRotation_ : localRotation_; }
  // The product of the scales down the hierarchy, axis by axis.
  Vec3 worldScale() const { return parent_ ? parent_->shownScale() * localScale_ : localScale_; }
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void Translate(Vec3 offset);
  // Both keep the rotation when there is no direction to look along.
  void LookAlong(Vec3 direction, Vec3 up = kUp);
  void LookAt(Vec3 target, Vec3 up = kUp) { LookAlong(target - position(), up); }

  // The pose in the world as it is drawn: with the offset.
  Vec3 shownPosition() const { return worldMatrix()[3]; }
  Quat shownRotation() const { return rotation() * offset_.turn; }
  Vec3 shownScale() const { return worldScale() * offset_.scale; }
  Mat4 localMatrix() const {
    return ComposeMatrix(localPosition_ + offset_.move, localRotation_ * offset_.turn,
                         localScale_ * offset_.scale);
  }
  // Brings the ancestors up to date first, so a read walks up the branch; a clean root answers at once.
  const Mat4& worldMatrix() const {
    if (moved_ || parent_) UpdateWorldMatrix();
    return worldMatrix_;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(worldMatrix(), localPoint); }

  // Asks the memory for what the walks over many objects read first, so that the waits overlap.
  void ReadAhead() const {
    __builtin_prefetch(&layer);
    __builtin_prefetch(&worldMatrix_);
  }
  // An axis that is scaled to nothing comes out as 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class ObjectTemplate;
  friend class Scene;
  friend class SceneRegistry;

  explicit SceneObject(std::string name);

  // A component's type beside it.
  struct Typed {
    const void* type;
    Component* component;
  };

  // One of 32 bits for a type, from its address.
  static std::uint32_t MarkOf(const void* type) {
    return 1u << (reinterpret_cast<std::uintptr_t>(type) * 0x9e3779b97f4a7c15u >> 59);
  }

  template <class T>
  static T* As(Component& component) {
    if constexpr (std::derived_from<T, Component>) {
      if (component.type_ == TypeTag<T>()) return static_cast<T*>(&component);
      if constexpr (std::is_final_v<T>) return nullptr;
    }
    return dynamic_cast<T*>(&component);
  }

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) found.push_back(match);
    }
  }

  // Only the object itself: its descendants see the change in its stamp when their matrices are read.
  void MarkMoved() { moved_ = true; }

  void Attach(std::unique_ptr<Component> component, const void* type, std::uint8_t wantedCalls);
  // A held object stays inactive until Release.
  static SceneObject& Make(std::string name, SceneObject* parent, Scene* scene, bool held);
  void Dispose();
  // A root whose pose and offset are the defaults to the bit, so that its matrix is exactly the identity.
  bool IsPlainRoot() const;
  void UpdateWorldMatrix() const;
  void RebuildWorldMatrix() const;
  std::vector<SceneObject*>& Siblings() const;
  void NotifyChildrenChanged();
  // Lets a held object become active, once whatever builds it has finished.
  void Release();
  void RefreshActivation();
  void UpdateActiveFlags(std::vector<SceneObject*>& changed);

  // A frame reads these of thousands of objects, so they lie together after the layer, in the order of its
  // walks: the flags, the marks, the family and the stamps; the search, the own pose and the offset; the
  // matrix. The walk of a canvas reads the offset with the pose and no matrix, and a matrix is made of both.
  // `moved_` says the own pose or the parent changed since the matrix was built.
  mutable bool moved_ = true;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
  bool held_ = false;
  bool destroyed_ = false;
  // The marks of the types of the components.
  std::uint32_t typeMarks_ = 0;
  SceneObject* parent_ = nullptr;
  // Changes whenever the matrix is built, and 64 bits wide so that it never comes round again.
  mutable std::uint64_t stamp_ = 0;
  // The parent's stamp when this matrix was built from the parent's.
  mutable std::uint64_t parentStamp_ = 0;
  std::vector<SceneObject*> children_;
  // The components in the same order as components_, with their types.
  std::vector<Typed> typed_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  PoseOffset offset_;
  mutable Mat4 worldMatrix_;
  Scene* scene_ = nullptr;  // of a root only
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine
