/*
 * Builds the drop-down's list out of two templates when the control is tapped, and destroys it on
 * a choice or a tap beside it. Everything the list needs hangs from the one overlay object, so
 * closing is a single Destroy. Rows are made first, because their summed height decides on which
 * side of the control the list goes and how tall it is.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"

inline namespace Engine {
namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kBeyondAnyScreen = 1e5f;

// Stretches a rectangle along the top or the bottom edge of its parent, from where it reaches up or down.
void HangFrom(RectTransform& rect, float edge, Vec2 pivot, float height) {
  rect.SetAnchors({0, edge}, {1, edge});
  rect.SetPivot(pivot);
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  // The comparison follows the clamping: asking for 9 when the last of three options is already
  // chosen raises nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // With three options, 7 becomes 2 and -1 becomes 0. With none, the inner minimum is at most -1
  // and the outer maximum lifts it to 0, an index that ShowCaption must check before using.
  value_ = std::max(std::min(value, static_cast<int>(options.size()) - 1), 0);
  ShowCaption();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!isOpen() && listTemplate && itemTemplate && !options.empty()) Open();
}

void Dropdown::ShowCaption() {
  if (caption && value_ < std::ssize(options)) caption->text = options[value_];
}

void Dropdown::Open() {
  // It has the control's rectangle, and a hit area that catches every tap beside the list.
  overlay_ = object().AddChild("Dropdown List");
  RectOf(*overlay_).SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
  RectOf(*overlay_).SetSizeDelta({0, 0});
  overlay_->Add<LayoutElement>().ignoreLayout = true;
  overlay_->Add<Canvas>(kListSortingOrder).overrideSorting = true;
  overlay_->Add<Graphic>().raycastMargin = Insets::All(kBeyondAnyScreen);
  overlay_->Add<Button>().onClick.Subscribe(*this, &Dropdown::Close);

  SceneObject& list = listTemplate->Instantiate(overlay_);
  SceneObject& rows = list.AddChild("Rows");
  rows.Add<StackLayout>(Axis::Vertical).stretchAcross = true;
  const float height = AddRows(rows);
  HangFrom(RectOf(rows), 1, Anchor::kTop, height);
  list.Add<ScrollView>().content = RectOf(rows);
  PlaceList(RectOf(list), height);
}

void Dropdown::Close() {
  if (overlay_) overlay_->Destroy();
  overlay_ = nullptr;
}

float Dropdown::AddRows(SceneObject& rows) {
  float height = 0;
  for (int i = 0; i < std::ssize(options); ++i) {
    SceneObject& row = itemTemplate->Instantiate(&rows);
    height += RectOf(row).height();
    if (auto* label = row.GetInChildren<Text>()) label->text = options[i];
    if (SceneObject* check = row.Find("Check")) check->SetActive(i == value_);
    // A plain graphic is a hit area, so a tap on the row reaches the row's button instead of the
    // overlay's closing one.
    row.Add<Graphic>();
    row.Add<Button>().onClick.Subscribe(*this, [this, i] {
      // overlay_ is null again before any handler of onValueChanged runs.
      Close();
      SetValue(i);
    });
  }
  return height;
}

void Dropdown::PlaceList(RectTransform& list, float height) {
  const Rect control = RectOf(object()).rect();
  // The screen is brought into the control's own space, so that the distances compare with row
  // heights even when the canvas is scaled.
  const Rect screen = Affine::Of(object().worldMatrix()).Inverse().BoundsOf(WholeScreen());
  const float below = control.min.y - screen.min.y;
  const float above = screen.max.y - control.max.y;
  // Downwards is preferred. A list of 300 with 200 below and 400 above opens upwards; with only
  // 150 above it opens downwards, cut to 200, and scrolls.
  if (below >= height || below >= above) {
    HangFrom(list, 0, Anchor::kTop, std::min(height, below));
  } else {
    HangFrom(list, 1, Anchor::kBottom, std::min(height, above));
  }
}

}  // namespace Engine
