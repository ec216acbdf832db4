// How the desktop host is to run the game, and the platform that follows from that.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/platform.h"
#include "engine/math/math.h"

inline namespace Engine {

struct HostOptions {
  std::string title;  // of the window, and of the per-user save folder
  std::string appVersion;
  bool isDebugBuild = false;
  std::optional<std::filesystem::path> dataFolder;  // none: beside the program
  std::optional<std::filesystem::path> saveFolder;  // none: the per-user one
  std::optional<glm::ivec2> size;                   // none: 540 by 960, or less on a smaller screen
};

// Makes the save folder when it is not there. Throws std::runtime_error, with one line that says what to do,
// when the data folder or the font is missing or the save folder cannot be written. The platform opens no
// links: that comes with a window.
Platform MakePlatform(const HostOptions& options);

}  // namespace Engine
