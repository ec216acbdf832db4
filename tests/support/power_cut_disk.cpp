/*
 * Carries out each step on the real disk, then repeats it in a model that keeps synced and current
 * contents apart. While cutting is on, a copy of the model is stored after each step as one cut.
 * States later turns each cut into a list of independent choices, one for each unsettled name and
 * each unsettled file, and combines them into the folders that a start might find. Files are known
 * by number, so that a name can move from one to another without touching the bytes.
 */
#include "support/power_cut_disk.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

#include "engine/storage/files.h"

namespace fs = std::filesystem;
using FileSteps::RealDisk;

namespace {

std::error_code KilledError() { return std::make_error_code(std::errc::operation_canceled); }

// What a file written since its last sync may hold after a cut.
enum Tear { Synced, Nothing, Whole, Zeros, Half, HalfThenZeros, kTears };

std::string Torn(Tear tear, const std::optional<std::string>& synced, const std::string& bytes) {
  switch (tear) {
    case Synced: return synced.value_or("");
    case Nothing: return "";
    case Whole: return bytes;
    case Zeros: return std::string(bytes.size(), '\0');
    case Half: return bytes.substr(0, bytes.size() / 2);
    case HalfThenZeros:
      // Subtracting the half keeps the full length for odd sizes: 5 bytes become 2 kept and 3
      // zeros.
      return bytes.substr(0, bytes.size() / 2) + std::string(bytes.size() - bytes.size() / 2, '\0');
    case kTears: break;
  }
  return {};
}

// One thing that a cut leaves open: a name's entry in the folder, or a file's bytes.
struct Choice {
  std::string name;                           // of a name
  std::vector<std::optional<int>> files;      // what the name may stand for; [0] as synced
  std::size_t now = 0;                        // what it stands for in the folder
  int file = -1;                              // of a file's bytes
  std::vector<std::string> bytes;             // what the file may hold; [0] as synced
  std::array<std::size_t, kTears> tear = {};  // the index in `bytes` of each way to tear it
  // A `file` below 0 marks the choice as one about a name; real file numbers start at 0.
  std::size_t size() const { return file < 0 ? files.size() : bytes.size(); }
};

}  // namespace

PowerCutDisk::PowerCutDisk(fs::path folder) : folder_(std::move(folder)) {
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (!entry.is_regular_file()) continue;
    disk_.now.names[entry.path().filename()] = files_;
    disk_.now.bytes[files_++] = ReadFile(entry.path()).value_or("");
  }
  disk_.synced = disk_.now;
  FileSteps::UseDisk(this);
}

PowerCutDisk::~PowerCutDisk() { FileSteps::UseDisk(nullptr); }

void PowerCutDisk::StartCutting() {
  // Only the stored cuts are dropped. Changes still unsynced at this point stay open in the cuts
  // that follow.
  cutting_ = true;
  cuts_.clear();
  Mark();
}

bool PowerCutDisk::Step() {
  if (!stepsBeforeKill_) return true;
  // After KillAfter(2) two steps pass and the third finds 0. The count stays there, so all later
  // steps are refused too.
  if (*stepsBeforeKill_ == 0) return false;
  --*stepsBeforeKill_;
  return true;
}

void PowerCutDisk::ChangeName(const std::string& name, std::optional<int> file) {
  if (file) {
    disk_.now.names[name] = *file;
  } else {
    disk_.now.names.erase(name);
  }
  // The history grows even when a name returns to an earlier file, and its last entry always
  // matches `now`.
  disk_.renamed[name].push_back(file);
}

void PowerCutDisk::Mark() {
  if (cutting_) cuts_.push_back(disk_);
}

std::error_code PowerCutDisk::Write(const fs::path& path, std::string_view bytes) {
  if (!Step()) return KilledError();
  // A failed step leaves the model as it was. A file outside the folder is written but not
  // modelled, though it has used up a step.
  if (const std::error_code error = RealDisk().Write(path, bytes); error || !InFolder(path)) return error;
  const std::string name = path.filename();
  // An existing name keeps its file number, so another name linked to that file shows the new
  // bytes as well.
  if (!disk_.now.names.contains(name)) ChangeName(name, files_++);
  const int file = disk_.now.names.at(name);
  disk_.now.bytes[file] = bytes;
  disk_.written.insert(file);
  Mark();
  return {};
}

