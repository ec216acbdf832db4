// A disk that does what it is asked in a real folder, and keeps beside it what the folder's disk would hold
// if the power were cut after any one step: a file's bytes are on it once the file is synced, a name (made,
// renamed, linked or removed) once the folder is synced. What was not yet synced may have reached it or not,
// in any mix and in no particular order: each name that changed since the folder's last sync may be found as
// it was then or as any of its changes left it, and a file written since its last sync may hold what it held
// then, nothing, or its new bytes whole, as zeros, cut to half, or half of them and then zeros.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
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

  // Every step after the next `steps` is refused and does nothing, as if the process had been killed there;
  // what the disk holds of the steps before stays unsynced. Revive ends it.
  void KillAfter(int steps) { stepsBeforeKill_ = steps; }
  void Revive() { stepsBeforeKill_.reset(); }
  bool Killed() const { return stepsBeforeKill_ == 0; }

  // What the disk may hold after the cuts, each once. A cut that may leave at most `perCut` states gives
  // every one of them; one that may leave more gives `perCut` of them: what was synced, everything whole,
  // everything but one name's change and everything with each file torn one way, and then states drawn at
  // random from the rest with a fixed seed.
  struct Found {
    std::vector<Files> states;
    std::vector<int> lastCut;  // of each state, the last cut that may leave it, counted from 0
    int exhaustiveCuts = 0;    // cuts whose every state is among them
    double possible = 0;       // states that the cuts may leave in all, some of them alike
  };
  Found States(int perCut, std::uint64_t seed = 1) const;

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
  // What the disk holds as synced, what the folder shows, and what may or may not have reached the disk.
  struct Cut {
    State synced;
    State now;
    // Each name changed since the folder's last sync: what it stood for after each change, in order; none
    // when it was removed.
    std::map<std::string, std::vector<std::optional<int>>> renamed;
    std::set<int> written;  // files written since their last sync
  };

  bool InFolder(const std::filesystem::path& path) const { return path.parent_path() == folder_; }
  // False, and the step is not done, once the process counts as killed.
  bool Step();
  void ChangeName(const std::string& name, std::optional<int> file);
  void Mark();

  std::filesystem::path folder_;
  Cut disk_;
  int files_ = 0;
  bool cutting_ = false;
  std::optional<int> stepsBeforeKill_;
  std::vector<Cut> cuts_;
};

// In use from its making to its end: does every step but the syncs, which it takes as done, for a test that
// starts again on many states that a cut may leave and has no need to wait for the disk between them.
class HastyDisk final : public FileSteps::Disk {
 public:
  HastyDisk() { FileSteps::UseDisk(this); }
  ~HastyDisk() override { FileSteps::UseDisk(nullptr); }
  HastyDisk(const HastyDisk&) = delete;
  HastyDisk& operator=(const HastyDisk&) = delete;

  std::error_code Write(const std::filesystem::path& path, std::string_view bytes) override {
    return FileSteps::RealDisk().Write(path, bytes);
  }
  std::error_code Sync(const std::filesystem::path&) override { return {}; }
  std::error_code Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return FileSteps::RealDisk().Link(from, to);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return FileSteps::RealDisk().Rename(from, to);
  }
  std::error_code Remove(const std::filesystem::path& path) override {
    return FileSteps::RealDisk().Remove(path);
  }
};
