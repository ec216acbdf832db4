// The single steps that the durable writes are made of. Each gives the error of the call that failed.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

inline namespace Engine {
namespace FileSteps {

// Creates the folder when needed, and truncates what was there.
std::error_code WriteBytes(const std::filesystem::path& path, std::string_view bytes);
// Waits until a file's bytes, or a folder's names, are on the disk.
std::error_code Sync(const std::filesystem::path& path);
// A second name for the file where the file system allows one, and otherwise a synced copy.
std::error_code Duplicate(const std::filesystem::path& from, const std::filesystem::path& to);
std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Succeeds when there is nothing of that name.
std::error_code Remove(const std::filesystem::path& path);
// The first free name of NAME.damaged, NAME.damaged-2 and so on.
std::filesystem::path FreeDamagedName(const std::filesystem::path& path);

// The calls that change what the disk holds, which the steps above are made of. A test puts a disk of its own
// in their place, to fail a step as a full disk does or to learn what a power cut would leave; it passes
// what it does not change on to RealDisk().
class Disk {
 public:
  virtual ~Disk() = default;
  virtual std::error_code Write(const std::filesystem::path& path, std::string_view bytes) = 0;
  virtual std::error_code Sync(const std::filesystem::path& path) = 0;
  // A hard link.
  virtual std::error_code Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual std::error_code Remove(const std::filesystem::path& path) = 0;
};

Disk& RealDisk();
// Every step goes through `disk` from now on, or through the real calls again for none. Not for use while
// another thread saves.
void UseDisk(Disk* disk);

}  // namespace FileSteps
}  // namespace Engine
