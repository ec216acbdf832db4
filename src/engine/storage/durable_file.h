// A file that is replaced as a whole, so that a crash or a full disk leaves the old contents or the new.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

inline namespace Engine {

// The version before the last write is kept beside it as a backup. Once written, the file is never missing.
class DurableFile {
 public:
  enum class Step { WriteTemporary, SyncTemporary, StageBackup, ReplaceBackup, ReplaceFile, SyncFolder };
  static constexpr std::array kWriteSteps = {Step::WriteTemporary, Step::SyncTemporary, Step::StageBackup,
                                             Step::ReplaceBackup,  Step::ReplaceFile,   Step::SyncFolder};
  // The same without the backup: for a damaged file, or one that nothing would read a backup of.
  static constexpr std::array kWriteStepsWithoutBackup = {Step::WriteTemporary, Step::SyncTemporary,
                                                          Step::ReplaceFile, Step::SyncFolder};

  explicit DurableFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path backupPath() const { return Sibling(".bak"); }

  // Performs kWriteSteps, up to the first that fails.
  std::error_code Write(std::string_view bytes) const;
  // One step on its own, which lets a test cut a write short anywhere.
  std::error_code Perform(Step step, std::string_view bytes) const;

  // Keeps a damaged file under the first free name of NAME.damaged, NAME.damaged-2 and so on.
  std::error_code KeepAside() const;
  // Performs kWriteStepsWithoutBackup, up to the first that fails, which `failed` is then told.
  std::error_code WriteWithoutBackup(std::string_view bytes, Step* failed = nullptr) const;
  // Deletes the file and its backup; what was kept aside stays.
  std::error_code Delete() const;

 private:
  std::filesystem::path Sibling(std::string_view suffix) const {
    return std::filesystem::path(path_) += suffix;
  }
  std::filesystem::path temporaryPath() const { return Sibling(".tmp"); }
  std::filesystem::path stagedBackupPath() const { return Sibling(".bak.tmp"); }

  std::filesystem::path path_;
};

// False only when there is certainly nothing of that name: what cannot be examined may well exist.
bool MayExist(const std::filesystem::path& path);

}  // namespace Engine
