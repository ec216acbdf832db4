/*
 * Turns an event's parameters into text and hands the event to UIEventHandler. The conversions
 * visit the variant, and the Ref overloads take over for objects, whose text is their type name.
 */
#include "foundation/widgets/ui_event.h"

#include "engine/core/log.h"
#include "foundation/helpers/type_name.h"
#include "foundation/text/formatting.h"
#include "foundation/widgets/ui_event_handler.h"

namespace Ostrel::Utils {
namespace {

std::string TypeNameOf(const auto& value) { return ShortTypeName(typeid(value)); }
// The object goes to the template above, where typeid looks up its run-time class, so a derived
// object gives its own name.
std::string TypeNameOf(const Ref<Tracked>& object) { return object ? TypeNameOf(*object) : "none"; }

std::optional<std::string> TextOf(const auto& value) { return ToText(value); }
std::optional<std::string> TextOf(const Ref<Tracked>& object) {
  return object ? std::optional(TypeNameOf(object)) : std::nullopt;
}

}  // namespace

std::string UIEvent::GetParam(int index, std::string strDefault) const {
  if (!InRange(index)) return strDefault;
  return std::visit([](const auto& value) { return TextOf(value); }, parameters[index]).value_or(strDefault);
}

void UIEvent::Trigger() const { UIEventHandler::TriggerEvent(*this); }

void UIEvent::LogWrongType(int index, const std::type_info& wanted) const {
  // The index must be in range; the typed GetParam checks it before it calls this.
  Log::Error("GetParam<{1}>({0}) failed because parameter [{0}] is of type {2}", index, ShortTypeName(wanted),
             std::visit([](const auto& value) { return TypeNameOf(value); }, parameters[index]));
}

}  // namespace Ostrel::Utils
