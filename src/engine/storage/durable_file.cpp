/*
 * Replaces a file by way of a temporary sibling, so that its name passes only to bytes that are
 * already synced. Both kinds of write walk a fixed list of steps through Perform and stop at the
 * first error; the next write starts over from the temporary file.
 */
#include "engine/storage/durable_file.h"

#include "engine/storage/file_steps.h"

inline namespace Engine {

namespace fs = std::filesystem;
using namespace FileSteps;

bool MayExist(const fs::path& path) {
  std::error_code ignored;
  // The link itself is examined, so one whose target is gone still counts as existing.
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::error_code DurableFile::Write(std::string_view bytes) const {
  for (const Step step : kWriteSteps) {
    if (const std::error_code error = Perform(step, bytes)) return error;
  }
  return {};
}

std::error_code DurableFile::Perform(Step step, std::string_view bytes) const {
  switch (step) {
    case Step::WriteTemporary: return WriteBytes(temporaryPath(), bytes);
    case Step::SyncTemporary: return Sync(temporaryPath());
    // The old file is duplicated rather than moved, because a missing file would read as a new player's.
    case Step::StageBackup: return MayExist(path_) ? Duplicate(path_, stagedBackupPath()) : std::error_code();
    // The same condition as for staging: a first write has no old file, and so nothing staged to
    // rename.
    case Step::ReplaceBackup:
      return MayExist(path_) ? Rename(stagedBackupPath(), backupPath()) : std::error_code();
    case Step::ReplaceFile: return Rename(temporaryPath(), path_);
    // The renames themselves last through a power cut only once the folder is synced.
    case Step::SyncFolder: return Sync(path_.parent_path());
  }
  return {};
}

std::error_code DurableFile::KeepAside() const { return Duplicate(path_, FreeDamagedName(path_)); }

std::error_code DurableFile::WriteWithoutBackup(std::string_view bytes, Step* failed) const {
  for (const Step step : kWriteStepsWithoutBackup) {
    if (const std::error_code error = Perform(step, bytes)) {
      // Untouched on success, so look at the returned error first.
      if (failed) *failed = step;
      return error;
    }
  }
  return {};
}

std::error_code DurableFile::Delete() const {
  // The file itself goes last, so an earlier failure leaves it in place.
  for (const fs::path& file : {temporaryPath(), stagedBackupPath(), backupPath(), path_}) {
    if (const std::error_code error = Remove(file)) return error;
  }
  return {};
}

}  // namespace Engine
