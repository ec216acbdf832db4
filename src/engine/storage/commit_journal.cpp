#include "engine/storage/commit_journal.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/storage/durable_file.h"
#include "engine/storage/file_steps.h"
#include "engine/storage/files.h"

inline namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace FileSteps;

constexpr std::string_view kHeading = "commit 1\n";
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;
constexpr std::uint64_t kHashPrime = 0x100000001b3;

// Fowler, Noll and Vo's 1a: each step is a bijection of the state, so two texts of one length that differ in
// a single byte always differ in their hash.
std::uint64_t Hash(std::string_view bytes) {
  std::uint64_t hash = kHashStart;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kHashPrime;
  return hash;
}

std::string StampText(std::optional<FileStamp> stamp) {
  return stamp ? fmt::format("{}:{:016x}", stamp->size, stamp->hash) : "-";
}

std::error_code Interrupted() { return std::make_error_code(std::errc::interrupted); }

// What a write of `bytes` that the power cut short leaves: the first of them, and then perhaps zeros where
// the rest were to go. Such a file holds nothing that the journal does not.
bool IsTornCopy(std::string_view file, std::string_view bytes) {
  const std::size_t written = std::min(file.find('\0'), file.size());
  return file.size() <= bytes.size() && bytes.starts_with(file.substr(0, written)) &&
         file.find_first_not_of('\0', written) == std::string_view::npos;
}

// Reads the journal's text back, word by word; any departure from the form is damage.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Word(std::string_view expected) { return Next(' ') == expected; }
  std::string_view Next(char end) {
    const std::size_t found = text_.find(end);
    if (found == text_.npos) return Fail();
    const std::string_view word = text_.substr(0, found);
    text_.remove_prefix(found + 1);
    return word;
  }
  std::uint64_t Number(char end, int base = 10) {
    const std::string_view word = Next(end);
    std::uint64_t number = 0;
    const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), number, base);
    if (error != std::errc() || last != word.data() + word.size() || word.empty()) Fail();
    return number;
  }
  std::optional<FileStamp> Stamp(char end) {
    if (text_.starts_with("-")) {
      Next(end);
      return std::nullopt;
    }
    FileStamp stamp;
    stamp.size = Number(':');
    stamp.hash = Number(end, 16);
    return stamp;
  }
  std::string_view Bytes(std::uint64_t size) {
    if (size >= text_.size() || text_[size] != '\n') return Fail();
    const std::string_view bytes = text_.substr(0, size);
    text_.remove_prefix(size + 1);
    return bytes;
  }
  bool AtEnd() const { return text_.empty(); }
  bool failed = false;

 private:
  std::string_view Fail() {
    failed = true;
    text_ = {};
    return {};
  }

  std::string_view text_;
};

struct Parsed {
  std::uint64_t round = 0;
  std::map<std::string, FileStamp> stamps;
  struct Text {
    std::string name;
    std::string_view bytes;
    std::optional<FileStamp> earlier;
  };
  std::vector<Text> texts;
};

std::optional<Parsed> Parse(std::string_view journal) {
  const std::size_t end = journal.rfind("end ");
  if (!journal.starts_with(kHeading) || end == journal.npos) return std::nullopt;
  Reader check(journal.substr(end + 4));
  if (check.Number('\n', 16) != Hash(journal.substr(0, end)) || check.failed || !check.AtEnd())
    return std::nullopt;

  Parsed parsed;
  Reader reader(journal.substr(kHeading.size(), end - kHeading.size()));
  if (!reader.Word("round")) return std::nullopt;
  parsed.round = reader.Number('\n');
  while (!reader.AtEnd() && !reader.failed) {
    const std::string_view kind = reader.Next(' ');
    const std::string name(reader.Next(' '));
    if (kind == "file") {
      if (const std::optional<FileStamp> stamp = reader.Stamp('\n')) parsed.stamps[name] = *stamp;
    } else if (kind == "text") {
      const std::optional<FileStamp> earlier = reader.Stamp(' ');
      const std::uint64_t size = reader.Number('\n');
      parsed.texts.push_back({name, reader.Bytes(size), earlier});
    } else {
      return std::nullopt;
    }
    // A name is a plain file name of the folder, never a way out of it.
    if (name.empty() || name.find('/') != name.npos || name == "." || name == "..") return std::nullopt;
  }
  if (reader.failed) return std::nullopt;
  for (const Parsed::Text& text : parsed.texts) {
    const auto stamp = parsed.stamps.find(text.name);
    if (stamp == parsed.stamps.end() || stamp->second != FileStamp::Of(text.bytes)) return std::nullopt;
  }
  return parsed;
}

}  // namespace

