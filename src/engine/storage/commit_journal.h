// Files of one folder that are replaced together: after a kill at any moment, the next start finds every one
// of them as it was before a commit, or every one as it is after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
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
// that commit left it, and the whole bytes of every file that may not yet hold them on the disk: the files it
// changed, and those that an earlier commit changed and that were not yet replaced, or not yet synced with
// their names. The files themselves keep their names and their bytes; each keeps the version before its last
// change as NAME.bak.
//
// A commit is decided when its journal has replaced the last one. Until then every file is as it was; from
// then on the next commit or start completes what a kill, a full disk or a power cut left undone. A file's
// bytes leave the journal only once the file and its name in the folder have been synced.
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
    // Files that could not be replaced now: their bytes are in the journal, and are tried again later.
    std::vector<std::string> pending;
    std::error_code error;  // of the first step that failed while completing
  };

  // Called before each step of a commit; false stops the commit there, as a kill would.
  using Proceed = std::function<bool()>;

  explicit CommitJournal(std::filesystem::path journalPath);

  const std::filesystem::path& path() const { return path_; }
  std::uint64_t round() const { return round_; }
  // Of the last commit, or of Know; none for a file that no commit has named.
  std::optional<FileStamp> StampOf(const std::string& name) const;
  // The bytes of a decided commit that the file does not hold yet, because replacing it failed.
  const std::string* PendingBytes(const std::string& name) const;
  std::vector<std::string> Pending() const;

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
  // changed what it is to say; files that an earlier commit could not replace are tried again. On a failure
  // nothing has been decided (round() is unchanged), unless it failed only in replacing files, which every
  // later commit and start tries again.
  std::error_code Commit(const std::vector<Change>& changes, const Proceed& proceed = {});

 private:
  // A file whose bytes the journal holds.
  struct Owed {
    std::string bytes;
    std::optional<FileStamp> earlier;  // of the file before the commit that changed it
    bool replaced = false;             // but perhaps not on the disk yet
    bool keptAside = false;            // what the file held, as it was in neither state
  };

  std::filesystem::path FileNamed(const std::string& name) const { return path_.parent_path() / name; }
  std::string Encode(const std::map<std::string, FileStamp>& stamps,
                     const std::map<std::string, Owed>& owed) const;
  // Syncs the journal and its folder, unless they are known to be on the disk.
  std::error_code MakeDurable();
  std::error_code ReplaceOwed(const Proceed& proceed, Opening* opening);
  std::error_code Replace(const std::string& name, Owed& owed, const Proceed& proceed, Opening* opening);

  std::filesystem::path path_;
  std::uint64_t round_ = 0;
  std::map<std::string, FileStamp> stamps_;
  bool unwritten_ = false;
  std::map<std::string, Owed> owed_;
  // False from a start until the journal it read is synced with its folder: no file is replaced before.
  bool durable_ = true;
};

}  // namespace Engine
