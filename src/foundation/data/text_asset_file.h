// A text file opened by its path in the packaged data folder, or by an absolute path, and read by line or
// whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// A cursor over decoded text. A line ends at "\n", "\r" or "\r\n".
class TextReader {
 public:
  explicit TextReader(std::string text) : text_(std::move(text)) {}

  // None at the end of the text.
  std::optional<std::string> ReadLine();
  std::string ReadToEnd();

 private:
  std::string text_;
  std::size_t position_ = 0;
};

namespace TextAssetReader {

// None, after one error in the log, when the file cannot be opened.
std::optional<TextReader> Open(std::string_view path);

}  // namespace TextAssetReader

// A file that could not be opened reads as nothing, so loaders go on with empty data.
class TextAssetFile {
 public:
  explicit TextAssetFile(std::string path) : Path(std::move(path)), Reader(TextAssetReader::Open(Path)) {}

  std::string Path;
  std::optional<TextReader> Reader;

  bool IsOpen() const { return Reader.has_value(); }
  std::optional<std::string> ReadLine() { return Reader ? Reader->ReadLine() : std::nullopt; }
  // Whatever has not been read yet; closes the file.
  std::optional<std::string> ReadAllText();
  void Close() { Reader.reset(); }
};
