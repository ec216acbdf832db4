/*
 * Opens a dialog from a template, fills it in and reports one result through Answer, whether it
 * comes from a question or from an ad's countdown. Open stores the callback and captures input
 * before the caller sets texts or starts the countdown.
 */
#include "services/stand_ins/stand_in_dialog.h"

#include "engine/input/input.h"

StandInDialog* StandInDialog::Open(const char* path, Answered answered) {
  const auto dialogTemplate = Resources::Load<ObjectTemplate>(path);
  if (!dialogTemplate) {
    Log::Error("Failed to load {}", path);
    return nullptr;
  }
  auto& dialog = dialogTemplate->Instantiate<StandInDialog>();
  dialog.object().KeepAcrossLoads();
  dialog.answered_ = std::move(answered);
  Input::CaptureFor(dialog);
  return &dialog;
}

bool StandInDialog::Ask(std::string title, std::string message, std::string accept, std::string decline,
                        Answered answered) {
  StandInDialog* dialog = Open(kQuestionPath, std::move(answered));
  if (!dialog) return false;
  dialog->title->text = std::move(title);
  dialog->message->text = std::move(message);
  dialog->acceptButton->SetLabel(std::move(accept));
  dialog->declineButton->SetLabel(std::move(decline));
  return true;
}

bool StandInDialog::PlayAd(float seconds, std::function<void()> clicked, Answered answered) {
  StandInDialog* dialog = Open(kAdPath, std::move(answered));
  if (!dialog) return false;
  dialog->onClicked.Subscribe(std::move(clicked));
  dialog->StartRoutine(dialog->CountDown(seconds));
  return true;
}

Routine StandInDialog::CountDown(float seconds) {
  // Rounding up keeps the text from reaching 0 while time is left: of 3 seconds with 2.4 left it
  // reads 3, and the bar is filled to 0.2.
  for (float left = seconds; left > 0; left -= Time::RealDelta()) {
    message->text = fmt::format("Reward in {}", std::ceil(left));
    progress->fillAmount = 1 - left / seconds;
    co_await NextFrame();
  }
  Answer(true);
}

void StandInDialog::Answer(bool accepted) {
  object().Destroy();
  // The callback is taken out before it is called, so a second Answer does nothing, even one made
  // from within the callback.
  if (answered_) std::exchange(answered_, nullptr)(accepted);
}
