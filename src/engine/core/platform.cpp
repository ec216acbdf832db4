/*
 * Answers the App calls from the current world: its platform record supplies the hooks, its state
 * holds the events, and quitting only sets a flag on it.
 */
#include "engine/core/platform.h"

#include "engine/core/world.h"

inline namespace Engine {
namespace {

struct AppEvents {
  Event<bool> focusChanged;
  Event<> quit;
};

}  // namespace

namespace App {

const Platform& platform() { return World::Current().platform; }

void OpenUrl(const std::string& url) {
  const bool allowed =
      url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
  if (!allowed) {
    Log::Error("Refused to open '{}': only http, https and mailto addresses are opened", url);
  } else if (platform().openUrl) {
    platform().openUrl(url);
  }
}

void Quit() { World::Current().quitRequested = true; }

void RequestDebugPause() {
  if (platform().debugPause) platform().debugPause();
}

void BreakIntoDebugger() {
  if (platform().debuggerBreak) platform().debuggerBreak();
}

Event<bool>& onFocusChanged() { return WorldState<AppEvents>().focusChanged; }
Event<>& onQuit() { return WorldState<AppEvents>().quit; }

}  // namespace App
}  // namespace Engine
