// The pieces that every screen is built from. Each is a new last child of `parent`, and covers it until it is
// placed, unless it says otherwise.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ui/motion.h"
#include "content/ui/theme.h"
#include "content/ui/widget.h"
#include "foundation/widgets/ui_deck.h"
#include "foundation/widgets/ui_radio_button_group.h"
#include "foundation/widgets/ui_state_button.h"

namespace Content {

using Ostrel::Utils::UIRadioButtonGroup;
using Ostrel::Utils::UIStateButton;
using Ostrel::Utils::UI::UIDeck;

// Makes `root` a canvas that spans the screen: 1080 by 1920 units, and more in one direction on other shapes.
Widget<Canvas> ScreenCanvas(SceneObject& root, int sortingOrder);

// Pictures and text

Widget<Shape> Panel(SceneObject& parent, std::string name, const ShapeStyle& style = Theme::Card());
// `art` is a path below data/Art, such as "Icons/Ui/Lock"; empty for a picture that code will choose.
Widget<Image> Picture(SceneObject& parent, std::string name, std::string_view art = {});
Widget<Image> Solid(SceneObject& parent, std::string name, Color color);
// A soft light in `color`.
Widget<Image> Glow(SceneObject& parent, std::string name, Color color);
// Slowly turning rays, for behind a prize. Place it with Centered or Around.
Widget<Image> Sunburst(SceneObject& parent, std::string name, Color color);
// Centred; it wraps, and shrinks as far as the smallest text to stay within its rectangle.
Widget<Text> Label(SceneObject& parent, std::string name, std::string text = {},
                   const Theme::TextStyle& style = Theme::kLabel);
// As wide as its text, which never wraps, and a line and a half high: for a row to place.
Widget<Text> InlineLabel(SceneObject& row, std::string name, std::string text,
                         const Theme::TextStyle& style = Theme::kLabel);

// A section's heading between two rules, 72 high.
Widget<Text> SectionTitle(SceneObject& parent, std::string name, std::string text);

// An icon and a text side by side, centred together however long the text is.
struct IconText {
  Node row;
  Widget<Image> icon;
  Widget<Text> text;
};
IconText IconWithText(SceneObject& parent, std::string name, std::string_view art, std::string text = {},
                      const Theme::TextStyle& style = Theme::kLabel);

// A small coloured lozenge with a text in it.
struct BadgeParts {
  Widget<Shape> badge;
  Widget<Text> text;
};
BadgeParts Badge(SceneObject& parent, std::string name, std::string text, Color color);

// The red, pulsing mark that something waits here, on the parent's top right corner. It starts hidden.
Node NotificationDot(SceneObject& parent, std::string name = "Dot");

// A track with a fill whose `fillAmount` says how full it is.
struct BarParts {
  Widget<Shape> track;
  Widget<Image> fill;
};
BarParts Bar(SceneObject& parent, std::string name, Color color);

// Buttons. None plays a sound by itself. What should move with a press goes under the button's `content`.

// A raised button of Theme::kButtonSize with all five looks. Its label is the button's, so SetLabel changes
// it.
Widget<UIStateButton> TextButton(SceneObject& parent, std::string name, std::string label,
                                 Color color = Theme::kAmber);
// The same without a label, to be filled with a price or the like.
Widget<UIStateButton> BlankButton(SceneObject& parent, std::string name, Color color = Theme::kAmber);
// The same with an icon on its left and a label beside it.
Widget<UIStateButton> IconTextButton(SceneObject& parent, std::string name, std::string_view art,
                                     std::string label, Color color = Theme::kAmber);
// A square one of Theme::kTapSize.
Widget<UIStateButton> IconButton(SceneObject& parent, std::string name, std::string_view art,
                                 Color color = Theme::kSlate);
// A button with no looks of its own, for cards and icons: its content dips while it is pressed.
Widget<UIStateButton> TapArea(SceneObject& parent, std::string name);
// The same on an existing object, such as a template's root.
Widget<UIStateButton> MakeTappable(SceneObject& object);
// A row of equal tabs on a dark track, for Tab to fill.
Widget<UIRadioButtonGroup> TabBar(SceneObject& parent, std::string name);
Widget<UIStateButton> Tab(Widget<UIRadioButtonGroup> bar, std::string name, std::string label);
// A checkable button: a box with a tick on the left, and its label beside it.
Widget<UIStateButton> CheckBox(SceneObject& parent, std::string name, std::string label);
// A checkable button: a knob that slides along a track while its animator's bool "Checked" is set.
Widget<UIStateButton> Switch(SceneObject& parent, std::string name);
Widget<Dropdown> Selector(SceneObject& parent, std::string name, std::vector<std::string> options);

// Containers

// Add its states with Group, Picture and the rest.
Widget<UIDeck> Deck(SceneObject& parent, std::string name, std::string defaultState = {});

// Give `content` a Column, Row or Grid, with FitHeight or FitWidth.
struct ScrollParts {
  Widget<ScrollView> view;
  Node content;
};
ScrollParts ScrollList(SceneObject& parent, std::string name, Axis axis = Axis::Vertical);

// Darkens the screen and takes the taps that miss what lies on it.
Widget<Button> Scrim(SceneObject& parent, std::string name = "Scrim");

// A titled window in the middle of a scrim, which pops up on real time.
struct PopupFrame {
  Widget<Button> scrim;
  Widget<Shape> window;
  Widget<Text> title;
  Widget<UIStateButton> closeButton;
  Node body;  // the window below its title, less the margins

  // Binds the close button and a tap outside. Until then the close button is hidden.
  void OnClose(Tracked& owner, const std::function<void()>& close) const;
  // Makes the body a column of full-width children, and the window as high as they are.
  void FitToBody(float spacing) const;
};
PopupFrame FramedPopup(SceneObject& root, std::string title, Vec2 size);

}  // namespace Content
