/*
 * Builds, moves, activates and destroys the nodes of the scene tree. A living node sits in one
 * list, its parent's children or its scene's roots, and `scene_` is set on roots alone, so a move
 * between lists unlinks first, changes the fields, then links again. World matrices are rebuilt
 * when read: a node compares its parent's stamp with the one that it was built from.
 */
#include "engine/core/scene_object.h"

#include <bit>
#include <cmath>
#include <stdexcept>

#include "engine/core/object_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"

inline namespace Engine {
namespace {

// Nonzero where the two differ, even if only in the sign of a zero.
std::uint32_t BitsApart(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b);
}
std::uint32_t BitsApart(Vec3 a, Vec3 b) {
  return BitsApart(a.x, b.x) | BitsApart(a.y, b.y) | BitsApart(a.z, b.z);
}
std::uint32_t BitsApart(Quat a, Quat b) {
  return BitsApart(a.x, b.x) | BitsApart(a.y, b.y) | BitsApart(a.z, b.z) | BitsApart(a.w, b.w);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// `value` / `divisor`, and `fallback` on the axes where that is 0.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
  // (4, 6, 5) by (2, 3, 0) with fallback (1, 1, 1) gives (2, 2, 1).
  for (int axis = 0; axis < 3; ++axis) {
    if (divisor[axis] != 0) fallback[axis] = value[axis] / divisor[axis];
  }
  return fallback;
}

// By index, because a call may add components.
template <class F>
void ForEachComponent(const SceneObject& object, F call) {
  for (std::size_t i = 0; i < object.components().size(); ++i) call(*object.components()[i]);
}

bool IsGone(const SceneObject& object) { return !HandleTable::IsAlive(object.handle()); }

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject& SceneObject::Make(std::string name, SceneObject* parent, Scene* scene, bool held) {
  if (parent && IsGone(*parent)) throw std::logic_error("Cannot add " + name + " to a destroyed object");

  auto& object = *new SceneObject(std::move(name));
  WorldState<ObjectStore>().CountNew();
  object.parent_ = parent;
  object.scene_ = parent ? nullptr : scene;
  object.held_ = held;
  object.activeInScene_ = !held && (!parent || parent->activeInScene_);
  object.Siblings().push_back(&object);
  if (parent) {
    object.layer = parent->layer;
    parent->NotifyChildrenChanged();
  }
  return object;
}

SceneObject& SceneObject::Create(std::string name) { return Scenes::Active().AddRoot(std::move(name)); }

SceneObject& SceneObject::AddChild(std::string name) { return Make(std::move(name), this, nullptr, false); }

void SceneObject::Attach(std::unique_ptr<Component> component, const void* type, std::uint8_t wantedCalls) {
  // Reserving first means that the later push_back cannot throw, which would leave `typed_` one
  // entry short of `components_`.
  typed_.reserve(components_.size() + 1);
  Component& added = *components_.emplace_back(std::move(component));
  typed_.push_back({type, &added});
  typeMarks_ |= MarkOf(type);
  added.object_ = this;
  added.type_ = type;
  added.wantedCalls_ = wantedCalls;
  added.OnAttached();
  added.Synchronize();
}

// Destruction

void SceneObject::Destroy(float delay) { WorldState<ObjectStore>().DestroyLater(*this, delay); }

void SceneObject::DestroyImmediate() {
  if (destroyed_) return;
  // Set before the refresh, so that the whole branch turns inactive and is synchronized before
  // this call disposes any of it. A repeated call returns above.
  destroyed_ = true;
  RefreshActivation();
  Dispose();
}

// Parents go first, so a destroy call can still move a child out of harm's way, such as a pooled effect.
void SceneObject::Dispose() {
  destroyed_ = true;
  activeInScene_ = false;
  ForEachComponent(*this, [](Component& component) { component.Dispose(); });

  // The search starts over after each child, because destroy calls can move, add or destroy
  // children. Children marked destroyed are skipped: their own destruction is already under way.
  for (;;) {
    const auto next = std::ranges::find(children_, false, &SceneObject::destroyed_);
    if (next == children_.end()) break;
    (*next)->Dispose();
  }

  // Handles end after the destroy calls of the branch, so Refs to this object and its components
  // still work in those calls.
  ForEachComponent(*this, [](Component& component) { component.ReleaseHandle(); });
  ReleaseHandle();
  auto& siblings = Siblings();
  siblings.erase(siblings.back() == this ? siblings.end() - 1 : std::ranges::find(siblings, this));
  if (parent_) parent_->NotifyChildrenChanged();
  WorldState<ObjectStore>().Bury(*this);
}

void SceneObject::KeepAcrossLoads() {
  if (parent_) return parent_->KeepAcrossLoads();
  if (destroyed_) return;
  // Siblings() depends on `scene_`: the erase must see the old scene and the push_back the new
  // one.
  std::erase(Siblings(), this);
  scene_ = &WorldState<SceneRegistry>().kept();
  Siblings().push_back(this);
}

// Activation

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  if (parent_) parent_->NotifyChildrenChanged();
  RefreshActivation();
}

void SceneObject::Release() {
  held_ = false;
  if (parent_) parent_->NotifyChildrenChanged();
  RefreshActivation();
}

