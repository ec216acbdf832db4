// A disk that does what it is asked in a real folder, and keeps beside it what the folder's disk would hold
// if the power were cut after any one step: a file's bytes are on it once the file is synced, a name (made,
// renamed, linked or removed) once the folder is synced. What was not yet synced may have reached it all the
// same, but only in the order in which it was done.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/file_steps.h"

class PowerCutDisk final : public FileSteps::Disk {
 public:
  // A folder's files by name, as a start would find them.
  using Files = std::map<std::string, std::string>;

  // In use from its making to its end, in place of the real disk, for the files of `folder`; what the
  // folder holds now counts as synced.
  explicit PowerCutDisk(std::filesystem::path folder);
  ~PowerCutDisk() override;
  PowerCutDisk(const PowerCutDisk&) = delete;
  PowerCutDisk& operator=(const PowerCutDisk&) = delete;

  // Cuts are counted from here on: before the first step after it, and after each step.
  void StartCutting();
  int cuts() const { return static_cast<int>(cuts_.size()); }
  // What a disk keeps of the steps that were not synced when the power went.
  enum class Keeps {
    None,
    Prefixes,  // each ordered prefix of them
    // Also each prefix with one later step of a name, as a disk that reorders the changes to a folder would
    Reordered,
  };
  // What the disk may hold after a cut, each once, in the order of the cuts: what was synced, and what
  // `keeps` says of the rest.
  std::vector<Files> States(const std::function<Keeps(int cut)>& keeps) const;

  std::error_code Write(const std::filesystem::path& path, std::string_view bytes) override;
  std::error_code Sync(const std::filesystem::path& path) override;
  std::error_code Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Remove(const std::filesystem::path& path) override;

  // Puts those files, and nothing else, in a folder.
  static void Lay(const Files& files, const std::filesystem::path& folder);

 private:
  // The folder's names, each of them standing for a file by its number, and the files' bytes.
  struct State {
    std::map<std::string, int> names;
    std::map<int, std::string> bytes;
  };
  // A step as the disk may keep it: a name made, moved or removed, or a file's bytes.
  struct Step {
    bool ofName = true;
    std::string name;
    std::optional<std::string> from;  // the name that a rename takes away
    std::optional<int> file;          // what the name stands for from then on; none for a removal
    std::string bytes;                // the file's new bytes, of a step that is not of a name
    void ApplyTo(State& state) const;
  };
  struct Cut {
    State synced;
    std::vector<Step> unsynced;
  };

  bool InFolder(const std::filesystem::path& path) const { return path.parent_path() == folder_; }
  void Take(Step step);
  void Mark();
  static Files FilesOf(const State& state);

  std::filesystem::path folder_;
  State now_;
  State synced_;
  std::vector<Step> unsynced_;
  int files_ = 0;
  bool cutting_ = false;
  std::vector<Cut> cuts_;
};
