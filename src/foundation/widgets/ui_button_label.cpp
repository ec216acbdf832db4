/*
 * Whenever the component is enabled, it copies the label of the state button found among its
 * parents into the text on its own object; without such a button the text stays unchanged.
 */
#include "foundation/widgets/ui_button_label.h"

#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "foundation/widgets/ui_state_button.h"

namespace Ostrel::Utils {

void UIButtonLabel::SetText(std::string text) {
  if (Text* target = object().Get<Text>()) {
    target->text = std::move(text);
  } else {
    Log::Error("Missing text component");
  }
}

void UIButtonLabel::OnEnable() {
  if (const auto* button = object().GetInParents<UIStateButton>()) SetText(button->label());
}

}  // namespace Ostrel::Utils
