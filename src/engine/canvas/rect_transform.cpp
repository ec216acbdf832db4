/*
 * Turns anchors, pivot and size delta into an actual size and a local position. The setters store
 * their value and go through Refresh() or SetAnchoredPosition(), which derive the rest. A change
 * of size or shape travels down to child rectangles at once, while layout groups are only marked
 * for a later pass.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/layout.h"
#include "engine/core/scene_object.h"
#include "engine/math/affine.h"

inline namespace Engine {

Vec2 RectTransform::anchoredPosition() const {
  return rootSize_ ? anchored_ : anchored_ + (Vec2(object().localPosition()) - placedAt_);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (1.0f - pivot_); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  const bool changed = min != anchorMin_ || max != anchorMax_;
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh(changed);
}

void RectTransform::SetPivot(Vec2 pivot) { Refresh(std::exchange(pivot_, pivot) != pivot); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchored_ = position;
  if (rootSize_) return;
  placedAt_ = AnchorPoint() + position;
  const Vec3 local = object().localPosition();
  if (Vec2(local) != placedAt_) object().SetLocalPosition({placedAt_, local.z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) Refresh();
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  // The size goes first, since the next line reads the new delta. Offsets of 10 and -10 with a
  // pivot of 0.5 give a delta of -20 and a position of 10 - 10 = 0.
  SetSizeDelta(offsetMax - offsetMin);
  SetAnchoredPosition(offsetMin + sizeDelta_ * pivot_);
}

void RectTransform::SetSize(Axis axis, float size) {
  const int i = IndexOf(axis);
  Vec2 sizeDelta = sizeDelta_;
  // Under a parent 400 wide, with anchors at 0 and 1, a size of 300 gives a delta of -100.
  sizeDelta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sizeDelta);
}

Rect RectTransform::ScreenRect() const { return Affine::Of(object().worldMatrix()).BoundsOf(rect()); }

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
  const Affine toScreen = Affine::Of(object().worldMatrix());
  return !toScreen.collapsed() && rect().Contains(toScreen.Inverse()(point));
}

void RectTransform::OnAttached() { Refresh(true); }

void RectTransform::OnParentChanged(bool keptWorldPose) {
  laidOutAt_.reset();
  // With the pose kept, the local position stands and the anchored one is derived from it;
  // otherwise Refresh() moves the object to suit the new parent.
  if (keptWorldPose && !rootSize_) SetAnchoredPosition(Vec2(object().localPosition()) - AnchorPoint());
  Refresh();
}

RectTransform* RectTransform::Parent() const {
  return object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = Parent();
  return parent ? parent->rect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::SetRootSize(std::optional<Vec2> size) {
  if (size == rootSize_) return;
  // Read before the switch, because a root ignores the local position and others do not.
  const Vec2 position = anchoredPosition();
  rootSize_ = size;
  SetAnchoredPosition(position);
  Refresh();
}

void RectTransform::Refresh(bool reshaped) {
  SetAnchoredPosition(anchoredPosition());
  const Vec2 size = rootSize_.value_or(ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_);
  // Ends the walk where the size holds. A new pivot shifts rect() without resizing it, so
  // SetPivot() has to force the rest through `reshaped`.
  if (std::exchange(size_, size) == size && !reshaped) return;

  if (layoutGroup_) layoutGroup_->Invalidate();
  if (RectTransform* parent = Parent(); parent && parent->layoutGroup_) parent->layoutGroup_->Invalidate();
  for (SceneObject* child : object().children()) {
    if (auto* rect = child->Get<RectTransform>()) rect->Refresh();
  }
}

RectTransform& RectOf(SceneObject& object) { return object.GetOrAdd<RectTransform>(); }

}  // namespace Engine
