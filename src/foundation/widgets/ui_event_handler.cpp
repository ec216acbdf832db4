/*
 * Stores listeners in two tables by event name and calls them when an event is triggered. The text
 * form of TriggerEvent splits "open(a, b)" into a name and parameters and passes the result to the
 * other form. That one tries the listeners that take the event first, then those without
 * arguments, and logs a warning if neither table had one to call. All functions share the Registry
 * that Tables() returns.
 */
#include "foundation/widgets/ui_event_handler.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/world.h"
#include "foundation/text/strings.h"

namespace Ostrel::Utils::UIEventHandler {
namespace {

template <class Listener>
class ListenerTable {
 public:
  void Add(const std::string& name, Listener listener) { byName_[name].push_back(std::move(listener)); }

  void Remove(const std::string& name, const Listener& listener) {
    std::vector<Listener>& listeners = byName_[name];
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    // next(last).base() is the forward iterator to the same element that the reverse iterator
    // `last` points at; last.base() alone would be the one after it.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
  }

  void RemoveAll(const std::string& name) { byName_.erase(name); }

  // False when nobody was there to hear it.
  bool Call(const std::string& name, const auto&... arguments) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return false;

    bool heard = false;
    // On a copy: a listener may register or remove others.
    for (const Listener& listener : std::vector(found->second)) {
      // An empty listener doesn't count as heard, so a name that has no others still falls through
      // to the next table or to the warning.
      if (!listener) continue;
      listener(arguments...);
      heard = true;
    }
    return heard;
  }

 private:
  std::unordered_map<std::string, std::vector<Listener>> byName_;
};

struct Registry {
  ListenerTable<UIEventDelegate> m_EventListeners;
  ListenerTable<UIVoidEventDelegate> m_VoidEventListeners;
};

Registry& Tables() { return WorldState<Registry>(); }

// A lone argument keeps its blanks; several are trimmed.
std::vector<UIEvent::Parameter> ParseArguments(std::string_view text) {
  // "open()" therefore gives one empty string, not an empty list.
  if (!Contains(text, ",")) return {std::string(text)};
  std::vector<UIEvent::Parameter> parameters;
  for (const std::string& piece : Split(text, ',')) parameters.emplace_back(std::string(Trim(piece)));
  return parameters;
}

}  // namespace

void RegisterEventListener(const std::string& eventName, UIEventDelegate eventDelegate) {
  Tables().m_EventListeners.Add(eventName, std::move(eventDelegate));
}

void RegisterEventListener(const std::string& eventName, UIVoidEventDelegate eventDelegate) {
  Tables().m_VoidEventListeners.Add(eventName, std::move(eventDelegate));
}

void UnregisterEventListener(const std::string& eventName, const UIEventDelegate& eventDelegate) {
  Tables().m_EventListeners.Remove(eventName, eventDelegate);
}

void UnregisterEventListener(const std::string& eventName, const UIVoidEventDelegate& eventDelegate) {
  Tables().m_VoidEventListeners.Remove(eventName, eventDelegate);
}

void UnregisterEventListener(const std::string& eventName) {
  Tables().m_EventListeners.RemoveAll(eventName);
  Tables().m_VoidEventListeners.RemoveAll(eventName);
}

void Clear() { Tables() = {}; }

void TriggerEvent(const UIEvent& uiEvent) {
  if (uiEvent.name.empty()) return;
  if (Tables().m_EventListeners.Call(uiEvent.name, uiEvent)) return;
  if (Tables().m_VoidEventListeners.Call(uiEvent.name)) return;
  Log::Warning("Unknown event trigger: {0}", uiEvent.name);
}

void TriggerEvent(std::string_view eventName, std::vector<UIEvent::Parameter> parameters) {
  const std::size_t open = eventName.find('(');
  // Without a "(" `open` is npos, so this search finds nothing and the name keeps its full text.
  // In "open(a, b)" they are 4 and 9, and the four characters between them are the arguments; text
  // after the ")" is dropped.
  const std::size_t close = eventName.find(')', open);
  if (parameters.empty() && close != eventName.npos) {
    parameters = ParseArguments(eventName.substr(open + 1, close - open - 1));
    eventName = eventName.substr(0, open);
  }
  TriggerEvent(UIEvent(std::string(Trim(eventName)), std::move(parameters)));
}

}  // namespace Ostrel::Utils::UIEventHandler
