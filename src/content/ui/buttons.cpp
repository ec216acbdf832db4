// The kit's buttons and the other things that take a tap.
#include "content/ui/kit.h"
#include "foundation/widgets/ui_button_label.h"

namespace Content {

using namespace Theme;

namespace {

// How far a raised button stands above its base, and sinks when it is pressed.
constexpr float kLip = 10;

// The state objects come first, so that the content is drawn over them.
template <class AddStates>
Widget<UIStateButton> MakeButton(SceneObject& object, float pressDepth, AddStates addStates) {
  // The caller's addStates fills in whichever looks the button has; a state it leaves out stays
  // unset.
  const Widget button(object.Add<UIStateButton>());
  button->isScaleMode = false;
  addStates(*button);
  button->content = Group(button, "Content");
  // Offsets count upwards, so a press depth of 7 becomes -7 and moves the content down.
  button->fContentPressedOffsetY = -pressDepth;
  return button;
}

Node RaisedFace(SceneObject& button, std::string state, Color color, float sunk) {
  const Node face = Group(button, std::move(state));
  ShapeStyle base = Flat(color.Shaded(0.45f), 27);
  base.borderWidth = 3;
  base.borderTop = kInk;
  // The base loses its top by the same amount as the face sinks, so it never shows above a pressed
  // face.
  Panel(face, "Base", base).Fill({.top = sunk});
  // The insets run left, right, top, bottom. At rest the face is 3 from the top and 13 from the
  // bottom; sunk by 7 it is 10 and 6. The sum stays 16, so the face slides without changing
  // height.
  Panel(face, "Face", Glossy(color)).Fill({3, 3, 3 + sunk, 3 + kLip - sunk});
  return face;
}

Widget<Text> AddButtonLabel(Widget<UIStateButton> button, std::string label, const TextStyle& style) {
  // The string is copied here because SetLabel below still needs it.
  const auto text = Label(*button->content, "Label", label, style).Fill(Insets::Sides(16, 4));
  text.Add<Ostrel::Utils::UIButtonLabel>();
  button->SetLabel(std::move(label));
  return text;
}

// The clip paths start at the object that holds the animator, so they must match the child names
// that Switch gives.
AnimatorGraph SwitchGraph() {
  // The knob's free way: a track of 156, less the knob's 68 and a gap of 8 at either end.
  constexpr float kTravel = 72;
  constexpr float kSlide = 0.12f;
  // A clip of no length that holds one end position: the knob at 0 or 72, and the light fully out
  // or fully lit.
  const auto rest = [](float on) {
    return AnimationClip::Once(0)
        .Pose("Track/Knob", Channel::MoveX, Curve::Constant(on * kTravel))
        .Value("Track/Light", SetOpacity, Curve::Constant(on));
  };
  AnimatorGraph graph;
  // "Unset" has no clip and is left without a fade, so a switch that appears already on shows that
  // at once; the slide is kept for later changes.
  graph.State("Unset").State("Off", rest(0)).State("On", rest(1));
  graph.From("Unset", "On", When::True("Checked")).From("Unset", "Off", When::False("Checked"));
  return graph.From("Off", "On", When::True("Checked"), kSlide)
      .From("On", "Off", When::False("Checked"), kSlide);
}

void BuildOptionList(SceneObject& root) { NodeOf(root).Add<Shape>(Card()); }

void BuildOption(SceneObject& root) {
  NodeOf(root).Size(300, kTapSize);
  Panel(root, "Check", Glossy(kBlue, 20)).Fill(8);
  Label(root, "Label").Fill(Insets::Sides(kGap, 0));
}

}  // namespace

Widget<UIStateButton> BlankButton(SceneObject& parent, std::string name, Color color) {
  const Node node = Group(parent, std::move(name)).Centered(kButtonSize);
  // Pressing takes 7 of the lip's 10 units, so a strip of the base stays in view. The content gets
  // the same depth and so moves together with the face.
  constexpr float kPressDepth = kLip - 3;
  const auto button = MakeButton(node, kPressDepth, [&](UIStateButton& self) {
    self.normalState = RaisedFace(node, "Normal", color, 0);
    self.hoverState = RaisedFace(node, "Hover", Lerp(color, kText, 0.12f), 0).Hidden();
    self.pressedState = RaisedFace(node, "Pressed", color.Shaded(0.88f), kPressDepth).Hidden();
    self.disabledState = RaisedFace(node, "Disabled", kGrey, 0).Hidden();
  });
  // Leaving out the lip puts the content's centre 5 above the button's, which is where the centre
  // of the raised face lies.
  NodeOf(*button->content).Fill({.bottom = kLip});
  return button;
}

Widget<UIStateButton> TextButton(SceneObject& parent, std::string name, std::string label, Color color) {
  const auto button = BlankButton(parent, std::move(name), color);
  AddButtonLabel(button, std::move(label), kHeading);
  return button;
}

Widget<UIStateButton> IconTextButton(SceneObject& parent, std::string name, std::string_view art,
                                     std::string label, Color color) {
  const auto button = BlankButton(parent, std::move(name), color);
  // The icon spans 28 to 100, and the label starts at 124. The Fill below replaces the insets that
  // AddButtonLabel chose.
  Picture(*button->content, "Icon", art).At(Anchor::kLeft, {28, 0}, {72, 72});
  AddButtonLabel(button, std::move(label), kLabel.Sized(40)).Fill({124, 16, 4, 4}).Aligned(Anchor::kLeft);
  return button;
}

Widget<UIStateButton> IconButton(SceneObject& parent, std::string name, std::string_view art, Color color) {
  // The faces and the content are placed relative to the button, so they follow when this replaces
  // the default size.
  const auto button = BlankButton(parent, std::move(name), color).Size(kTapSize, kTapSize);
  // Fractions of the content, so the picture keeps 66% of each side at whatever size the button is
  // given.
  Picture(*button->content, "Icon", art).Span(Vec2(0.17f), Vec2(0.83f));
  return button;
}

Widget<UIStateButton> MakeTappable(SceneObject& object) {
  // A button dips only while it shows a pressed state, so it gets an empty one.
  return MakeButton(object, 6,
                    [&](UIStateButton& self) { self.pressedState = Group(object, "Pressed").Hidden(); });
}

Widget<UIStateButton> TapArea(SceneObject& parent, std::string name) {
  return MakeTappable(Group(parent, std::move(name)));
}

Widget<UIRadioButtonGroup> TabBar(SceneObject& parent, std::string name) {
  const auto track = Panel(parent, std::move(name), Well()).Row(0).StretchChildren().ShareEqually();
  return Widget(track.Add<UIRadioButtonGroup>());
}

Widget<UIStateButton> Tab(Widget<UIRadioButtonGroup> bar, std::string name, std::string label) {
  const Node node = Group(bar, std::move(name)).Size(kTapSize, kTapSize);
  // There is no normal state, so an unchecked tab shows the bare track. The depth of 0 keeps the
  // label still under a press.
  const auto tab = MakeButton(node, 0, [&](UIStateButton& self) {
    self.hoverState = Panel(node, "Hover", Flat(kNavy, 22)).Fill(8).Hidden();
    self.checkedState = Panel(node, "Checked", Glossy(kBlue, 22)).Fill(8).Hidden();
  });
  tab->isCheckable = true;
  tab->radioButtonGroup = bar;
  AddButtonLabel(tab, std::move(label), kLabel.Sized(40));
  return tab;
}

Widget<UIStateButton> CheckBox(SceneObject& parent, std::string name, std::string label) {
  constexpr Vec2 kBoxSize{68, 68};
  const Node node = Group(parent, std::move(name));
  ShapeStyle boxStyle = Well();
  boxStyle.radius = 16;
  boxStyle.borderTop = kEdge;
  boxStyle.borderBottom = kEdge;
  const auto box = Panel(node, "Box", boxStyle).At(Anchor::kLeft, {8, 0}, kBoxSize);
  const auto button = MakeButton(node, 0, [&](UIStateButton& self) {
    // The tick is the state object, while its box is an ordinary child and so stays visible when
    // unchecked.
    self.checkedState = Picture(box, "Tick", "Icons/Ui/Check").Fill(4).Hidden();
  });
  button->isCheckable = true;
  // The label starts at 68 + 24 = 92 and the box ends at 8 + 68 = 76, which leaves a gap of 16.
  AddButtonLabel(button, std::move(label), kLabel).Fill({.left = kBoxSize.x + 24}).Aligned(Anchor::kLeft);
  return button;
}

Widget<UIStateButton> Switch(SceneObject& parent, std::string name) {
  const Node node = Group(parent, std::move(name)).Size(180, kTapSize);
  const auto track = Panel(node, "Track", Pill()).Centered({156, 84});
  Panel(track, "Light", Glossy(kGreen, 100));
  Panel(track, "Knob", Glossy(Color::Hex(0xe4ecff), 100)).At(Anchor::kLeft, {8, 0}, {68, 68});
  // Made without MakeButton: there are no state objects and no content, since the animator alone
  // moves the knob and lights the track.
  const Widget button(node.Add<UIStateButton>());
  button->isCheckable = true;
  // The graph is cached under one key and shared by the switches, while each has its own animator
  // and so its own "Checked".
  auto& animator = node.Add<Animator>(Resources::Cached("Kit/Switch", SwitchGraph), TimeBase::Real);
  button->onChecked.Subscribe(animator, [&animator](bool on) { animator.SetBool("Checked", on); });
  return button;
}

Widget<Dropdown> Selector(SceneObject& parent, std::string name, std::vector<std::string> options) {
  const Widget dropdown(Panel(parent, std::move(name)).BlockTaps().Add<Dropdown>());
  // `options` must not be empty, as at(0) throws then, and it has to be read before the move
  // below. The right inset of 72 clears the arrow, which reaches 64 in from the edge.
  dropdown->caption = Label(dropdown, "Caption", options.at(0)).Fill({.left = kGap, .right = 72});
  Picture(dropdown, "Arrow", "Icons/Ui/Play").Around(Anchor::kRight, {-44, 0}, {40, 40}).Turned(-90);
  dropdown->options = std::move(options);
  dropdown->listTemplate = MakeTemplate("Options", BuildOptionList);
  dropdown->itemTemplate = MakeTemplate("Option", BuildOption);
  return dropdown;
}

}  // namespace Content
