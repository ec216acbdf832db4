/*
 * Reads whole files into strings and works out where the packaged data lies. The PackagedData
 * functions all resolve their paths through PathOf, which depends on the current platform's data
 * folder. TemporaryFolder owns a folder on disk for as long as the object lives.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/platform.h"

inline namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error) {
  // Takes errno as it stands, so no other call may come between the failure and this.
  const auto fail = [&] {
    if (error) error->assign(errno, std::generic_category());
    return std::nullopt;
  };
  if (error) error->clear();

  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return fail();

  std::string bytes;
  char block[16384];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // A count of zero ends the loop at the end of the file and on an error alike. A folder, which
  // Linux lets fopen open, fails here.
  if (std::ferror(file.get())) return fail();
  return bytes;
}

std::filesystem::path DataFolderBesideProgram() {
  std::error_code ignored;
  // If the link cannot be read, the path is empty and the result is "data" in the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "data";
}

namespace PackagedData {

std::filesystem::path PathOf(std::string_view relativePath) {
  // Without relative_path(), a leading slash would make the operator drop the data folder
  // altogether.
  return App::platform().dataFolder / std::filesystem::path(relativePath).relative_path();
}

bool Exists(std::string_view relativePath) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathOf(relativePath), ignored);
}

std::optional<std::string> Read(std::string_view relativePath, std::error_code* error) {
  return ReadFile(PathOf(relativePath), error);
}

}  // namespace PackagedData

TemporaryFolder::TemporaryFolder() {
  // The string must be writable, as mkdtemp puts the final name in place of the X's.
  std::string pattern = std::filesystem::temp_directory_path() / "bulwark-XXXXXX";
  if (!mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal goes unreported.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Engine
