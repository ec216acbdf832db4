#include "foundation/data/text_asset_file.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/storage/files.h"
#include "foundation/text/unicode.h"

namespace {

namespace fs = std::filesystem;

// Where a file is read from: the packaged data, or a plain file.
struct Location {
  std::string_view path;  // as the error line shows it
  std::optional<std::string_view> packagedPath;
  fs::path fullPath;
};

// A rooted path, or one with ":/" in it, is a plain file. Any other lies in the packaged data, and anything
// up to the data folder's own name is cut off. That name is a common word, so it only counts as a whole
// folder of the path, and a rooted path that holds it still means the place it names: a save folder may well
// lie below "/data".
Location Locate(std::string_view path, const fs::path& root) {
  if (fs::path(path).is_absolute()) return {path, std::nullopt, path};
  const std::string folder = (root / "").parent_path().filename().string();
  if (const std::size_t at = ("/" + std::string(path)).find("/" + folder + "/"); at != path.npos)
    path.remove_prefix(at);
  if (path.find(":/") != path.npos) return {path, std::nullopt, root / path};

  const std::string_view packagedPath =
      path.starts_with(folder + "/") ? path.substr(folder.size() + 1) : path;
  return {path, packagedPath, PackagedData::PathOf(packagedPath)};
}

void LogFailure(const Location& location, const fs::path& root, std::error_code error) {
  const fs::path& fullPath = location.fullPath;
  if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
    Log::Exception(fs::filesystem_error("TextAssetReader could not open the file", fullPath, error));
    return;
  }
  Log::Error(
      "TextAssetReader could not open {}\n  Provided path: '{}'\n  Searched in:\n    '{}'\n  Reason:\n    {}",
      fullPath.filename().string(), location.path, root.string(),
      fs::is_directory(fullPath.parent_path(), error) ? "The specified file does not exist."
                                                      : "The path contains a directory that does not exist.");
}

}  // namespace

std::optional<std::string> TextReader::ReadLine() {
  if (position_ >= text_.size()) return std::nullopt;
  const std::size_t end = std::min(text_.find_first_of("\r\n", position_), text_.size());
  std::string line = text_.substr(position_, end - position_);
  position_ = std::min(end + (text_.compare(end, 2, "\r\n") == 0 ? 2 : 1), text_.size());
  return line;
}

std::string TextReader::ReadToEnd() { return text_.substr(std::exchange(position_, text_.size())); }

std::optional<TextReader> TextAssetReader::Open(std::string_view path) {
  const fs::path& root = App::platform().dataFolder;
  const Location location = Locate(path, root);

  std::error_code error;
  const std::optional<std::string> bytes = location.packagedPath
                                               ? PackagedData::Read(*location.packagedPath, &error)
                                               : ReadFile(location.fullPath, &error);
  if (bytes) return TextReader(DecodeTextFile(*bytes));
  LogFailure(location, root, error);
  return std::nullopt;
}

std::optional<std::string> TextAssetFile::ReadAllText() {
  if (!Reader) return std::nullopt;
  std::string text = Reader->ReadToEnd();
  Close();
  return text;
}
