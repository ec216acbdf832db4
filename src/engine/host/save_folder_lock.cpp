#include "engine/host/save_folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

inline namespace Engine {

// Closed on exec, or a browser opened from the game would hold the lock on.
SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ < 0) {
    throw std::runtime_error(
        fmt::format("Cannot open the save folder {}; name another with --save-dir.", folder.string()));
  }
  // A file system without locks is no reason to refuse to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;

  close(descriptor_);
  throw std::runtime_error(fmt::format(
      "The game is already running on the save folder {}; close it, or name another with --save-dir.",
      folder.string()));
}

SaveFolderLock::~SaveFolderLock() { close(descriptor_); }

}  // namespace Engine
