/*
 * Turns the host's options into a Platform by settling two folders and a size. A folder given in
 * the options wins over the default, and both folders are checked and made absolute before they
 * are stored. The data folder is only looked at, while the save folder is created and written to.
 * The data check runs first, so missing data or a missing font throws before any save folder is
 * made.
 */
#include "engine/host/host_options.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/text/font.h"

inline namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path CheckedDataFolder(const HostOptions& options) {
  const fs::path folder = options.dataFolder ? *options.dataFolder : DataFolderBesideProgram();
  std::error_code error;
  // The error_code overloads do not throw filesystem_error, so a missing path ends in the message
  // below.
  if (!fs::is_directory(folder, error) || fs::is_empty(folder, error)) {
    throw std::runtime_error(fmt::format(
        "The game's data is not in {}; name its \"data\" folder with --data-dir.", folder.string()));
  }
  if (!FontIsInstalled(folder)) throw std::runtime_error("The font Play is missing; install fonts-play.");
  return fs::absolute(folder);
}

fs::path PerUserSaveFolder(const std::string& title) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", title.c_str()), SDL_free);
  if (!folder) {
    throw std::runtime_error(
        fmt::format("Cannot make a save folder ({}); name one with --save-dir.", SDL_GetError()));
  }
  // SDL returns the path with a separator at its end, and parent_path drops just that: "/a/b/"
  // becomes "/a/b".
  return fs::path(folder.get()).parent_path();
}

// Only writing a file tells for sure: permissions say nothing of a read-only disk, or to the superuser.
std::error_code TryWritingIn(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  // mkstemp overwrites the six X's in place, so afterwards this string holds the real name to
  // remove.
  std::string probe = folder / ".probe-XXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) return {errno, std::generic_category()};
  close(file);
  fs::remove(probe, error);
  return error;
}

fs::path CheckedSaveFolder(const HostOptions& options) {
  const fs::path folder = options.saveFolder ? *options.saveFolder : PerUserSaveFolder(options.title);
  if (const std::error_code error = TryWritingIn(folder)) {
    throw std::runtime_error(
        fmt::format("Cannot write to the save folder {} ({}); name another with --save-dir.", folder.string(),
                    error.message()));
  }
  return fs::absolute(folder);
}

}  // namespace

Platform MakePlatform(const HostOptions& options) {
  Platform platform{.appVersion = options.appVersion, .isDebugBuild = options.isDebugBuild};
  platform.dataFolder = CheckedDataFolder(options);
  platform.saveFolder = CheckedSaveFolder(options);
  if (options.size) {
    platform.screenWidth = options.size->x;
    platform.screenHeight = options.size->y;
  }
  return platform;
}

}  // namespace Engine
