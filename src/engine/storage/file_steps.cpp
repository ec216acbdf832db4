/*
 * Carries out the steps of a durable write with POSIX calls and std::filesystem, and reports
 * failures as error codes. The free functions pass their changes to the Disk that `disk` points
 * at, which is SystemDisk unless UseDisk has set another. Reading and the search for a free name
 * go past it, straight to the file system.
 */
#include "engine/storage/file_steps.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/storage/files.h"

inline namespace Engine {
namespace FileSteps {
namespace {

namespace fs = std::filesystem;

// The process's umask takes its bits away from this, and it matters only when open creates the
// file.
constexpr mode_t kFileMode = 0666;

// Call it right after the failing call, since a later one may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Opens the file, hands its descriptor to `use`, and closes it again.
template <class F>
std::error_code WithDescriptor(const fs::path& path, int flags, F use) {
  const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, kFileMode);
  if (descriptor < 0) return LastError();

  std::error_code error = use(descriptor);
  // Closing can report a late write error, but an earlier error is the one to keep.
  if (::close(descriptor) != 0 && !error) error = LastError();
  return error;
}

class SystemDisk final : public Disk {
 public:
  std::error_code Write(const fs::path& path, std::string_view bytes) override {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    return WithDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC, [&](int descriptor) {
      // One call may take only part: of 10000 bytes with 4096 written, 5904 remain. An interrupted
      // call is repeated with the same bytes.
      while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
      }
      return std::error_code();
    });
  }

  std::error_code Sync(const fs::path& path) override {
    // Read-only, because a folder cannot be opened for writing and fsync does not need it.
    return WithDescriptor(path, O_RDONLY, [](int descriptor) {
      // EINVAL comes from a file system that has no such promise to give.
      return ::fsync(descriptor) == 0 || errno == EINVAL ? std::error_code() : LastError();
    });
  }

  std::error_code Link(const fs::path& from, const fs::path& to) override {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    return error;
  }

  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    std::error_code error;
    fs::rename(from, to, error);
    return error;
  }

  std::error_code Remove(const fs::path& path) override {
    std::error_code error;
    fs::remove(path, error);
    return error;
  }
};

SystemDisk systemDisk;
Disk* disk = &systemDisk;

}  // namespace

Disk& RealDisk() { return systemDisk; }
// Only the pointer is kept, so the replacement must outlive its use.
void UseDisk(Disk* replacement) { disk = replacement ? replacement : &systemDisk; }

std::error_code WriteBytes(const fs::path& path, std::string_view bytes) { return disk->Write(path, bytes); }
std::error_code Sync(const fs::path& path) { return disk->Sync(path); }
std::error_code Rename(const fs::path& from, const fs::path& to) { return disk->Rename(from, to); }
std::error_code Remove(const fs::path& path) { return disk->Remove(path); }

std::error_code Duplicate(const fs::path& from, const fs::path& to) {
  // A link cannot be made over an existing name. Besides, a leftover `to` may be a second name for
  // the same file, and truncating it in the copy below would empty `from` as well.
  if (const std::error_code error = Remove(to)) return error;
  // Whatever the reason for a failed link, a copy is tried; if `from` is missing, ReadFile then
  // gives the error.
  if (!disk->Link(from, to)) return {};

  std::error_code error;
  const std::optional<std::string> bytes = ReadFile(from, &error);
  if (!bytes) return error;
  error = WriteBytes(to, *bytes);
  return error ? error : Sync(to);
}

fs::path FreeDamagedName(const fs::path& path) {
  fs::path aside = fs::path(path) += ".damaged";
  std::error_code ignored;
  // Each name is built from `path` anew, or the suffixes would pile up.
  for (int number = 2; fs::exists(aside, ignored); ++number)
    aside = fs::path(path) += fmt::format(".damaged-{}", number);
  return aside;
}

}  // namespace FileSteps
}  // namespace Engine
