#include "engine/storage/durable_file.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

inline namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Opens the file, hands its descriptor to `use`, and closes it again.
template <class F>
std::error_code WithDescriptor(const fs::path& path, int flags, F use) {
  const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, kFileMode);
  if (descriptor < 0) return LastError();

  std::error_code error = use(descriptor);
  if (::close(descriptor) != 0 && !error) error = LastError();
  return error;
}

std::error_code WriteBytes(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return error;

  return WithDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC, [&](int descriptor) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return LastError();
      if (written > 0) bytes.remove_prefix(written);
    }
    return std::error_code();
  });
}

// Waits until a file's bytes, or a folder's names, are on the disk.
std::error_code Sync(const fs::path& path) {
  return WithDescriptor(path, O_RDONLY, [](int descriptor) {
    // EINVAL comes from a file system that has no such promise to give.
    return ::fsync(descriptor) == 0 || errno == EINVAL ? std::error_code() : LastError();
  });
}

// A second name for the file where the file system allows one, and otherwise a copy.
std::error_code Duplicate(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::remove(to, error);
  fs::create_hard_link(from, to, error);
  if (!error) return {};

  fs::copy_file(from, to, error);
  return error ? error : Sync(to);
}

std::error_code Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

}  // namespace

bool MayExist(const fs::path& path) {
  std::error_code ignored;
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
    case Step::ReplaceBackup:
      return MayExist(path_) ? Rename(stagedBackupPath(), backupPath()) : std::error_code();
    case Step::ReplaceFile: return Rename(temporaryPath(), path_);
    case Step::SyncFolder: return Sync(path_.parent_path());
  }
  return {};
}

std::error_code DurableFile::KeepAside() const {
  fs::path aside = Sibling(".damaged");
  std::error_code ignored;
  for (int number = 2; fs::exists(aside, ignored); ++number)
    aside = Sibling(fmt::format(".damaged-{}", number));
  return Duplicate(path_, aside);
}

std::error_code DurableFile::Restore(std::string_view bytes) const {
  for (const Step step : {Step::WriteTemporary, Step::SyncTemporary, Step::ReplaceFile, Step::SyncFolder}) {
    if (const std::error_code error = Perform(step, bytes)) return error;
  }
  return {};
}

std::error_code DurableFile::Delete() const {
  std::error_code error;
  for (const fs::path& file : {temporaryPath(), stagedBackupPath(), backupPath(), path_}) {
    fs::remove(file, error);
    if (error) break;
  }
  return error;
}

}  // namespace Engine