// Every flag of the branch is right before the first call is made.
void SceneObject::RefreshActivation() {
  std::vector<SceneObject*> changed;
  UpdateActiveFlags(changed);
  for (const SceneObject* object : changed) {
    ForEachComponent(*object, [](Component& component) { component.Synchronize(); });
  }
}

void SceneObject::UpdateActiveFlags(std::vector<SceneObject*>& changed) {
  const bool active = activeSelf_ && !held_ && !destroyed_ && (!parent_ || parent_->activeInScene_);
  // Where the flag stays as it was, nothing below depends on a change, so the walk skips the
  // branch of a child that is switched off itself.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  if (!components_.empty()) changed.push_back(this);
  for (SceneObject* child : children_) child->UpdateActiveFlags(changed);
}

// Hierarchy

Scene& SceneObject::scene() const { return parent_ ? parent_->scene() : *scene_; }

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

void SceneObject::NotifyChildrenChanged() {
  if (!destroyed_) ForEachComponent(*this, [](Component& component) { component.OnChildrenChanged(); });
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == parent_ || destroyed_ || (parent && IsGone(*parent))) return;
  // A loop of parents would make the walks up the tree, such as Path and scene(), endless.
  if (parent && parent->IsWithin(*this)) throw std::logic_error("Cannot put " + name + " inside itself");

  // The world pose is worked out through the old parent, so it is read before the unlinking.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = worldScale();

  std::erase(Siblings(), this);
  // scene() climbs the old parents, so it is asked before `parent_` changes.
  scene_ = parent ? nullptr : &scene();
  SceneObject* const oldParent = std::exchange(parent_, parent);
  Siblings().push_back(this);
  // Stamps are counted per object, so the new parent's can equal the stored one, say 3 and 3;
  // without this mark the old matrix would pass as current.
  MarkMoved();

  if (keep == Keep::WorldPose) {
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    // World scale 6 under a parent shown at 2 becomes 3; an axis on which the parent has scale 0
    // keeps its local scale.
    SetLocalScale(parent ? Divide(oldScale, parent->shownScale(), localScale_) : oldScale);
  }

  ForEachComponent(*this, [&](Component& component) { component.OnParentChanged(keep == Keep::WorldPose); });
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
  RefreshActivation();
}

int SceneObject::siblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (destroyed_) return;
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The clamp uses the size after removal: of A, B, C, index 5 for A becomes 2 and gives B, C, A.
  // SetAsLastSibling relies on this.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (parent_) parent_->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  // Siblings may share a name, so a twin that lacks the rest of the path does not end the search.
  // Without a slash the rest is empty and the child returns itself.
  for (SceneObject* child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (SceneObject* found = child->Find(rest)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const { return (parent_ ? parent_->Path() : "") + "/" + name; }

// Pose

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->shownRotation()) * rotation : rotation);
}

// Enemies step every frame under a container that stays where it was made. Through a matrix that is exactly
// the identity and back, finite numbers come out as the local position plus the step, with a plus sign on
// every zero; the short way gives the same floats without the two transforms.
void SceneObject::Translate(Vec3 offset) {
  if (parent_ && parent_->IsPlainRoot()) {
    // Adding +0 turns -0 into +0, as the matrix way does; -0 plus an offset of -0 would otherwise
    // stay -0.
    const Vec3 moved = localPosition_ + Vec3(0) + offset;
    if (IsFinite(localPosition_) && IsFinite(moved)) return SetLocalPosition(moved);
  }
  SetPosition(position() + offset);
}

void SceneObject::LookAlong(Vec3 direction, Vec3 up) {
  if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Undoes localMatrix() from the outside in: parent, move, turn, scale. With move 1, scale 2, no
  // turn and no parent, world x = 5 becomes 4, then 2.
  const Vec3 fromPivot =
      (parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - (localPosition_ + offset_.move);
  return Divide(glm::conjugate(localRotation_ * offset_.turn) * fromPivot, localScale_ * offset_.scale,
                Vec3(0));
}

bool SceneObject::IsPlainRoot() const {
  const PoseOffset none;
  return !parent_ && (BitsApart(localPosition_, none.move) | BitsApart(localRotation_, none.turn) |
                      BitsApart(localScale_, none.scale) | BitsApart(offset_.move, none.move) |
                      BitsApart(offset_.turn, none.turn) | BitsApart(offset_.scale, none.scale)) == 0;
}

// Most reads find the whole branch up to date, which a loop tells more cheaply than the recursion.
void SceneObject::UpdateWorldMatrix() const {
  for (const SceneObject* object = this; !object->moved_; object = object->parent_) {
    if (!object->parent_) return;
    if (object->parentStamp_ != object->parent_->stamp_) break;
  }
  RebuildWorldMatrix();
}

// Something on the way up changed, so the parent comes first.
void SceneObject::RebuildWorldMatrix() const {
  if (parent_) {
    // This may rebuild the parent and advance its stamp, so the stamp is read afterwards.
    const Mat4& above = parent_->worldMatrix();
    if (!moved_ && parentStamp_ == parent_->stamp_) return;
    worldMatrix_ = above * localMatrix();
    parentStamp_ = parent_->stamp_;
  } else {
    worldMatrix_ = localMatrix();
  }
  moved_ = false;
  // Tells the children: after a root goes from stamp 4 to 5, a child that stored 4 rebuilds on its
  // next read and advances its own stamp for those below it.
  ++stamp_;
}

}  // namespace Engine
