#include "player/save/save_file.h"

#include <map>
#include <set>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/storage/commit_journal.h"
#include "engine/storage/files.h"
#include "foundation/text/unicode.h"

namespace Ostrel {
namespace {

// What the records of this run have written, and are about to.
struct SavedRecords {
  SavedRecords() : journal(std::filesystem::path(App::platform().saveFolder) / SaveFile::kJournalName) {
    Open();
  }

  void Open();
  // True when everything staged is decided, or there was nothing to commit; false leaves it staged. `lone` is
  // the record whose save, outside any exchange, asked for the commit.
  bool Commit(std::string_view lone = {});
  void NoteLoneSave(const std::string& name);

  // Also knows each file as the last commit, or the loading, left it: a text of the same stamp is unchanged.
  CommitJournal journal;
  // Saved since the last commit, by file name.
  std::map<std::string, std::string> staged;
  int openExchanges = 0;
  // A record saved, or put right, since the outermost exchange opened.
  bool savedInExchange = false;
  // The files that may hold progress which this run could neither load nor put in a safe place.
  std::set<std::string> protectedFiles;
  // The records that changed by saves of their own in the frame of `loneFrame`: two of them are a handler
  // that forgot its exchange, and a kill between them would leave a mix.
  std::int64_t loneFrame = -1;
  std::set<std::string> loneSaves;
};

SavedRecords& Records() { return WorldState<SavedRecords>(); }

std::optional<std::string> ReadText(const std::filesystem::path& path, std::error_code* error = nullptr) {
  const std::optional<std::string> bytes = ReadFile(path, error);
  return bytes ? std::optional(DecodeTextFile(*bytes)) : std::nullopt;
}

void SavedRecords::Open() {
  const CommitJournal::Opening opening = journal.Open();
  if (opening.journal == CommitJournal::Opening::Journal::Damaged) {
    Log::Error("The save journal {} is damaged; the save files are loaded as they stand.",
               journal.path().string());
  }
  for (const std::string& name : opening.keptAside) {
    Log::Error("The save file {} was damaged; it is kept aside, and the last save is put in its place.",
               name);
  }
  for (const std::string& name : opening.completed)
    Log::Info("Completed the save of {} that was cut short.", name);
  if (opening.error) Log::Error("Could not complete the last save: {}.", opening.error.message());
}

bool SavedRecords::Commit(std::string_view lone) {
  bool refused = false;
  std::vector<CommitJournal::Change> changes;
  for (auto& [name, text] : std::exchange(staged, {})) {
    if (protectedFiles.contains(name)) {
      Log::Error("Could not save {}: the file there could not be loaded.",
                 (std::filesystem::path(App::platform().saveFolder) / name).string());
      refused = true;
    } else if (journal.StampOf(name) != FileStamp::Of(text)) {
      if (name == lone) NoteLoneSave(name);
      changes.push_back({name, std::move(text)});
    }
  }

  const std::uint64_t round = journal.round();
  const std::error_code error = journal.Commit(changes);
  const bool decided = journal.round() != round || (changes.empty() && !error);
  // What was not decided is tried again with the next commit.
  if (!decided) {
    for (CommitJournal::Change& change : changes) staged.try_emplace(change.name, std::move(change.bytes));
  }
  if (error) {
    std::string names;
    for (const CommitJournal::Change& change : changes) names += (names.empty() ? "" : ", ") + change.name;
    Log::Error("Could not save {} in {}: {}.", names.empty() ? "the journal" : names,
               App::platform().saveFolder.string(), error.message());
  }

  const bool saved = decided && !refused;
  SaveStatus& status = SaveStatus::instance();
  if (saved == status.failing) {
    status.failing = !saved;
    (saved ? status.onResumed : status.onFailed).Raise();
  }
  return saved;
}

// Frames are counted only where the game runs, so a test that calls the records directly is not a handler.
void SavedRecords::NoteLoneSave(const std::string& name) {
  const std::int64_t frame = Time::FrameCount();
  if (frame == 0) return;
  if (frame != loneFrame) {
    loneFrame = frame;
    loneSaves.clear();
  }
  if (!loneSaves.insert(name).second || loneSaves.size() != 2) return;
  Log::Error(
      "{} were saved by commits of their own within one frame: whatever changed them belongs in one "
      "Exchange.",
      fmt::format("{}", fmt::join(loneSaves, " and ")));
}

}  // namespace

Exchange::Exchange() {
  SavedRecords& records = Records();
  if (records.openExchanges++ == 0) records.savedInExchange = false;
}

Exchange::~Exchange() {
  if (open_) Close();
}

bool Exchange::Close() {
  if (!std::exchange(open_, false)) return false;
  SavedRecords& records = Records();
  if (--records.openExchanges > 0) return false;
  // One that saved nothing does not try again what earlier commits failed to write, which would be a write a
  // second for the wallet's ticks on a full disk; it is on the disk when nothing waits to be.
  if (!records.savedInExchange && !records.journal.HasUnwrittenChanges())
    return records.staged.empty() && !SaveStatus::instance().failing;
  return records.Commit();
}

bool Exchange::IsOpen() { return Records().openExchanges > 0; }

SaveStatus& SaveStatus::instance() { return WorldState<SaveStatus>(); }

SaveFile::SaveFile(std::string_view name)
    : file_(std::filesystem::path(App::platform().saveFolder) += name) {}

void SaveFile::Read(const Parser& parse) const {
  SavedRecords& records = Records();
  const std::optional<FileStamp> committed = records.journal.StampOf(name());
  if (!MayExist(file_.path())) {
    if (committed) Recover(parse, "missing");
    return;
  }

  std::error_code error;
  if (const std::optional<std::string> bytes = ReadFile(file_.path(), &error)) {
    if (committed && FileStamp::Of(*bytes) != *committed) {
      Recover(parse, "not what was last saved");
    } else if (!parse(DecodeTextFile(*bytes))) {
      Recover(parse, "damaged");
    } else {
      records.journal.Know(name(), *bytes);
    }
    return;
  }

  Log::Error("Could not open the save file {}: {}. It will be left as it is.", file_.path().string(),
             error.message());
  records.protectedFiles.insert(name());
  if (const std::optional<std::string> backup = ReadText(file_.backupPath())) parse(*backup);
}

void SaveFile::Recover(const Parser& parse, std::string_view fault) const {
  const std::optional<std::string> backup = ReadText(file_.backupPath());
  const bool backupIsGood = backup && parse(*backup);
  const bool backupIsUnreadable = !backup && MayExist(file_.backupPath());
  Log::Error("The save file {} is {}; {}.", file_.path().string(), fault,
             backupIsGood ? "its backup was loaded" : "there is no good backup, so it starts afresh");

  // The file is put right at once, and the journal told: the record may not be saved again before the next
  // start.
  SavedRecords& records = Records();
  const std::string restored = backupIsGood ? ReadFile(file_.backupPath()).value_or("null") : "null";
  const bool keptAside = !MayExist(file_.path()) || !file_.KeepAside();
  const bool mended = !backupIsUnreadable && keptAside && !file_.Restore(restored);
  if (!mended) {
    records.protectedFiles.insert(name());
    return;
  }
  records.journal.Know(name(), restored);
  if (!Exchange::IsOpen()) records.Commit();
  records.savedInExchange = true;
}

void SaveFile::Write(std::string text) const {
  SavedRecords& records = Records();
  records.staged[name()] = std::move(text);
  records.savedInExchange = true;
  if (!Exchange::IsOpen()) records.Commit(name());
}

void SaveFile::Delete() const {
  SavedRecords& records = Records();
  records.staged.erase(name());
  records.journal.Forget(name());
  if (records.journal.NamesNoFiles()) {
    if (const std::error_code error = records.journal.Remove()) {
      Log::Error("Could not delete {}: {}.", records.journal.path().string(), error.message());
    }
  } else if (!Exchange::IsOpen()) {
    records.Commit();
  }

  if (const std::error_code error = file_.Delete()) {
    Log::Error("Could not delete {}: {}.", file_.path().string(), error.message());
  } else {
    records.protectedFiles.erase(name());
  }
}

}  // namespace Ostrel