std::error_code PowerCutDisk::Sync(const fs::path& path) {
  if (!Step()) return KilledError();
  if (const std::error_code error = RealDisk().Sync(path)) return error;
  if (path == folder_) {
    // Syncing the folder settles names only; a file's bytes stay open until the file itself is
    // synced, and the other way round.
    disk_.synced.names = disk_.now.names;
    disk_.renamed.clear();
  } else if (InFolder(path) && disk_.now.names.contains(path.filename())) {
    const int file = disk_.now.names.at(path.filename());
    disk_.synced.bytes[file] = disk_.now.bytes[file];
    disk_.written.erase(file);
  }
  Mark();
  return {};
}

std::error_code PowerCutDisk::Link(const fs::path& from, const fs::path& to) {
  if (!Step()) return KilledError();
  if (const std::error_code error = RealDisk().Link(from, to); error || !InFolder(to)) return error;
  // Both names now share one number. `from` must be a name the model knows, or `at` throws.
  ChangeName(to.filename(), disk_.now.names.at(from.filename()));
  Mark();
  return {};
}

std::error_code PowerCutDisk::Rename(const fs::path& from, const fs::path& to) {
  if (!Step()) return KilledError();
  if (const std::error_code error = RealDisk().Rename(from, to); error || !InFolder(to)) return error;
  // The number is read before the old name goes. The two name changes are recorded separately, so
  // a cut may leave the file under both names or under neither.
  const int file = disk_.now.names.at(from.filename());
  ChangeName(from.filename(), std::nullopt);
  ChangeName(to.filename(), file);
  Mark();
  return {};
}

std::error_code PowerCutDisk::Remove(const fs::path& path) {
  if (!Step()) return KilledError();
  if (const std::error_code error = RealDisk().Remove(path); error || !InFolder(path)) return error;
  // Removing a name that the model does not hold adds no cut.
  if (disk_.now.names.contains(path.filename())) {
    ChangeName(path.filename(), std::nullopt);
    Mark();
  }
  return {};
}

