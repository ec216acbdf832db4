// Listeners by event name, so that a button can name what it wants done instead of holding its handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/delegate.h"
#include "foundation/widgets/ui_event.h"

namespace Ostrel::Utils {

using UIEventDelegate = Delegate<void(const UIEvent&)>;
using UIVoidEventDelegate = Delegate<void()>;

// Names are compared exactly. A name's listeners without arguments are called only when it has no others.
namespace UIEventHandler {

void RegisterEventListener(const std::string& eventName, UIEventDelegate eventDelegate);
void RegisterEventListener(const std::string& eventName, UIVoidEventDelegate eventDelegate);
// These two remove the listener's latest registration.
void UnregisterEventListener(const std::string& eventName, const UIEventDelegate& eventDelegate);
void UnregisterEventListener(const std::string& eventName, const UIVoidEventDelegate& eventDelegate);
void UnregisterEventListener(const std::string& eventName);
void Clear();

// A name without listeners logs a warning; an empty name is ignored.
void TriggerEvent(const UIEvent& uiEvent);
// When no parameters are given, `eventName` may bring its own: "name(argument)" or "name(a, b)".
void TriggerEvent(std::string_view eventName, std::vector<UIEvent::Parameter> parameters = {});

}  // namespace UIEventHandler

}  // namespace Ostrel::Utils
