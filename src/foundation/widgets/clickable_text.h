// Reports taps on the links of the text on its object.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/core/event.h"

class ClickableText final : public Component, public PointerHandler {
 public:
  // Never raised: a tap on the text is reported only as the link it hit, through onClickHyperlink.
  Event<> onClick;
  Ref<Text> text;
  // Gets the link's id; a tap outside every link calls nothing.
  std::function<void(const std::string&)> onClickHyperlink;

 protected:
  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;
};
