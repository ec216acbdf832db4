#include "player/save/save_file.h"

#include <set>

#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "foundation/text/unicode.h"

namespace Ostrel {
namespace {

// The files that may hold progress which this run could neither load nor put in a safe place.
struct ProtectedFiles {
  std::set<std::filesystem::path> paths;
};

std::set<std::filesystem::path>& Protected() { return WorldState<ProtectedFiles>().paths; }

std::optional<std::string> ReadText(const std::filesystem::path& path, std::error_code* error = nullptr) {
  const std::optional<std::string> bytes = ReadFile(path, error);
  return bytes ? std::optional(DecodeTextFile(*bytes)) : std::nullopt;
}

}  // namespace

SaveFile::SaveFile(std::string_view name)
    : file_(std::filesystem::path(App::platform().saveFolder) += name) {}

void SaveFile::Read(const Parser& parse) const {
  if (!MayExist(file_.path())) return;

  std::error_code error;
  if (const std::optional<std::string> text = ReadText(file_.path(), &error)) {
    if (!parse(*text)) Recover(parse);
    return;
  }

  Log::Error("Could not open the save file {}: {}. It will be left as it is.", file_.path().string(),
             error.message());
  Protected().insert(file_.path());
  if (const std::optional<std::string> backup = ReadText(file_.backupPath())) parse(*backup);
}

void SaveFile::Recover(const Parser& parse) const {
  const std::optional<std::string> backup = ReadText(file_.backupPath());
  const bool backupIsGood = backup && parse(*backup);
  const bool backupIsUnreadable = !backup && MayExist(file_.backupPath());
  Log::Error("The save file {} is damaged; {}.", file_.path().string(),
             backupIsGood ? "its backup was loaded" : "there is no good backup, so it starts afresh");

  // The file is put right at once: the record may not be saved again before the next start.
  const bool mended =
      !backupIsUnreadable && !file_.KeepAside() && !file_.Restore(backupIsGood ? *backup : "null");
  if (!mended) Protected().insert(file_.path());
}

void SaveFile::Write(std::string_view text) const {
  if (Protected().contains(file_.path())) {
    Log::Error("Could not save {}: the file there could not be loaded.", file_.path().string());
  } else if (const std::error_code error = file_.Write(text)) {
    Log::Error("Could not save {}: {}.", file_.path().string(), error.message());
  }
}

void SaveFile::Delete() const {
  if (const std::error_code error = file_.Delete()) {
    Log::Error("Could not delete {}: {}.", file_.path().string(), error.message());
  } else {
    Protected().erase(file_.path());
  }
}

}  // namespace Ostrel
