// What a stand-in shows in place of a service's own screens: it lies over everything and takes all input.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas.h"
#include "engine/core.h"
#include "foundation/widgets/ui_state_button.h"

class StandInDialog final : public Component {
 public:
  static constexpr const char* kQuestionPath = "UI/StandIns/Question";
  static constexpr const char* kAdPath = "UI/StandIns/Ad";

  using Answered = std::function<void(bool accepted)>;

  // Both are false, and `answered` is never called, when the template is missing.
  static bool Ask(std::string title, std::string message, std::string accept, std::string decline,
                  Answered answered);
  // Accepts by itself after `seconds` of real time, unless it is closed first.
  static bool PlayAd(float seconds, std::function<void()> clicked, Answered answered);

  void Answer(bool accepted);

  Ref<Text> title;
  Ref<Text> message;
  Ref<Image> progress;
  Ref<Ostrel::Utils::UIStateButton> acceptButton;
  Ref<Ostrel::Utils::UIStateButton> declineButton;
  Event<> onClicked;

 private:
  static StandInDialog* Open(const char* path, Answered answered);

  Routine CountDown(float seconds);

  Answered answered_;
};
