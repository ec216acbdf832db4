// What the game knows of the device it runs on. The host fills it in; tests and tools bring their own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/event.h"

inline namespace Engine {

struct Platform {
  std::string name = "Linux";
  std::string appVersion = "0.0.0";
  std::filesystem::path dataFolder;
  std::filesystem::path saveFolder;
  int screenWidth = 540;  // in pixels; the host keeps both up to date
  int screenHeight = 960;
  float dpi = 160;
  bool hasBackKey = true;
  bool isDebugBuild = false;
  // Hands an address that App::OpenUrl has checked to the device.
  std::function<void(const std::string& url)> openUrl;
  // What a host does for a developer who should look at an error at once; either may be empty.
  std::function<void()> debugPause;
  std::function<void()> debuggerBreak;
};

// The running app, as the current world sees it.
namespace App {

const Platform& platform();

// Opens an http, https or mailto address; any other is refused with an error.
void OpenUrl(const std::string& url);
// Asks the host to end the app after this frame.
void Quit();
// A development host stops the game after this frame until the developer goes on; a release one ignores it.
void RequestDebugPause();
// Stops in an attached debugger; nothing happens without one.
void BreakIntoDebugger();

// Raised with false when the app loses the focus and with true when it has it back.
Event<bool>& onFocusChanged();
// Raised once as the world ends, while all its objects are still there.
Event<>& onQuit();

}  // namespace App

namespace Screen {

inline int Width() { return App::platform().screenWidth; }
inline int Height() { return App::platform().screenHeight; }
inline float Dpi() { return App::platform().dpi; }

}  // namespace Screen

}  // namespace Engine
