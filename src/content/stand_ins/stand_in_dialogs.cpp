/*
 * Builds the question popup and the ad screen as templates, each on a root that carries its own
 * canvas and a StandInDialog. The builders hand the dialog the texts, buttons and progress fill
 * that belong to it; in return an answer button calls Answer, and a tap on the ad's card raises
 * onClicked.
 */
#include "content/stand_ins/stand_in_dialogs.h"

#include "content/ui/kit.h"
#include "services/stand_ins/stand_in_dialog.h"

namespace Content {
namespace {

using namespace Theme;

// With an event system of its own, since the game may have switched its one off.
StandInDialog& AddDialog(SceneObject& root) {
  ScreenCanvas(root, kStandInOrder);
  root.Add<EventSystem>();
  return root.Add<StandInDialog>();
}

Widget<UIStateButton> AnswerButton(SceneObject& parent, StandInDialog& dialog, bool accepts,
                                   std::string label = {}) {
  return TextButton(parent, accepts ? "Accept" : "Decline", std::move(label), accepts ? kGreen : kSlate)
      .OnClick(dialog, [&dialog, accepts] { dialog.Answer(accepts); });
}

void BuildQuestion(SceneObject& root) {
  StandInDialog& dialog = AddDialog(root);
  // OnClose is not called on this frame, so its close button stays hidden and the scrim has no
  // handler, which leaves the two answer buttons as the way out.
  const PopupFrame frame = FramedPopup(Group(root, "Popup"), "", {920, 660});
  dialog.title = frame.title;
  dialog.message = Label(frame.body, "Message", "", kBody.Sized(40)).Fill({.bottom = kButtonSize.y + kGap});
  const Node buttons = Group(frame.body, "Buttons").Bottom(kButtonSize.y).Row(kMargin);
  dialog.declineButton = AnswerButton(buttons, dialog, false);
  dialog.acceptButton = AnswerButton(buttons, dialog, true);
}

void BuildAd(SceneObject& root) {
  StandInDialog& dialog = AddDialog(root);
  Solid(root, "Backdrop", kNight).BlockTaps();

  const auto card = Panel(root, "Card", TintedCard(kViolet)).Centered({920, 1000}, {0, 160}).BlockTaps();
  Widget(card.Add<Button>()).OnClick(dialog, [&dialog] { dialog.onClicked.Raise(); });
  Sunburst(card, "Rays", kViolet.WithAlpha(0.5f)).Centered({720, 720}, {0, 130});
  Motion::Bob(Picture(card, "Icon", "Icons/Ui/Ad").Centered({380, 380}, {0, 130}));
  Label(card, "Title", "Stand-in Ad", kTitle.Sized(76)).Bottom(110, 190, kMargin);
  Label(card, "Note", "A video would play here.<br>Wait for the countdown to get your reward.", kBody)
      .Bottom(120, 60, kMargin);

  // The card ends at 160 - 500 = -340, so the countdown (-385 to -455) and the bar (-476 to -524)
  // stack clear below it.
  dialog.message = Label(root, "Countdown", "", kHeading).Centered({920, 70}, {0, -420});
  const BarParts bar = Bar(root, "Progress", kGreen);
  bar.track.Centered({720, 48}, {0, -500});
  dialog.progress = bar.fill;
  // The ad sets neither title nor acceptButton, so code that serves both screens has to allow for
  // that.
  dialog.declineButton =
      AnswerButton(root, dialog, false, "Skip, no reward").Centered({480, kButtonSize.y}, {0, -660});
}

}  // namespace

void RegisterStandInDialogs() {
  RegisterTemplate(StandInDialog::kQuestionPath, BuildQuestion);
  RegisterTemplate(StandInDialog::kAdPath, BuildAd);
}

}  // namespace Content
