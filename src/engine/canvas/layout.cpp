/*
 * Arranges children in stacks and grids, and fits groups and texts to their content. Components
 * enrol with the canvas system while enabled, and UpdateLayout tells whether it changed or redid
 * anything. A group arranges again only when it was invalidated or its settings differ from those
 * last used. Arranging measures the children, lets Accommodate resize the group and find the
 * content's box, and then places the children in that box.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"

inline namespace Engine {
namespace {

constexpr std::array kAxes{Axis::Horizontal, Axis::Vertical};
// In canvas units: what rounding may add to a sum of sizes.
constexpr float kTolerance = 0.01f;

const LayoutElement* ElementOf(const SceneObject& child) {
  const auto* element = child.Get<LayoutElement>();
  return element && element->enabled() ? element : nullptr;
}

bool IgnoresLayout(const SceneObject& child) { return ElementOf(child) && ElementOf(child)->ignoreLayout; }

// A child that stretched with a group which in turn fits its children would grow without end.
void StopStretching(RectTransform& child, Axis axis) {
  const int i = IndexOf(axis);
  Vec2 anchorMax = child.anchorMax();
  if (anchorMax[i] == child.anchorMin()[i]) return;
  // Read before the anchors close up, because the size of a stretched child depends on them; it is
  // put back afterwards.
  const float size = child.size()[i];
  anchorMax[i] = child.anchorMin()[i];
  child.SetAnchors(child.anchorMin(), anchorMax);
  child.SetSize(axis, size);
}

}  // namespace

void LayoutComponent::OnEnable() { WorldState<CanvasSystem>().layoutComponents.Add(*this, place_); }
void LayoutComponent::OnDisable() { WorldState<CanvasSystem>().layoutComponents.Remove(place_); }

void LayoutComponent::FitSize(Axis axis, float size) {
  RectTransform& rect = RectOf(object());
  if (rect.size()[IndexOf(axis)] == size) return;
  const LayoutGroup* group = ParentGroup();
  // Where the parent group sets this object's size, the group wins. Otherwise the two would keep
  // overwriting each other's size.
  if (!group || IgnoresLayout(object()) || !group->Sizes(object(), axis)) rect.SetSize(axis, size);
}

LayoutGroup* LayoutComponent::ParentGroup() const {
  LayoutGroup* group = object().parent() ? object().parent()->Get<LayoutGroup>() : nullptr;
  return group && group->enabled() ? group : nullptr;
}

void LayoutGroup::OnAttached() { RectOf(object()).layoutGroup_ = this; }

void LayoutGroup::OnEnable() {
  LayoutComponent::OnEnable();
  // Children may have changed while the group was off, and its settings alone would not show that.
  Invalidate();
}

bool LayoutGroup::UpdateLayout() {
  const std::array<float, 8> common{padding.left, padding.right, padding.top,     padding.bottom,
                                    alignment.x,  alignment.y,   float(fitWidth), float(fitHeight)};
  if (valid_ && common == arrangedWith_ && settings() == arrangedSettings_) return false;

  Arrange(CollectChildren());
  arrangedWith_ = common;
  arrangedSettings_ = settings();
  // Set last, so that an invalidation caused by the arranging itself does not lead to another
  // round.
  valid_ = true;
  return true;
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() {
  std::vector<RectTransform*> children;
  for (SceneObject* child : object().children()) {
    auto* rect = child->Get<RectTransform>();
    if (!rect || !child->activeSelf() || IgnoresLayout(*child)) continue;
    for (const Axis axis : kAxes) {
      // Done only along axes on which the group takes its size from its children.
      if (Fits(axis)) StopStretching(*rect, axis);
    }
    children.push_back(rect);
  }
  return children;
}

Rect LayoutGroup::Room() const {
  const Rect rect = RectOf(object()).rect();
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

// Resizing comes before Room is read, since the room follows from the new size. If a parent group
// keeps the size as it is, the content may not fit. With a room of 100 and an alignment of 0.5,
// content of 60 starts 20 in, while content of 140 starts at -20 and sticks out on both sides.
Rect LayoutGroup::Accommodate(Vec2 content) {
  if (fitWidth) FitSize(Axis::Horizontal, content.x + padding.left + padding.right);
  if (fitHeight) FitSize(Axis::Vertical, content.y + padding.top + padding.bottom);

  const Rect room = Room();
  const Vec2 corner = room.min + (room.size() - content) * alignment;
  Rect box{corner, corner + content};
  overflows_ = !RectOf(object()).rect().Grown(kTolerance).Encloses(box);
  return box;
}

void LayoutGroup::Place(RectTransform& child, Vec2 bottomLeft) {
  // The pivot's place less the anchor's: a child 40 wide with its pivot at 0.5 and its left edge
  // at 100 has its pivot at 120, so with the anchor at 50 the position is 70.
  const Vec2 position = bottomLeft + child.size() * child.pivot() - child.AnchorPoint();
  // Compared with the last position given by layout, not with the current one, so a child that
  // something else has moved is left there until its place in the layout changes.
  if (std::exchange(child.laidOutAt_, position) != position) child.SetAnchoredPosition(position);
}

bool StackLayout::Sizes(const SceneObject& child, Axis along) const {
  // Along the stack only children with a share are sized by it; across, either all of them or
  // none.
  return along == axis ? ShareOf(child) > 0 : stretchAcross;
}

LayoutGroup::Settings StackLayout::settings() const {
  return {float(IndexOf(axis)), spacing, float(stretchAcross), float(shareEqually)};
}

float StackLayout::ShareOf(const SceneObject& child) const {
  // A group that shrinks around its children has no spare room to hand out.
  if (Fits(axis)) return 0;
  if (shareEqually) return 1;
  return ElementOf(child) ? std::max(ElementOf(child)->flexible, 0.0f) : 0;
}

void StackLayout::Arrange(std::span<RectTransform* const> children) {
  const int along = IndexOf(axis);
  const int across = 1 - along;

  Vec2 content;
  float shares = 0;
  if (!children.empty()) content[along] = spacing * float(children.size() - 1);
  for (const RectTransform* child : children) {
    const float share = ShareOf(child->object());
    shares += share;
    // A child with a share adds nothing here, as its size will come out of the spare room.
    if (share == 0) content[along] += child->size()[along];
    content[across] = std::max(content[across], child->size()[across]);
  }
  // In a room of 300 with spacing 10, a fixed child of 80 and two gaps take 100. The spare 200
  // goes to children with shares 1 and 3 as 50 and 150.
  const float spare = shares > 0 ? std::max(Room().size()[along] - content[along], 0.0f) : 0;
  content[along] += spare;
  if (stretchAcross && !Fits(kAxes[across])) content[across] = Room().size()[across];

  const Rect box = Accommodate(content);
  float used = 0;
  for (RectTransform* child : children) {
    if (const float share = ShareOf(child->object()); share > 0) child->SetSize(axis, spare * share / shares);
    // The room is read again here because Accommodate may have resized the group around its widest
    // child.
    if (stretchAcross) child->SetSize(kAxes[across], Room().size()[across]);

    const Vec2 size = child->size();
    Vec2 corner = box.min + (box.size() - size) * alignment;
    // Rows run down from the top edge, as y points upwards; columns run from the left.
    corner[along] = axis == Axis::Horizontal ? box.min.x + used : box.max.y - used - size.y;
    Place(*child, corner);
    used += size[along] + spacing;
  }
}

LayoutGroup::Settings GridLayout::settings() const {
  return {cellSize.x, cellSize.y, spacing.x, spacing.y, float(columns), float(centerLastRow)};
}

void GridLayout::Arrange(std::span<RectTransform* const> children) {
  const int count = static_cast<int>(children.size());
  const Vec2 pitch = cellSize + spacing;
  // One spacing is added because n columns have only n - 1 gaps: a room of 320 with cells of 100
  // and spacing 10 gives 330 / 110 = 3. The tolerance saves a column that rounding would lose, and
  // the lower bound on the pitch prevents a division by zero.
  const float fitting = (Room().width() + spacing.x + kTolerance) / std::max(pitch.x, 1.0f);
  const int perRow = columns > 0 ? columns : static_cast<int>(std::clamp(fitting, 1.0f, 1e6f));
  const int rows = (count + perRow - 1) / perRow;

  // A short list starts where a full row would, unless it is to be centred or the group shrinks around it.
  const int blockColumns = centerLastRow || fitWidth ? std::min(perRow, count) : perRow;
  // With no children the spacing alone would make the size negative, hence the maximum.
  const Rect box = Accommodate(glm::max(Vec2(blockColumns, rows) * pitch - spacing, 0.0f));
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // Seven cells in rows of three leave one in the last row and two places vacant, which moves
    // that cell one column to the right.
    const int vacant = centerLastRow && row == rows - 1 ? blockColumns - (count - row * perRow) : 0;
    const float column = float(i % perRow) + float(vacant) / 2;
    for (const Axis axis : kAxes) children[i]->SetSize(axis, cellSize[IndexOf(axis)]);
    Place(*children[i], {box.min.x + column * pitch.x, box.max.y - float(row) * pitch.y - cellSize.y});
  }
}

void LayoutElement::OnDisable() {
  LayoutComponent::OnDisable();
  // A disabled element counts as absent, which is what these values stand for. Enabling it again
  // with other values is then noticed as a change.
  reportedIgnoreLayout_ = false;
  reportedFlexible_ = 0;
  if (LayoutGroup* group = ParentGroup()) group->Invalidate();
}

bool LayoutElement::UpdateLayout() {
  if (ignoreLayout == reportedIgnoreLayout_ && flexible == reportedFlexible_) return false;
  reportedIgnoreLayout_ = ignoreLayout;
  reportedFlexible_ = flexible;
  if (LayoutGroup* group = ParentGroup()) group->Invalidate();
  return true;
}

bool TextFitter::UpdateLayout() {
  const auto* text = object().Get<Text>();
  if (!text) return false;
  const Vec2 before = text->rectTransform().size();
  if (fitWidth) FitSize(Axis::Horizontal, text->PreferredSize().x);
  if (fitHeight) {
    // At its own width it needs no second layout.
    const float width = text->rectTransform().width();
    const bool unwrapped = fitWidth && width >= text->PreferredSize().x;
    FitSize(Axis::Vertical, (unwrapped ? text->PreferredSize() : text->PreferredSize(width)).y);
  }
  return text->rectTransform().size() != before;
}

}  // namespace Engine
