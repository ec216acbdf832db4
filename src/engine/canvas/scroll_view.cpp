/*
 * Scrolls a content rectangle along one axis by drag, wheel and glide. All of them work on an
 * offset, 0 at the start and Range() at the end, which is measured from the rectangles and not
 * stored. During a drag OnLateFrame() gathers a speed; afterwards Glide() spends it and springs an
 * overshoot back. Offset(), SetOffset() and Range() need `content`, so callers check it first.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/core/time.h"

inline namespace Engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 14;
constexpr float kVelocityMemory = 25;

constexpr float kRestingSpeed = 8;  // canvas units a second
constexpr float kRestingOvershoot = 0.25f;
constexpr float kWheelStep = 160;
constexpr float kStretch = 0.5f;

// How far the content follows a finger that has pulled it past its end: ever less, and never out of the view.
float Stretched(float pull, float viewLength) {
  // In a view of 400, a pull of 100 shows as 50 / 1.125, about 44, and one of 400 as 200 / 1.5,
  // about 133. The lower bound of 1 avoids dividing by a view of no length.
  return pull * kStretch / (1 + std::abs(pull) * kStretch / std::max(viewLength, 1.0f));
}

}  // namespace

Vec2 ScrollView::normalizedPosition() const {
  const float progress = content && Range() > 0 ? Offset() / Range() : 0;
  return axis == Axis::Vertical ? Vec2(0, 1 - progress) : Vec2(progress, 1);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  // Range() depends on sizes that a pending layout may still change.
  Canvas::ForceUpdateLayout();
  StopMovement();
  SetOffset(Range() * Clamp01(axis == Axis::Vertical ? 1 - position.y : position.x));
}

void ScrollView::StopMovement() { velocity_ = 0; }

void ScrollView::OnDragPrepare(const PointerEvent&) { StopMovement(); }

void ScrollView::OnDragBegin(const PointerEvent& event) {
  if (content) drag_ = Drag{event.pointerId, Offset(), Offset()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content || !drag_ || drag_->pointerId != event.pointerId) return;
  const Vec2 travel = object().ToLocal({event.position, 0}) - object().ToLocal({event.pressPosition, 0});
  // Measured from where the drag began, not from the last event, so neither rounding nor the
  // stretch builds up.
  const float wanted = drag_->startOffset + glm::dot(travel, Direction());
  const float within = std::clamp(wanted, 0.0f, Range());
  SetOffset(within + Stretched(wanted - within, ViewRect().size()[IndexOf(axis)]));
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (drag_ && drag_->pointerId == event.pointerId) drag_.reset();
}

void ScrollView::OnWheel(float notches) {
  if (!content || drag_) return;
  StopMovement();
  SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.0f, Range()));
}

void ScrollView::OnAttached() {
  object().GetOrAdd<RectMask>();
  object().Add<Graphic>();
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (!drag_) return Glide(seconds);

  const float speed = (Offset() - std::exchange(drag_->lastOffset, Offset())) / seconds;
  // A finger that rests before it lifts feeds in speeds of 0. At 60 frames a second about 66% of
  // the old speed survives a frame, and an eighth survives five, so the content hardly glides on.
  velocity_ = Lerp(speed, velocity_, std::exp(-kVelocityMemory * seconds));
}

void ScrollView::OnDisable() {
  drag_.reset();
  StopMovement();
}

void ScrollView::Glide(float seconds) {
  if (velocity_ != 0) {
    SetOffset(Offset() + velocity_ * seconds);
    velocity_ *= std::exp(-(Overshoot() == 0 ? kFriction : kFrictionPastEnd) * seconds);
    if (std::abs(velocity_) < kRestingSpeed) StopMovement();
  }
  if (Overshoot() == 0) return;

  // The content may only seem too short because it has just been filled.
  Canvas::ForceUpdateLayout();
  // Measured again, since the layout may have lengthened the content and removed the overshoot.
  const float overshoot = Overshoot();
  const float left = std::abs(overshoot) > kRestingOvershoot ? overshoot * std::exp(-kSpring * seconds) : 0;
  SetOffset(Offset() - overshoot + left);
}

// A row of 300 in a view of 400 with its pivot at 0.5 has offset 0 when its left edge is 50 inside
// the view.
float ScrollView::Offset() const {
  const Rect view = ViewRect();
  const Rect shown = ContentRect();
  if (axis == Axis::Vertical) return shown.max.y - view.max.y;
  // A row that is too short to scroll rests where its pivot says.
  return view.min.x + std::max(view.width() - shown.width(), 0.0f) * content->pivot().x - shown.min.x;
}

void ScrollView::SetOffset(float offset) {
  content->SetAnchoredPosition(content->anchoredPosition() + Direction() * (offset - Offset()));
}

float ScrollView::Range() const {
  return std::max((ContentRect().size() - ViewRect().size())[IndexOf(axis)], 0.0f);
}

float ScrollView::Overshoot() const {
  // For content 100000 long, anything up to 0.1 counts as no overshoot; otherwise Glide() could
  // force a layout in frame after frame.
  const float overshoot = Offset() - std::clamp(Offset(), 0.0f, Range());
  // Far down a long list a float cannot hit the end exactly.
  return std::abs(overshoot) > 1e-6f * ContentRect().size()[IndexOf(axis)] ? overshoot : 0;
}

Rect ScrollView::ContentRect() const {
  // Gives the box in the space of the content's parent, which matches ViewRect() when that parent
  // is this object. Rotation is not considered.
  const Vec2 position = content->object().localPosition();
  const Vec2 scale = content->object().localScale();
  return {position + content->rect().min * scale, position + content->rect().max * scale};
}

Rect ScrollView::ViewRect() const { return RectOf(object()).rect(); }

}  // namespace Engine