FileStamp FileStamp::Of(std::string_view bytes) { return {bytes.size(), Hash(bytes)}; }

CommitJournal::CommitJournal(fs::path journalPath) : path_(std::move(journalPath)) {}

std::optional<FileStamp> CommitJournal::StampOf(const std::string& name) const {
  const auto found = stamps_.find(name);
  return found != stamps_.end() ? std::optional(found->second) : std::nullopt;
}

const std::string* CommitJournal::PendingBytes(const std::string& name) const {
  const auto found = owed_.find(name);
  return found != owed_.end() && !found->second.replaced ? &found->second.bytes : nullptr;
}

std::vector<std::string> CommitJournal::Pending() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : owed_) {
    if (!entry.replaced) names.push_back(name);
  }
  return names;
}

CommitJournal::Opening CommitJournal::Open() {
  Opening opening;
  FileSteps::Remove(fs::path(path_) += ".tmp");
  const std::optional<std::string> journal = ReadFile(path_);
  if (!journal) return opening;

  const std::optional<Parsed> parsed = Parse(*journal);
  if (!parsed) {
    opening.journal = Opening::Journal::Damaged;
    opening.error = Duplicate(path_, FreeDamagedName(path_));
    if (!opening.error) opening.error = FileSteps::Remove(path_);
    return opening;
  }

  opening.journal = Opening::Journal::Whole;
  round_ = parsed->round;
  stamps_ = parsed->stamps;
  for (const Parsed::Text& text : parsed->texts) owed_[text.name] = {std::string(text.bytes), text.earlier};
  // A kill may have come between the journal's rename and the sync of its folder. Until both are on the disk
  // a power cut can bring back the journal before, which knows nothing of the files replaced for this one,
  // so nothing is replaced before they are; the files are read from the journal meanwhile.
  durable_ = false;
  if (const std::error_code error = MakeDurable()) {
    opening.error = error;
    opening.pending = Pending();
    return opening;
  }
  opening.error = ReplaceOwed({}, &opening);
  return opening;
}

std::error_code CommitJournal::MakeDurable() {
  if (durable_) return {};
  for (const fs::path& synced : {path_, path_.parent_path()}) {
    if (const std::error_code error = Sync(synced)) return error;
  }
  durable_ = true;
  return {};
}

void CommitJournal::Know(const std::string& name, std::string_view bytes) {
  const FileStamp stamp = FileStamp::Of(bytes);
  if (StampOf(name) == stamp) return;
  stamps_[name] = stamp;
  unwritten_ = true;
}

void CommitJournal::Forget(const std::string& name) {
  unwritten_ |= stamps_.erase(name) > 0;
  owed_.erase(name);
}

std::error_code CommitJournal::Remove() {
  if (const std::error_code error = FileSteps::Remove(path_)) return error;
  stamps_.clear();
  owed_.clear();
  unwritten_ = false;
  return {};
}

std::string CommitJournal::Encode(const std::map<std::string, FileStamp>& stamps,
                                  const std::map<std::string, Owed>& owed) const {
  std::string text(kHeading);
  text += fmt::format("round {}\n", round_ + 1);
  for (const auto& [name, stamp] : stamps) text += fmt::format("file {} {}\n", name, StampText(stamp));
  for (const auto& [name, entry] : owed) {
    text += fmt::format("text {} {} {}\n", name, StampText(entry.earlier), entry.bytes.size());
    text += entry.bytes;
    text += '\n';
  }
  text += fmt::format("end {:016x}\n", Hash(text));
  return text;
}

