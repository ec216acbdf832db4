// Keeps a second game off a save folder, where the two would overwrite each other's progress.
#pragma once

#include <filesystem>

inline namespace Engine {

// The system lets go of the lock however the process ends, so a crash never leaves a stale one.
class SaveFolderLock {
 public:
  // Throws std::runtime_error, with a line that says what to do, when the folder is taken.
  explicit SaveFolderLock(const std::filesystem::path& folder);
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  ~SaveFolderLock();

 private:
  int descriptor_;
};

}  // namespace Engine