PowerCutDisk::Found PowerCutDisk::States(int perCut, std::uint64_t seed) const {
  Found found;
  std::map<Files, std::size_t> seen;
  for (std::size_t number = 0; number < cuts_.size(); ++number) {
    const Cut& cut = cuts_[number];

    std::vector<Choice> choices;
    std::set<int> named;
    for (const auto& [name, file] : cut.synced.names) {
      if (!cut.renamed.contains(name)) named.insert(file);
    }
    for (const auto& [name, changes] : cut.renamed) {
      Choice choice{.name = name};
      const auto synced = cut.synced.names.find(name);
      choice.files.push_back(synced != cut.synced.names.end() ? std::optional(synced->second) : std::nullopt);
      for (const std::optional<int> file : changes) {
        // Each outcome is listed once: a name made and removed again gives none and the file, not
        // none twice.
        if (std::ranges::find(choice.files, file) == choice.files.end()) choice.files.push_back(file);
      }
      const auto now = cut.now.names.find(name);
      const std::optional<int> nowFile =
          now != cut.now.names.end() ? std::optional(now->second) : std::nullopt;
      choice.now = std::ranges::find(choice.files, nowFile) - choice.files.begin();
      for (const std::optional<int> file : choice.files) {
        if (file) named.insert(*file);
      }
      choices.push_back(std::move(choice));
    }
    const std::size_t nameChoices = choices.size();
    for (const int file : cut.written) {
      // Bytes that no possible name leads to could not be seen, and would only multiply the
      // combinations.
      if (!named.contains(file)) continue;
      Choice choice{.file = file};
      const auto synced = cut.synced.bytes.find(file);
      const std::optional<std::string> before =
          synced != cut.synced.bytes.end() ? std::optional(synced->second) : std::nullopt;
      for (int tear = 0; tear < kTears; ++tear) {
        std::string bytes = Torn(static_cast<Tear>(tear), before, cut.now.bytes.at(file));
        const auto same = std::ranges::find(choice.bytes, bytes);
        // For new bytes the search ends at end(), whose index is just where push_back then puts
        // them. Tears that come out alike share an index: for a single byte, Half equals Nothing.
        choice.tear[tear] = same - choice.bytes.begin();
        if (same == choice.bytes.end()) choice.bytes.push_back(std::move(bytes));
      }
      choices.push_back(std::move(choice));
    }

    // A double, as the product of many choices could overflow an integer. It counts combinations
    // before equal states are merged.
    double possible = 1;
    for (const Choice& choice : choices) possible *= static_cast<double>(choice.size());
    found.possible += possible;

    // A state by the index of each choice.
    const auto add = [&](const std::vector<std::size_t>& picked) {
      std::map<std::string, std::optional<int>> names;
      for (const auto& [name, file] : cut.synced.names) names[name] = file;
      std::map<int, std::string> bytes;
      for (const auto& [file, text] : cut.synced.bytes) bytes[file] = text;
      for (std::size_t index = 0; index < choices.size(); ++index) {
        const Choice& choice = choices[index];
        if (index < nameChoices) {
          names[choice.name] = choice.files[picked[index]];
        } else {
          bytes[choice.file] = choice.bytes[picked[index]];
        }
      }
      Files files;
      for (const auto& [name, file] : names) {
        // Names that share a number get the same bytes, so linked names are torn alike.
        if (file) files[name] = bytes[*file];
      }
      // The key is copied, which leaves `files` intact for the move below.
      const auto [state, added] = seen.try_emplace(files, found.states.size());
      if (added) {
        found.states.push_back(std::move(files));
        found.lastCut.push_back(static_cast<int>(number));
      } else {
        // Cuts are visited in rising order, so the last one written here is the latest.
        found.lastCut[state->second] = static_cast<int>(number);
      }
    };

    std::vector<std::size_t> picked(choices.size(), 0);
    if (possible <= perCut) {
      ++found.exhaustiveCuts;
      // Counts like an odometer with the first choice turning fastest: sizes 2 and 3 give (0,0),
      // (1,0), (0,1) and so on up to (1,2). With no choices, the single settled state is added and
      // the loop ends.
      for (;;) {
        add(picked);
        std::size_t index = 0;
        while (index < choices.size() && ++picked[index] == choices[index].size()) picked[index++] = 0;
        if (index == choices.size()) break;
      }
      continue;
    }

    std::vector<std::vector<std::size_t>> chosen;
    chosen.push_back(picked);
    std::vector<std::size_t> whole(choices.size());
    for (std::size_t index = 0; index < choices.size(); ++index)
      whole[index] = index < nameChoices ? choices[index].now : choices[index].tear[Whole];
    chosen.push_back(whole);
    for (std::size_t index = 0; index < nameChoices; ++index) {
      chosen.push_back(whole);
      // Index 0 is the synced entry, so just this one name's change is lost.
      chosen.back()[index] = 0;
    }
    for (const Tear tear : {Nothing, Zeros, Half, HalfThenZeros}) {
      chosen.push_back(whole);
      for (std::size_t index = nameChoices; index < choices.size(); ++index)
        chosen.back()[index] = choices[index].tear[tear];
    }
    // Seeding by cut number keeps a cut's draws independent of how many were made for the cuts
    // before it.
    std::mt19937_64 random(seed * 1'000'003 + number);
    // A draw may repeat a state already chosen, which `add` then merges.
    while (chosen.size() < static_cast<std::size_t>(perCut)) {
      for (std::size_t index = 0; index < choices.size(); ++index)
        picked[index] = std::uniform_int_distribution<std::size_t>(0, choices[index].size() - 1)(random);
      chosen.push_back(picked);
    }
    // The order above decides what survives a small limit: with 3 changed names and a `perCut` of
    // 5, the synced state, the whole one and the three lost names remain.
    if (chosen.size() > static_cast<std::size_t>(perCut)) chosen.resize(perCut);
    for (const std::vector<std::size_t>& state : chosen) add(state);
  }
  return found;
}

void PowerCutDisk::Lay(const Files& files, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  // Binary mode keeps zeros and line breaks exactly as the state holds them.
  for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}
