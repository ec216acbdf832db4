// Files of one folder that are replaced together: after a kill at any moment, the next start finds every one
// of them as it was before a commit, or every one as it is after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

inline namespace Engine {

// What a commit knows of a file: its length and a hash of its bytes. Any one byte changed changes the hash.
struct FileStamp {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;

  static FileStamp Of(std::string_view bytes);
  bool operator==(const FileStamp&) const = default;
};

// The journal is a file beside the others. It names the round of the last commit, the stamp of every file as
// that commit left it, and the whole bytes of the files it changed, so that a start can finish a commit that
// was cut short. The files themselves keep their names and their bytes; each keeps the version before its
// last change as NAME.bak.
//
// A commit is decided when its journal has replaced the last one. Until then every file is as it was; from
// then on the start completes what the kill left undone.
class CommitJournal {
 public:
  struct Change {
    std::string name;  // of a file in the folder, as "wallet.save"
    std::string bytes;
  };

  // What a start found, and what it did about it.
  struct Opening {
    enum class Journal { Missing, Whole, Damaged };
    Journal journal = Journal::Missing;
    // Files that a cut-short commit had not yet replaced, and that were replaced now.
    std::vector<std::string> completed;
    // Files found in neither their old state nor their new while a commit was completed; kept as
    // NAME.damaged.
    std::vector<std::string> keptAside;
    std::error_code error;  // of the first step that failed while completing
  };

  // Called before each step of a commit; false stops the commit there, as a kill would.
  using Proceed = std::function<bool()>;

  explicit CommitJournal(std::filesystem::path journalPath);

  const std::filesystem::path& path() const { return path_; }
  std::uint64_t round() const { return round_; }
  // Of the last commit, or of Know; none for a file that no commit has named.
  std::optional<FileStamp> StampOf(const std::string& name) const;

  // Reads the journal, and completes a commit that was cut short. Call it once, before anything is read.
  Opening Open();
  // Takes a file as it stands into the next journal, as one that was read before any journal was kept.
  void Know(const std::string& name, std::string_view bytes);
  // The next journal leaves the file out.
  void Forget(const std::string& name);
  bool HasUnwrittenChanges() const { return unwritten_; }
  bool NamesNoFiles() const { return stamps_.empty(); }
  // For a folder whose files have all been deleted.
  std::error_code Remove();

  // Replaces the changed files as one, and writes the journal even without changes when Know or Forget has
  // changed what it is to say. On a failure nothing has been decided, unless it failed only in replacing the
  // files, which the next start completes.
  std::error_code Commit(const std::vector<Change>& changes, const Proceed& proceed = {});

 private:
  std::filesystem::path FileNamed(const std::string& name) const { return path_.parent_path() / name; }
  std::string Encode(const std::vector<Change>& changes, const std::map<std::string, FileStamp>& stamps,
                     const std::map<std::string, std::optional<FileStamp>>& earlier) const;
  std::error_code Replace(const Change& change, std::optional<FileStamp> earlier, const Proceed& proceed);

  std::filesystem::path path_;
  std::uint64_t round_ = 0;
  std::map<std::string, FileStamp> stamps_;
  bool unwritten_ = false;
  // Replaced by the last commit, and perhaps not yet on the disk: the next commit syncs them first.
  std::set<std::string> unsynced_;
};

}  // namespace Engine
