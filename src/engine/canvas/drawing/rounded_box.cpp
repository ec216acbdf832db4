#include "engine/canvas/drawing/rounded_box.h"

inline namespace Engine {
namespace {

// A quarter circle of n segments strays 0.31 r / n^2 from the true one; this keeps that below 0.15 pixels.
constexpr float kSegmentsPerRootOfRadius = 1.45f;

}  // namespace

Rect SnappedToPixels(const Affine& toScreen, const Rect& rect) {
  const Rect exact{toScreen(rect.min), toScreen(rect.max)};
  const Vec2 corner = glm::floor(exact.min + 0.5f);
  // A hairline stays.
  const Vec2 least = glm::step(0.25f, exact.size());
  return {corner, glm::max(glm::floor(exact.max + 0.5f), corner + least)};
}

RoundedBox::RoundedBox(CanvasPainter& painter, const Rect& rect, float radius, float reach)
    : painter_(painter) {
  const Affine& toScreen = painter.toScreen();
  const Vec2 scale = toScreen.scale();
  // A disc has no straight edge to gain by it, and would only go out of round.
  const bool isDisc =
      2 * radius >= std::max(rect.width(), rect.height()) && std::abs(rect.width() - rect.height()) < 1;
  snapped_ = toScreen.upright() && !isDisc;
  if (snapped_) {
    const Rect box = SnappedToPixels(toScreen, rect);
    frame_.origin = box.center();
    half_ = box.size() * 0.5f;
  } else {
    frame_ = {toScreen.x / scale.x, toScreen.y / scale.y, toScreen(rect.center())};
    half_ = rect.size() * scale * 0.5f;
  }
  radius_ = std::max(std::min({radius * std::min(scale.x, scale.y), half_.x, half_.y}), 0.0f);

  if (!(radius_ + reach >= kFringe)) {
    arc_[0] = {1, 1};
    return;
  }
  const float segments =
      std::min(std::ceil(kSegmentsPerRootOfRadius * std::sqrt(radius_ + reach)), kMaxCornerPoints - 1.0f);
  cornerPoints_ = static_cast<std::uint32_t>(segments) + 1;
  const float angle = kPi / 2 / segments;
  const Affine turn{{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}};
  arc_[0] = {1, 0};
  for (std::uint32_t i = 1; i + 1 < cornerPoints_; ++i) arc_[i] = turn(arc_[i - 1]);
  arc_[cornerPoints_ - 1] = {0, 1};
}

std::uint32_t RoundedBox::Band(std::uint32_t from, std::uint32_t to) const {
  const std::uint32_t count = 4 * cornerPoints_;
  for (std::uint32_t i = 0, before = count - 1; i < count; before = i++) {
    painter_.AddQuad(from + before, from + i, to + i, to + before);
  }
  return to;
}

// In level strips, which software rasterisers take much faster than the long slivers of a fan.
void RoundedBox::Fill(std::uint32_t contour) const {
  const std::uint32_t side = 2 * cornerPoints_;
  for (const std::uint32_t first : {contour, contour + side}) {
    const std::uint32_t last = first + side - 1;
    for (std::uint32_t i = 0; i + 1 < cornerPoints_; ++i) {
      painter_.AddQuad(first + i, first + i + 1, last - i - 1, last - i);
    }
  }
  painter_.AddQuad(contour, contour + side - 1, contour + side, contour + 2 * side - 1);
}

}  // namespace Engine
