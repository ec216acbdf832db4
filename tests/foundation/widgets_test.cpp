// The widget kit, driven by a finger through the real hit test.
#include "foundation/widgets.h"

#include "engine/input/input.h"
#include "foundation/text/strings.h"
#include "foundation/widgets/ui_event_handler.h"
#include "support/gestures.h"
#include "support/world_test.h"

namespace {

using namespace Ostrel::Utils;
using testing::ElementsAre;

class WidgetTest : public WorldTest {
 protected:
  // Every event of the button is noted in `heard`.
  UIStateButton& AddButton(const std::string& name, float x = 0) {
    SceneObject& object = canvas.AddChild(name);
    RectOf(object).SetAnchoredPosition({x, 0});
    auto& button = object.Add<UIStateButton>();
    button.normalState = object.AddChild("normal");
    button.pressedState = object.AddChild("pressed");
    button.disabledState = object.AddChild("disabled");
    button.content = RectOf(object.AddChild("content")).object();
    button.fContentPressedOffsetY = -8;
    button.onButtonUp.Subscribe([this] { heard.push_back("up"); });
    button.onButtonDropped.Subscribe([this] { heard.push_back("dropped"); });
    // Copies the name, because the parameter is a reference that may be gone when the button is
    // clicked.
    button.onClick.Subscribe([=, this] { heard.push_back(name + " click"); });
    button.onChecked.Subscribe([=, this](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    return button;
  }

  static std::string Shown(SceneObject& parent) {
    std::vector<std::string> names;
    for (const SceneObject* child : parent.children()) {
      // A state can be hidden by switching it off or by scaling it to zero, so both are tested.
      // Joining the names makes two states shown at once visible as a wrong result.
      if (child->activeSelf() && child->localScale().x > 0 && child->name != "content")
        names.push_back(child->name);
    }
    return Join(names, "+");
  }

  // Returns the events and clears the list, so an expectation sees only those since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  SceneObject& canvas = AddTestCanvas();
  std::vector<std::string> heard;
};

TEST_F(WidgetTest, APressShowsAndOnlyACleanReleaseClicks) {
  UIStateButton& button = AddButton("a");
  const Vec2 center = ScreenCenterOf(button.object());

  Input::FingerDown(0, center);
  RunFrames();
  EXPECT_EQ(Shown(button.object()), "pressed");
  EXPECT_EQ(button.content->localPosition().y, -8);
  Input::FingerUp(0, center);
  RunFrames();
  EXPECT_EQ(Shown(button.object()), "normal");
  EXPECT_EQ(button.content->localPosition().y, 0);
  EXPECT_THAT(Heard(), ElementsAre("up", "a click"));

  // A move of 20 stays on the button but is too far for a click: the release is still reported as
  // "up".
  Drag(center, center + Vec2(20, 0));
  EXPECT_THAT(Heard(), ElementsAre("up"));

  Input::FingerDown(0, center);
  RunFrames();
  // Leaving the button drops the press for good. Coming back to the center before the release
  // brings neither "up" nor a click.
  Input::FingerMove(0, center + Vec2(100, 0));
  RunFrames();
  Input::FingerUp(0, center);
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("dropped"));
}

TEST_F(WidgetTest, ADisabledButtonHidesItsCheckAndIgnoresTaps) {
  UIStateButton& button = AddButton("a");
  button.isCheckable = true;
  button.isScaleMode = false;
  // Checked and pressed share one object, so "pressed" without a finger on the button means that
  // it is checked.
  button.checkedState = button.pressedState;
  Tap(button.object());
  // The check changes before the click is reported, so click listeners already see the new state.
  EXPECT_THAT(Heard(), ElementsAre("up", "a on", "a click"));
  EXPECT_EQ(Shown(button.object()), "pressed");

  button.SetDisabled(true);
  EXPECT_EQ(Shown(button.object()), "disabled");
  EXPECT_EQ(button.content->localPosition().y, 0);
  EXPECT_FALSE(button.isChecked());
  Tap(button.object());
  // Calling the handler directly is ignored as well, not just taps that come through the hit test.
  button.OnClick();
  EXPECT_THAT(Heard(), ElementsAre());

  // This setter waits for the next frame, unlike SetDisabled, whose effect shows at once above.
  // The check returns with it, so disabling had hidden it rather than cleared it.
  button.SetIsDisabled(false);
  EXPECT_EQ(Shown(button.object()), "disabled");
  RunFrames();
  EXPECT_EQ(Shown(button.object()), "pressed");
}

TEST_F(WidgetTest, RadioButtonsExcludeEachOtherAndSwitchADeck) {
  auto& deck = canvas.AddChild("pages").Add<UI::UIDeck>();
  auto& group = canvas.Add<UIRadioButtonGroup>();
  group.onRadioButtonWasPressed.Subscribe([&](UIStateButton& b) { deck.SetStateDeferred(b.object().name); });
  // Keeps the canvas off until the buttons have their group, because they would otherwise be
  // enabled before these fields are set.
  canvas.SetActive(false);
  // The step comes before use, so the buttons stand at x = 0 and 200, far enough apart to be
  // tapped one by one.
  for (float x = -200; const char* name : {"a", "b"}) {
    deck.object().AddChild(name);
    UIStateButton& button = AddButton(name, x += 200);
    button.isCheckable = true;
    button.radioButtonGroup = group;
  }
  canvas.SetActive(true);

  group.CheckButtonByName("a");
  Tap(group.GetButton("b").object());
  // The old button is switched off before the new one comes on. Checking "a" by name reported
  // nothing, as no "a on" is in the list.
  EXPECT_THAT(Heard(), ElementsAre("up", "a off", "b on", "b click"));
  EXPECT_EQ(Shown(deck.object()), "b");
  EXPECT_EQ(Shown(group.GetButton("a").object()), "normal");

  Tap(group.GetButton("b").object());
  // Tapping the checked button again still clicks, but a radio button can't be unchecked that way.
  EXPECT_THAT(Heard(), ElementsAre("up", "b click"));
  EXPECT_TRUE(group.GetButton("b").isChecked());

  // An unknown name leaves the group with no checked button at all.
  group.CheckButtonByName("nobody");
  EXPECT_FALSE(group.GetButton("b").isChecked());
  EXPECT_FALSE(group.currentlyCheckedButton);
  group.GetButton("a").object().DestroyImmediate();
  // The group forgets a destroyed button, and asking for a name it doesn't have throws.
  EXPECT_THROW(group.GetButton("a"), std::logic_error);
}

TEST_F(WidgetTest, ADeckMatchesCaseOnlyInScaleMode) {
  for (const bool scaleMode : {false, true}) {
    SceneObject& object = canvas.AddChild("deck");
    for (const char* name : {"gold", "GOLD", "tech"}) object.AddChild(name);
    // Switched off so that the mode, the default and the wanted state are all in place before the
    // deck starts.
    object.SetActive(false);
    auto& deck = object.Add<UI::UIDeck>();
    deck.scaleMode = scaleMode;
    deck.defaultState = "tech";
    deck.SetStateDeferred("gold");
    object.SetActive(true);
    RunFrames();
    // The state asked for before the start wins over the default "tech". Without scale mode the
    // comparison ignores case, so both spellings are shown at once.
    EXPECT_EQ(Shown(object), scaleMode ? "gold" : "gold+GOLD");
    // HasState compares exactly in both modes, even where switching does not.
    EXPECT_FALSE(deck.HasState("Gold"));
    deck.SetState(3);
    EXPECT_EQ(Shown(object), "tech");
  }
}

TEST_F(WidgetTest, LabelsFollowTheirButton) {
  UIStateButton& button = AddButton("a");
  button.SetLabel("Fight");
  const Text& text = button.content->Add<Text>();
  // The label is added after both the button's text and the Text component, and has to fetch the
  // text itself.
  button.content->Add<UIButtonLabel>();
  EXPECT_EQ(text.text, "Fight");
  button.content->SetActive(false);
  // An inactive label must be updated too, or it would show the old text when it comes back.
  button.SetLabel("Retreat");
  EXPECT_EQ(text.text, "Retreat");

  // This object has no Text component, which the label needs beside it.
  button.normalState->Add<UIButtonLabel>();
  EXPECT_THAT(TakeErrors(), ElementsAre("Missing text component"));
}

TEST_F(WidgetTest, CommandsReachTheirListenersWithTheirArguments) {
  UIEventHandler::RegisterEventListener("buy", [this](const UIEvent& event) {
    heard.push_back(event.GetParam(0, "-") + "|" + event.GetParam(1, "-") + "|" + event.GetParam(2, "-"));
  });
  // Takes no event while the first listener under this name does, and is expected never to run.
  UIEventHandler::RegisterEventListener("buy", [this] { heard.push_back("never"); });
  UIStateButton& button = AddButton("a");
  // Pieces are split at semicolons. Names are trimmed and empty pieces skipped, as is one without
  // a name. A single argument keeps its spaces, but several are trimmed. Anything behind the first
  // closing bracket is ignored, and an unclosed bracket becomes part of the name.
  button.command = " buy ;;buy( x );buy(x ,, y)(z);(x);buy(";
  Tap(button.object());
  // "x||y" shows that an empty argument counts as present, since the fallback "-" is used only for
  // missing ones. The commands run before the click is reported.
  EXPECT_THAT(Heard(), ElementsAre("up", "-|-|-", " x |-|-", "x||y", "a click"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Unknown event trigger: buy("));
}

TEST_F(WidgetTest, AnEventIsUnknownOnceItsLastListenerIsRemoved) {
  UIStateButton& button = AddButton("a");
  // Builds a new delegate on each call. Unregistering works because delegates with the same object
  // and method count as equal.
  const auto listener = [&] { return UIVoidEventDelegate(button, &UIStateButton::OnClick); };
  UIEventHandler::RegisterEventListener("go", listener());
  UIEventHandler::RegisterEventListener("go", listener());
  for (const std::size_t calls : {2, 1, 0}) {
    UIEvent("go").Trigger();
    EXPECT_EQ(Heard().size(), calls);
    // Removes one registration at a time, so the calls go from 2 to 1 to 0. Only the trigger
    // without listeners warns; removing a listener that is no longer there does not.
    UIEventHandler::UnregisterEventListener("go", listener());
  }
  EXPECT_THAT(TakeWarnings(), ElementsAre("Unknown event trigger: go"));
}

TEST_F(WidgetTest, TypedParametersAcceptSubclassesAndRejectTheRest) {
  UIStateButton& button = AddButton("a");
  const UIEvent event("go", {"12", Ref<Tracked>(button)});
  EXPECT_EQ(event.GetParam<Graphic*>(1), &button);
  EXPECT_FALSE(event.ParamIsOfType<Text*>(1));
  // A parameter that is missing gives the fallback and no error.
  EXPECT_EQ(event.GetParam<int>(5, 7), 7);
  // A parameter of the wrong type gives 0 instead of the fallback 7 and logs an error. The text
  // "12" isn't converted.
  EXPECT_EQ(event.GetParam<int>(0, 7), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("GetParam<int>(0) failed because parameter [0] is of type string"));
}

TEST_F(WidgetTest, ATypeChosenAtRunTimeAcceptsSubclassesAndImplementersOnly) {
  UIStateButton& button = AddButton("a");
  const UIEvent event("go", {"12", Ref<Tracked>(button), 3, Ref<Tracked>()});
  using Type = UIEvent::ParamType;
  // Objects match their own class, its bases and the interfaces they implement. Plain values match
  // only their exact type, so 3 is no float. An empty reference matches nothing, not even its
  // declared type, and an index out of range is refused without an error.
  const struct {
    int index;
    Type type;
    bool accepted;
  } cases[] = {
      {0, Type::Of<std::string>(), true},     {0, Type::Of<int>(), false},
      {1, Type::Of<UIStateButton*>(), true},  {1, Type::Of<Graphic*>(), true},
      {1, Type::Of<PointerHandler*>(), true}, {1, Type::Of<Text*>(), false},
      {1, Type::Of<std::string>(), false},    {2, Type::Of<int>(), true},
      {2, Type::Of<float>(), false},          {3, Type::Of<Tracked*>(), false},
      {-1, Type::Of<std::string>(), false},   {4, Type::Of<int>(), false},
  };
  for (const auto& [index, type, accepted] : cases) {
    EXPECT_EQ(event.ParamIsOfType(index, type), accepted) << "parameter " << index;
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(WidgetTest, OnlyATapOnALinkIsReported) {
  SceneObject& object = canvas.AddChild("text");
  object.Add<Text>("<link=\"burn\">Burning</link>");
  RectOf(object).SetSizeDelta({600, 200});
  object.Add<ClickableText>().onClickHyperlink = [this](const std::string& id) { heard.push_back(id); };
  // Inside the box, which reaches 300 to each side, but to the right of the short centered text.
  // Only the second tap hits the link.
  Tap(ScreenCenterOf(object) + Vec2(120, 0));
  Tap(object);
  EXPECT_THAT(Heard(), ElementsAre("burn"));
}

TEST_F(WidgetTest, ABoxFollowsItsTextOnTheControlledAxes) {
  SceneObject& box = canvas.AddChild("box");
  auto& fitter = box.Add<SizeFromText>();
  fitter.Text = box.AddChild("text").Add<Text>("short");
  fitter.Padding = {20, 10};
  // Equal limits pin the text's width to 300, whatever it says.
  fitter.MinSize.x = fitter.MaxSize.x = 300;
  fitter.Refresh();
  RunFrames();
  const Vec2 oneLine = RectOf(box).size();
  // The padding is added once as a total, not for each side: 300 + 20 = 320.
  EXPECT_THAT(oneLine, IsNear(Vec2(320, fitter.Text->PreferredSize().y + 10)));

  fitter.Text->text = "a text that is far too long for one line of the box";
  RunFrames();
  const float tall = RectOf(box).height();
  EXPECT_GT(tall, 2 * oneLine.y);

  fitter.ControlAxes = SizeFromText::Mode::Horizontal;
  fitter.MinSize.x = fitter.MaxSize.x = 900;
  RunFrames();
  // Wider text needs fewer lines, but the height stays as it was because only the horizontal axis
  // is controlled now.
  EXPECT_THAT(RectOf(box).size(), IsNear(Vec2(920, tall)));
}

TEST_F(WidgetTest, AFillIsAPercentageOfItsParent) {
  SceneObject& bar = canvas.AddChild("bar");
  RectOf(bar).SetSizeDelta({300, 40});
  SceneObject& filled = bar.AddChild("fill");
  RectOf(filled).SetSizeDelta({120, 30});
  auto& fill = filled.Add<UIWidthHeightPercent>();
  // Adding the component fills the parent at once, 100 percent on both axes, and keeps the earlier
  // size of 120 by 30 in its own fields.
  EXPECT_THAT(fill.rt->size(), IsNear(Vec2(300, 40)));
  EXPECT_THAT(Vec2(fill.org_width, fill.org_height), IsNear(Vec2(120, 30)));
  for (const float percent : {0.0f, 50.0f}) {
    fill._widthScale = percent;
    RunFrames();
    // The parent is 300 wide, so one percent is 3 units and 50 percent gives 150. The height keeps
    // its full 40.
    EXPECT_THAT(fill.rt->size(), IsNear(Vec2(3 * percent, 40)));
  }
}

TEST_F(WidgetTest, OnlyTheChosenEdgesAreStretched) {
  auto& stretch = canvas.AddChild("backdrop").Add<StretchToEdge>();
  stretch.stretchToLeft = stretch.stretchToTop = true;
  RunFrames();
  // Left and top move to the screen's edges, 0 and the full height. Bottom and right keep the -50
  // and 50 of the unstretched box.
  EXPECT_THAT(RectOf(stretch.object()).offsetMin(), IsNear(Vec2(0, -50)));
  EXPECT_THAT(RectOf(stretch.object()).offsetMax(), IsNear(Vec2(50, Screen::Height())));
}

}  // namespace
