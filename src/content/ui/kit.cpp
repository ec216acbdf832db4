/*
 * Assembles the canvas, pictures, texts, bars, lists and popups of the screens. Panel, Picture and
 * Label create and style a single child, and the larger pieces are composed from them; the
 * returned handles let the caller place and fill the result. Since later children are drawn over
 * earlier ones, the order of creation matters. A popup comes back with no close handler and a
 * fixed size, which OnClose and FitToBody change if the caller wants it.
 */
#include "content/ui/kit.h"

namespace Content {

using namespace Theme;

Widget<Canvas> ScreenCanvas(SceneObject& root, int sortingOrder) {
  root.layer = Layers::kUI;
  const Widget canvas(root.Add<Canvas>(sortingOrder));
  canvas.Add<CanvasScaler>();
  canvas.Add<GraphicRaycaster>();
  return canvas;
}

Widget<Shape> Panel(SceneObject& parent, std::string name, const ShapeStyle& style) {
  return Child<Shape>(parent, std::move(name), style);
}

Widget<Image> Picture(SceneObject& parent, std::string name, std::string_view art) {
  // Without art the image gets a null sprite, to be set later or, as in Solid, never.
  return Child<Image>(parent, std::move(name), art.empty() ? nullptr : Sprite::Load(art));
}

Widget<Image> Solid(SceneObject& parent, std::string name, Color color) {
  const auto image = Picture(parent, std::move(name)).Tinted(color);
  image->solid = true;
  return image;
}

Widget<Image> Glow(SceneObject& parent, std::string name, Color color) {
  const auto glow = Picture(parent, std::move(name), "Effects/Glow").Tinted(color);
  glow->fit = Image::Fit::Stretch;
  glow->material = ImageMaterial::Additive;
  return glow;
}

Widget<Image> Sunburst(SceneObject& parent, std::string name, Color color) {
  const auto rays = Picture(parent, std::move(name), "Effects/Rays").Tinted(color);
  rays->material = ImageMaterial::Additive;
  Motion::Spin(rays);
  return rays;
}

Widget<Text> Label(SceneObject& parent, std::string name, std::string text, const TextStyle& style) {
  const auto label = Child<Text>(parent, std::move(name), std::move(text), style.size).Tinted(style.color);
  label->minFontSize = kSmallestText;
  label->bold = style.bold;
  label->outlineWidth = style.outline;
  label->outlineColor = kInk;
  return label;
}

namespace {

constexpr float kTitleHeight = 124;
// The header starts 12 down and is 124 - 12 = 112 high, so it ends at 124; the body starts one gap
// below that.
constexpr Insets kBodyInsets{kMargin, kMargin, kTitleHeight + kGap, kMargin};

}  // namespace

Widget<Text> InlineLabel(SceneObject& row, std::string name, std::string text, const TextStyle& style) {
  // The width of 0 is a placeholder for the fitter, while the height stays fixed: 60 for a text of
  // size 40.
  const auto label = Label(row, std::move(name), std::move(text), style).Size(0, style.size * 1.5f);
  label->wrap = false;
  // Undoes the floor that Label set: here the rectangle follows the text, so the text has nothing
  // to shrink for.
  label->minFontSize = 0;
  auto& fitter = label.Add<TextFitter>();
  fitter.fitWidth = true;
  fitter.fitHeight = false;
  return label;
}

Widget<Text> SectionTitle(SceneObject& parent, std::string name, std::string text) {
  const Node row = Group(parent, std::move(name)).Top(72).Row(kMargin);
  // Both rules start at no width and flex, so they share equally what the title leaves and keep it
  // centred.
  const auto addRule = [&] { Panel(row, "Rule", Flat(kEdge.WithAlpha(0.55f), 2)).Size(0, 4).Flexible(); };
  addRule();
  const auto title = InlineLabel(row, "Text", std::move(text), kHeading);
  addRule();
  return title;
}

IconText IconWithText(SceneObject& parent, std::string name, std::string_view art, std::string text,
                      const TextStyle& style) {
  // For a text of size 40 the gap is 10 and the icon 60 square, the same height as the InlineLabel
  // beside it.
  const Node row = Group(parent, std::move(name)).Row(style.size * 0.25f);
  const auto icon = Picture(row, "Icon", art).Size(style.size * 1.5f, style.size * 1.5f);
  return {row, icon, InlineLabel(row, "Text", std::move(text), style)};
}

BadgeParts Badge(SceneObject& parent, std::string name, std::string text, Color color) {
  const auto badge = Panel(parent, std::move(name), Glossy(color, 100));
  return {badge, Label(badge, "Text", std::move(text), kSmall).Fill(Insets::Sides(8, 0))};
}

Node NotificationDot(SceneObject& parent, std::string name) {
  ShapeStyle style = Glossy(kRed, 100);
  style.borderTop = kText;
  style.borderBottom = kText;
  // Its centre lies 12 inside the corner and its radius is 21, so it sticks out by 9. Ignoring the
  // layout keeps it there when the parent is a row or column.
  const Node dot =
      Group(parent, std::move(name)).Around(Anchor::kTopRight, {-12, -12}, {42, 42}).IgnoreLayout();
  // The pulse runs on the disc, so the returned node can be placed or hidden without disturbing
  // it.
  Motion::Pulse(Panel(dot, "Disc", style));
  return dot.Hidden();
}

BarParts Bar(SceneObject& parent, std::string name, Color color) {
  ShapeStyle trackStyle = Pill();
  trackStyle.top = kInk;
  const auto track = Panel(parent, std::move(name), trackStyle);
  const auto fill = Solid(track, "Fill", color).Fill(6);
  fill->fill = Image::Fill::FromLeft;
  fill->cornerRadius = 100;
  // Created after the fill and spanning the track, so the shine covers the upper 45% however full
  // the bar is.
  Panel(track, "Sheen", Flat(kText.WithAlpha(0.14f), 100)).Span({0, 0.55f}, {1, 1}, {14, 14, 8, 0});
  return {track, fill};
}

Widget<UIDeck> Deck(SceneObject& parent, std::string name, std::string defaultState) {
  const auto deck = Child<UIDeck>(parent, std::move(name));
  deck->defaultState = std::move(defaultState);
  return deck;
}

ScrollParts ScrollList(SceneObject& parent, std::string name, Axis axis) {
  const auto view = Child<ScrollView>(parent, std::move(name));
  const Node content = Group(view, "Content");
  // The content is pinned to the edge where scrolling starts and has no length of its own until
  // the caller fits it to its children.
  view->content = axis == Axis::Vertical ? content.Top(0) : content.Left(0);
  view->axis = axis;
  return {view, content};
}

Widget<Button> Scrim(SceneObject& parent, std::string name) {
  return Widget(Solid(parent, std::move(name), kScrim).BlockTaps().Add<Button>());
}

PopupFrame FramedPopup(SceneObject& root, std::string title, Vec2 size) {
  NodeOf(root).Fill();
  const auto scrim = Scrim(root);
  // The window blocks taps, so one that lands inside it does not reach the scrim and close the
  // popup.
  const auto window = Panel(root, "Window", Window()).Centered(size).BlockTaps();
  Motion::FadeIn(scrim);
  Motion::PopIn(window);

  const auto header = Panel(window, "Header", {.top = Color::Hex(0x3b5aa6), .bottom = kSlate, .radius = 30})
                          .Top(kTitleHeight - 12, 12, 12);
  // The same room is kept on both sides, so the title stays centred and clear of the close button.
  const auto label = Label(header, "Title", std::move(title), kTitle).Fill(Insets::Sides(kTapSize, 4));
  const Node body = Group(window, "Body").Fill(kBodyInsets);
  const auto close = IconButton(window, "Close", "Icons/Ui/Close", kRed)
                         .Around(Anchor::kTopRight, {-44, -44}, Vec2(kTapSize))
                         .Hidden();
  return {scrim, window, label, close, body};
}

void PopupFrame::FitToBody(float spacing) const {
  // The title's parent is the header. It and the close button must leave the layout first, or the
  // window's column would stack them with the body.
  NodeOf(*title.object().parent()).IgnoreLayout();
  closeButton.IgnoreLayout();
  // The column's padding equals the insets the body was placed with, so the body keeps its place
  // below the title.
  window.Column(0, Anchor::kTop, kBodyInsets).StretchChildren().FitHeight();
  // Size replaces the body's Fill: its height now comes from its children, and the window's height
  // from the body, instead of the other way round.
  body.Size(0, 0).Column(spacing, Anchor::kTop).StretchChildren().FitHeight();
}

void PopupFrame::OnClose(Tracked& owner, const std::function<void()>& close) const {
  // FramedPopup hid this button, so it is shown once it has something to do.
  closeButton.OnClick(owner, close).object().SetActive(true);
  scrim.OnClick(owner, close);
}

}  // namespace Content
