#include "foundation/widgets/clickable_text.h"

#include "engine/core/scene_object.h"

void ClickableText::OnCreate() {
  text = object().Get<Text>();
  // Texts let pointers through unless they are told otherwise.
  if (text) text->raycastTarget = true;
}

void ClickableText::OnPointerClick(const PointerEvent& event) {
  if (!text || !onClickHyperlink) return;
  if (const std::optional<std::string> link = text->LinkAt(event.position)) onClickHyperlink(*link);
}
