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
// The first free name of NAME.damaged, NAME.damaged-2 and so on.
std::filesystem::path FreeDamagedName(const std::filesystem::path& path);

}  // namespace FileSteps
}  // namespace Engine
