#include "player/save/save_file.h"

#include <map>
#include <set>

#include "engine/core/world.h"
#include "engine/storage/commit_journal.h"
#include "engine/storage/files.h"
#include "foundation/json/parser.h"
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

  // Also knows each file as the last commit, or the loading, left it: a text of the same stamp is unchanged.
  CommitJournal journal;
  // Saved since the last commit, by file name.
  std::map<std::string, std::string> staged;
  // The records saved since the last commit, without those that an earlier one failed to write.
  std::set<std::string> savedSinceCommit;
  int openExchanges = 0;
  // The files that may hold progress which this run could neither load nor put in a safe place.
  std::set<std::string> protectedFiles;
  // By file name, the text that the record was last loaded or saved with: what a save changes is told
  // against it.
  std::map<std::string, std::string> lastTexts;
};

SavedRecords& Records() { return WorldState<SavedRecords>(); }

std::optional<std::string> ReadText(const std::filesystem::path& path, std::error_code* error = nullptr) {
  const std::optional<std::string> bytes = ReadFile(path, error);
  return bytes ? std::optional(DecodeTextFile(*bytes)) : std::nullopt;
}

// The top-level members that differ between two texts of a record, but its version stamp; all of it when
// either is no object.
std::vector<std::string> ChangedMembers(std::string_view before, std::string_view after) {
  JSON::Value old;
  JSON::Value now;
  try {
    old = JSON::Parser::Parse(before);
    now = JSON::Parser::Parse(after);
  } catch (const std::exception&) {
    return {"its text"};
  }
  if (!old.IsObject() || !now.IsObject()) return {"its text"};
  std::vector<std::string> changed;
  const auto differs = [](const JSON::Value& one, const JSON::Value& other, const std::string& key) {
    return key != "gameVersion" && one[key].ToString() != other[key].ToString();
  };
  for (const JSON::Member& member : now.ObjectValue) {
    if (differs(now, old, member.key)) changed.push_back(member.key);
  }
  for (const JSON::Member& member : old.ObjectValue) {
    if (now[member.key].IsNull() && differs(now, old, member.key) &&
        std::ranges::find(changed, member.key) == changed.end())
      changed.push_back(member.key);
  }
  return changed;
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
  for (auto& [name, text] : std::exchange(staged, {})) {
    if (protectedFiles.contains(name)) {
      Log::Error("Could not save {}: the file there could not be loaded.",
                 (std::filesystem::path(App::platform().saveFolder) / name).string());
      refused = true;
    } else if (journal.StampOf(name) != FileStamp::Of(text)) {
      changes.push_back({name, std::move(text)});
    }
  }

  savedSinceCommit.clear();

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
  if (records.savedSinceCommit.empty() && !records.journal.HasUnwrittenChanges()) return AllSaved();
  return records.Commit();
}

bool Exchange::IsOpen() { return Records().openExchanges > 0; }

bool Exchange::AllSaved() { return Records().staged.empty() && !SaveStatus::instance().failing; }

void Exchange::ReportChangeOutside(std::string_view record, std::string_view change) {
  Log::Error("{} changed outside an exchange: {}. Whatever changes it belongs in one Exchange, or apart.",
             record.starts_with('/') ? record.substr(1) : record, change);
}

SaveStatus& SaveStatus::instance() { return WorldState<SaveStatus>(); }

SaveFile::SaveFile(std::string_view name)
    : file_(std::filesystem::path(App::platform().saveFolder) += name) {}

void SaveFile::Read(const Parser& parseText) const {
  SavedRecords& records = Records();
  const Parser parse = [&](std::string_view text) {
    const bool parsed = parseText(text);
    if (parsed) records.lastTexts[name()] = text;
    return parsed;
  };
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

void SaveFile::KnowNew(std::string text) const { Records().lastTexts[name()] = std::move(text); }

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
  const bool mended = !backupIsUnreadable && keptAside && !file_.WriteWithoutBackup(restored);
  if (!mended) {
    records.protectedFiles.insert(name());
    return;
  }
  records.journal.Know(name(), restored);
  if (!Exchange::IsOpen()) records.Commit();
}

void SaveFile::Write(std::string text, Check check) const {
  SavedRecords& records = Records();
  std::string& last = records.lastTexts[name()];
  if (check == Check::TheText && !Exchange::IsOpen() && text != last) {
    const std::vector<std::string> members = ChangedMembers(last, text);
    if (!members.empty()) Exchange::CheckChange(name(), "{} saved", fmt::join(members, ", "));
  }
  last = text;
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