std::error_code CommitJournal::Commit(const std::vector<Change>& changes, const Proceed& proceed) {
  if (changes.empty() && !unwritten_) {
    if (const std::error_code error = MakeDurable()) return error;
    return ReplaceOwed(proceed, nullptr);
  }
  const auto step = [&] { return !proceed || proceed(); };

  std::map<std::string, FileStamp> stamps = stamps_;
  std::map<std::string, Owed> owed = owed_;
  for (const Change& change : changes) {
    stamps[change.name] = FileStamp::Of(change.bytes);
    // A file that an earlier commit could not replace still holds what it held before that commit.
    const auto found = owed_.find(change.name);
    const bool unreplaced = found != owed_.end() && !found->second.replaced;
    owed[change.name] = {change.bytes, unreplaced ? found->second.earlier : StampOf(change.name)};
  }

  // A file that an earlier commit replaced leaves the journal only once its bytes and then its name in the
  // folder are on the disk; until then the journal carries it again. One that changes again is synced too:
  // the next journal takes it for the file's version before, and it becomes the backup.
  std::vector<std::string> settled;
  for (const auto& [name, entry] : owed_) {
    if (!entry.replaced) continue;
    if (!step()) return Interrupted();
    if (!Sync(FileNamed(name))) settled.push_back(name);
  }
  if (!settled.empty()) {
    if (!step()) return Interrupted();
    if (Sync(path_.parent_path())) settled.clear();
  }
  for (const std::string& name : settled) {
    if (owed.at(name).replaced) owed.erase(name);
  }

  const fs::path temporary = fs::path(path_) += ".tmp";
  const std::string journal = Encode(stamps, owed);
  for (const auto& action : std::initializer_list<std::function<std::error_code()>>{
           [&] { return WriteBytes(temporary, journal); },
           [&] { return Sync(temporary); },
           [&] { return Rename(temporary, path_); },
           [&] { return Sync(path_.parent_path()); },
       }) {
    if (!step()) return Interrupted();
    if (const std::error_code error = action()) return error;
  }

  ++round_;
  durable_ = true;
  stamps_ = std::move(stamps);
  owed_ = std::move(owed);
  unwritten_ = false;
  return ReplaceOwed(proceed, nullptr);
}

// Tries every file that does not yet hold its bytes, whatever happens to the others.
std::error_code CommitJournal::ReplaceOwed(const Proceed& proceed, Opening* opening) {
  std::error_code first;
  for (auto& [name, entry] : owed_) {
    if (entry.replaced) continue;
    const std::error_code error = Replace(name, entry, proceed, opening);
    if (error == Interrupted()) return error;
    if (error && !first) first = error;
    if (error && opening) opening->pending.push_back(name);
  }
  return first;
}

// The file's version before the change becomes its backup; a file in neither state is kept aside instead, so
// that the backup stays good. A file that already holds the bytes is left as it is. The bytes are not synced
// here: the journal holds them until a later commit has synced the file and its name.
std::error_code CommitJournal::Replace(const std::string& name, Owed& owed, const Proceed& proceed,
                                       Opening* opening) {
  const auto step = [&] { return !proceed || proceed(); };
  const DurableFile file(FileNamed(name));

  if (!step()) return Interrupted();
  bool backUp = false;
  if (const std::optional<std::string> now = ReadFile(file.path())) {
    const FileStamp stamp = FileStamp::Of(*now);
    if (stamp == FileStamp::Of(owed.bytes)) {
      owed.replaced = true;
      return {};
    }
    // Bytes that had not reached the disk when the power went: there is nothing in them to keep.
    const bool neverWritten = std::ranges::all_of(*now, [](char byte) { return byte == '\0'; });
    const bool isEarlier = !owed.earlier || stamp == *owed.earlier;
    backUp = isEarlier && !neverWritten;
    if (!backUp && !neverWritten && !IsTornCopy(*now, owed.bytes) && !owed.keptAside) {
      if (const std::error_code error = file.KeepAside()) return error;
      owed.keptAside = true;
      if (opening) opening->keptAside.push_back(name);
    }
  }
  for (const DurableFile::Step action : DurableFile::kWriteSteps) {
    using enum DurableFile::Step;
    if (action == SyncTemporary || action == SyncFolder) continue;
    if ((action == StageBackup || action == ReplaceBackup) && !backUp) continue;
    if (!step()) return Interrupted();
    if (const std::error_code error = file.Perform(action, owed.bytes)) return error;
  }
  owed.replaced = true;
  if (opening) opening->completed.push_back(name);
  return {};
}

}  // namespace Engine
