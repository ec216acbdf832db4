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
  // True when all that was staged is decided, or nothing was staged; what was not decided stays staged.
  bool Commit();
  void NoteCommitInFrame(std::set<std::string> records);

  // Also knows each file as the last commit, or the loading, left it: a text of the same stamp is unchanged.
  CommitJournal journal;
  // Saved since the last commit, by file name.
  std::map<std::string, std::string> staged;
  // The records saved since the last commit, without those that an earlier one failed to write.
  std::set<std::string> savedSinceCommit;
  int openExchanges = 0;
  // The outermost exchange runs on a clock of its own.
  bool apart = false;
  // The files that may hold progress which this run could neither load nor put in a safe place.
  std::set<std::string> protectedFiles;
  // The commits of the frame `frame` and the records that they changed. A handler whose changes to two
  // records reach the disk by two commits has forgotten its exchange, and a kill between them leaves a mix.
  std::int64_t frame = -1;
  int commitsInFrame = 0;
  std::set<std::string> changedInFrame;
};

SavedRecords& Records() { return WorldState<SavedRecords>(); }

std::optional<std::string> ReadText(const std::filesystem::path& path, std::error_code* error = nullptr) {
  const std::optional<std::string> bytes = ReadFile(path, error);
  return bytes ? std::optional(DecodeTextFile(*bytes)) : std::nullopt;
}

std::vector<std::string> NamesOf(const std::vector<CommitJournal::Change>& changes) {
  std::vector<std::string> names;
  for (const CommitJournal::Change& change : changes) names.push_back(change.name);
  return names;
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
  for (const std::string& name : opening.pending)
    Log::Info("{} is loaded from the save journal until it can be replaced.", name);
}

bool SavedRecords::Commit() {
  std::vector<CommitJournal::Change> changes;
  bool refused = false;
  std::set<std::string> changed;
  for (auto& [name, text] : std::exchange(staged, {})) {
    if (protectedFiles.contains(name)) {
      Log::Error("Could not save {}: the file there could not be loaded.",
                 (std::filesystem::path(App::platform().saveFolder) / name).string());
      refused = true;
    } else if (journal.StampOf(name) != FileStamp::Of(text)) {
      if (savedSinceCommit.contains(name)) changed.insert(name);
      changes.push_back({name, std::move(text)});
    }
  }

  savedSinceCommit.clear();
  if (!apart) NoteCommitInFrame(std::move(changed));

  const std::uint64_t round = journal.round();
  const std::error_code error = journal.Commit(changes);
  const bool decided = journal.round() != round || changes.empty();
  // What was not decided is tried again with the next commit.
  if (!decided) {
    for (CommitJournal::Change& change : changes) staged.try_emplace(change.name, std::move(change.bytes));
  }
  if (error) {
    std::string names;
    for (const std::string& name : decided ? journal.Pending() : NamesOf(changes))
      names += (names.empty() ? "" : ", ") + name;
    const std::string folder = App::platform().saveFolder.string();
    if (decided) {
      Log::Error("Saved, but could not yet replace {} in {}: {}; it is tried again with the next save.",
                 names, folder, error.message());
    } else {
      Log::Error("Could not save {} in {}: {}.", names.empty() ? "the journal" : names, folder,
                 error.message());
    }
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
void SavedRecords::NoteCommitInFrame(std::set<std::string> records) {
  if (records.empty() || Time::FrameCount() == 0) return;
  if (Time::FrameCount() != frame) {
    frame = Time::FrameCount();
    commitsInFrame = 0;
    changedInFrame.clear();
  }
  const bool wasApart = commitsInFrame > 1 && changedInFrame.size() > 1;
  ++commitsInFrame;
  changedInFrame.merge(records);
  if (wasApart || commitsInFrame < 2 || changedInFrame.size() < 2) return;
  Log::Error("{} were saved by {} commits within one frame: whatever changed them belongs in one Exchange.",
             fmt::format("{}", fmt::join(changedInFrame, ", ")), commitsInFrame);
}

}  // namespace

Exchange::Exchange() { ++Records().openExchanges; }

Exchange::~Exchange() {
  if (open_) Close();
}

bool Exchange::Close() {
  if (!std::exchange(open_, false)) return false;
  SavedRecords& records = Records();
  if (--records.openExchanges > 0) return false;
  // One that saved nothing does not try again what earlier commits failed to write, which would be a write a
  // second for the wallet's ticks on a full disk; it is on the disk when nothing waits to be.
  if (records.savedSinceCommit.empty() && !records.journal.HasUnwrittenChanges()) {
    records.apart = false;
    return records.staged.empty() && !SaveStatus::instance().failing;
  }
  const bool saved = records.Commit();
  records.apart = false;
  return saved;
}

void Exchange::SetApart() {
  SavedRecords& records = Records();
  if (records.openExchanges == 1) records.apart = true;
}

bool Exchange::IsOpen() { return Records().openExchanges > 0; }

SaveStatus& SaveStatus::instance() { return WorldState<SaveStatus>(); }

SaveFile::SaveFile(std::string_view name)
    : file_(std::filesystem::path(App::platform().saveFolder) += name) {}

void SaveFile::Read(const Parser& parse) const {
  SavedRecords& records = Records();
  // A decided save that the file could not be given yet is in the journal, and the file is left to be
  // completed by a later commit.
  if (const std::string* pending = records.journal.PendingBytes(name())) {
    if (!parse(DecodeTextFile(*pending))) Log::Error("The journal's copy of {} is damaged.", name());
    return;
  }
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
}

void SaveFile::Write(std::string text) const {
  SavedRecords& records = Records();
  records.staged[name()] = std::move(text);
  records.savedSinceCommit.insert(name());
  if (!Exchange::IsOpen()) records.Commit();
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
