#include "support/power_cut_disk.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/storage/files.h"

namespace fs = std::filesystem;
using FileSteps::RealDisk;

PowerCutDisk::PowerCutDisk(fs::path folder) : folder_(std::move(folder)) {
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (!entry.is_regular_file()) continue;
    now_.names[entry.path().filename()] = files_;
    now_.bytes[files_++] = ReadFile(entry.path()).value_or("");
  }
  synced_ = now_;
  FileSteps::UseDisk(this);
}

PowerCutDisk::~PowerCutDisk() { FileSteps::UseDisk(nullptr); }

void PowerCutDisk::StartCutting() {
  cutting_ = true;
  cuts_.clear();
  Mark();
}

void PowerCutDisk::Step::ApplyTo(State& state) const {
  if (!ofName) {
    state.bytes[*file] = bytes;
    return;
  }
  if (from) state.names.erase(*from);
  if (file) {
    state.names[name] = *file;
  } else {
    state.names.erase(name);
  }
}

void PowerCutDisk::Take(Step step) {
  step.ApplyTo(now_);
  unsynced_.push_back(std::move(step));
  Mark();
}

void PowerCutDisk::Mark() {
  if (cutting_) cuts_.push_back({synced_, unsynced_});
}

std::error_code PowerCutDisk::Write(const fs::path& path, std::string_view bytes) {
  if (const std::error_code error = RealDisk().Write(path, bytes); error || !InFolder(path)) return error;
  const std::string name = path.filename();
  if (!now_.names.contains(name)) Take({.name = name, .file = files_++});
  Take({.ofName = false, .name = name, .file = now_.names.at(name), .bytes = std::string(bytes)});
  return {};
}

std::error_code PowerCutDisk::Sync(const fs::path& path) {
  if (const std::error_code error = RealDisk().Sync(path)) return error;
  if (path == folder_) {
    synced_.names = now_.names;
    std::erase_if(unsynced_, [](const Step& step) { return step.ofName; });
  } else if (InFolder(path) && now_.names.contains(path.filename())) {
    const int file = now_.names.at(path.filename());
    synced_.bytes[file] = now_.bytes[file];
    std::erase_if(unsynced_, [&](const Step& step) { return !step.ofName && step.file == file; });
  }
  Mark();
  return {};
}

std::error_code PowerCutDisk::Link(const fs::path& from, const fs::path& to) {
  if (const std::error_code error = RealDisk().Link(from, to); error || !InFolder(to)) return error;
  Take({.name = to.filename(), .file = now_.names.at(from.filename())});
  return {};
}

std::error_code PowerCutDisk::Rename(const fs::path& from, const fs::path& to) {
  if (const std::error_code error = RealDisk().Rename(from, to); error || !InFolder(to)) return error;
  Take({.name = to.filename(), .from = from.filename().string(), .file = now_.names.at(from.filename())});
  return {};
}

std::error_code PowerCutDisk::Remove(const fs::path& path) {
  if (const std::error_code error = RealDisk().Remove(path); error || !InFolder(path)) return error;
  if (now_.names.contains(path.filename())) Take({.name = path.filename()});
  return {};
}

PowerCutDisk::Files PowerCutDisk::FilesOf(const State& state) {
  Files files;
  // A file whose bytes never reached the disk is empty.
  for (const auto& [name, file] : state.names) {
    const auto bytes = state.bytes.find(file);
    files[name] = bytes != state.bytes.end() ? bytes->second : "";
  }
  return files;
}

std::vector<PowerCutDisk::Files> PowerCutDisk::States(const std::function<Keeps(int cut)>& keeps) const {
  std::vector<Files> states;
  std::set<Files> seen;
  const auto add = [&](const State& state) {
    Files files = FilesOf(state);
    if (seen.insert(files).second) states.push_back(std::move(files));
  };
  for (int number = 0; number < cuts(); ++number) {
    const Keeps kept = keeps(number);
    const std::vector<Step>& unsynced = cuts_[number].unsynced;
    State state = cuts_[number].synced;
    add(state);
    for (std::size_t done = 0; kept != Keeps::None && done < unsynced.size(); ++done) {
      for (std::size_t early = done + 1; kept == Keeps::Reordered && early < unsynced.size(); ++early) {
        if (!unsynced[early].ofName) continue;
        State reordered = state;
        unsynced[early].ApplyTo(reordered);
        add(reordered);
      }
      unsynced[done].ApplyTo(state);
      add(state);
    }
  }
  return states;
}

void PowerCutDisk::Lay(const Files& files, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}
