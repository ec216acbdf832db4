// Reading whole files, and finding the packaged data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

inline namespace Engine {

// The bytes of a regular file; none, with the reason in `error` when given, when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr);

// The folder "data" beside the running program, wherever that was started from.
std::filesystem::path DataFolderBesideProgram();

// The current world's packaged data, by paths such as "Inventory/weapons.csv".
namespace PackagedData {

std::filesystem::path PathOf(std::string_view relativePath);
bool Exists(std::string_view relativePath);
// As ReadFile, by a path within the packaged data.
std::optional<std::string> Read(std::string_view relativePath, std::error_code* error = nullptr);

}  // namespace PackagedData

// A new, empty folder that is removed again with all it holds: the save folder of a test or a tool.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Engine
