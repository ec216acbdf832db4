// The game started on a returning player's saves with one file damaged: a save file or a file of the shipped
// data, missing, empty, cut short or garbled. It must start, or say why it cannot; either way it must not
// crash, and no save that was whole may lose what it held.
//
// Without BULWARK_DAMAGE_ALL only every seventeenth data file is damaged; docs/reliability.md gives the long
// form.
#include <fstream>

#include "app/saved_profiles.h"
#include "reliability/drive_run.h"
#include "reliability/environment.h"
#include "services/stand_ins/local_purchases.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, CutShort, Garbled };
constexpr Damage kDamages[] = {Damage::Missing, Damage::Empty, Damage::CutShort, Damage::Garbled};
constexpr const char* kDamageNames[] = {"missing", "empty", "cut short", "garbled"};

void Write(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Writes the damaged form of `bytes` at `path`, or nothing for a missing file.
void WriteDamaged(const fs::path& path, const std::string& bytes, Damage damage) {
  switch (damage) {
    case Damage::Missing: return;
    case Damage::Empty: return Write(path, "");
    case Damage::CutShort: return Write(path, std::string_view(bytes).substr(0, bytes.size() / 2));
    case Damage::Garbled: {
      std::string garbled = bytes;
      RandomGenerator random(bytes.size());
      for (int flips = std::max<int>(3, garbled.size() / 50); flips > 0 && !garbled.empty(); --flips)
        garbled[random.Range(0, static_cast<int>(garbled.size()))] = static_cast<char>(random.Range(0, 256));
      return Write(path, garbled);
    }
  }
}

// What a player would miss if it were lost.
struct Progress {
  std::vector<std::pair<std::string, int>> currencies;
  int experience = 0;
  std::vector<std::pair<std::string, int>> items;
  std::vector<std::pair<int, float>> stages;
  int activeLoadout = 0;

  bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
  *out << progress.currencies.size() << " currencies, " << progress.experience << " experience, "
       << progress.items.size() << " items, " << progress.stages.size() << " stages";
}

// A world on the shipped data and that save folder, at the time at which bulwark-drive starts.
constexpr const char* kRecordNames[] = {"profile", "wallet", "inventory", "loadout", "progression"};

// Each test plays on copies of one returning player's saves. Worlds come and go with the reads, since there
// is only ever one.
class DamagedFilesTest : public testing::Test {
 protected:
  DamagedFilesTest() {
    {
      const auto world = WorldOn(saveFolder());
      SaveRichProfile();
    }
    // Every file gets a backup that holds what it holds, as one would after a save that changed nothing.
    for (const char* name : kRecordNames) {
      const fs::path file = saveFolder() / fmt::format("{}.save", name);
      fs::copy_file(file, fs::path(file) += ".bak", fs::copy_options::overwrite_existing);
    }
    reference = ProgressOnDisk(saveFolder());
  }

  const fs::path& saveFolder() const { return saves_.path(); }

  // The records in the folder as the game with its shipped data reads them.
  static Progress ProgressOnDisk(const fs::path& folder) {
    const auto world = WorldOn(folder);
    const PlayerProfile& profile = PlayerProfile::EnsureInitialized();
    Progress progress;
    for (const Currency& currency : profile.wallet->currencies) {
      // Stamina fills up as time passes.
      if (currency.GetCurrencyType() != CurrencyTypes::STAMINA)
        progress.currencies.emplace_back(currency.ID, currency.amount);
    }
    progress.experience = profile.profileData->experience;
    // Weapons above the player's level are set aside, and saved all the same.
    for (const auto* list : {&profile.inventory->items, &profile.inventory->invalidItems}) {
      for (const ItemPtr& item : *list) progress.items.emplace_back(item->itemUID, item->level);
    }
    std::ranges::sort(progress.items);
    for (const auto& stage : profile.progression->stageProgression)
      progress.stages.emplace_back(stage.stageID, stage.completionPercent);
    progress.activeLoadout = profile.loadouts->activeLoadout;
    return progress;
  }

  // Copies the saves into a folder of their own.
  fs::path CopyOfSaves(const TemporaryFolder& into) const {
    fs::path folder = into.path() / "saves";
    fs::copy(saveFolder(), folder, fs::copy_options::recursive);
    return folder;
  }

  // Starts the game and waits for the main menu. Checks that it did not crash, and that it either got there
  // or said why not, naming `culprit`.
  static void ExpectStartsOrSaysWhy(const DriveRun& run, std::string_view culprit) {
    EXPECT_FALSE(run.crashed()) << run.errors;
    if (!run.succeeded()) {
      EXPECT_THAT(run.errors, testing::HasSubstr(culprit)) << run.output;
    }
  }

  Progress reference;

 private:
  TemporaryFolder saves_;
};

TEST_F(DamagedFilesTest, ASaveFileThatIsDamagedGivesWayToItsBackupAndTheOthersKeepAll) {
  for (const char* name : kRecordNames) {
    for (const Damage damage : kDamages) {
      SCOPED_TRACE(fmt::format("{} {}", name, kDamageNames[static_cast<int>(damage)]));
      TemporaryFolder place;
      const fs::path saves = CopyOfSaves(place);
      const fs::path file = saves / fmt::format("{}.save", name);
      const std::string bytes = ReadFile(file).value();
      fs::remove(file);
      WriteDamaged(file, bytes, damage);

      const DriveRun run = RunDrive({"--save-dir", saves.string()}, "until 30 Campaign\n");
      ASSERT_FALSE(run.crashed()) << run.errors;
      EXPECT_TRUE(run.succeeded()) << run.output << run.errors;

      // The journal names every file, so even a missing one is damage, and gives way to its backup.
      const Progress progress = ProgressOnDisk(saves);
      EXPECT_EQ(progress, reference);
    }
  }
}

TEST_F(DamagedFilesTest, ADamagedDataFileNeitherCrashesTheGameNorHarmsTheSaves) {
  const fs::path shipped = fs::canonical(DataFolderBesideProgram());
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), shipped));
  }
  std::ranges::sort(files);
  const bool all = std::getenv("BULWARK_DAMAGE_ALL") != nullptr;

  int started = 0;
  int runs = 0;
  for (std::size_t index = 0; index < files.size(); ++index) {
    if (!all && index % 17 != 0) continue;
    const fs::path& damagedFile = files[index];
    for (const Damage damage : kDamages) {
      SCOPED_TRACE(fmt::format("{} {}", damagedFile.string(), kDamageNames[static_cast<int>(damage)]));
      TemporaryFolder place;
      const fs::path saves = CopyOfSaves(place);
      // The shipped files by links, apart from the damaged one.
      const fs::path data = place.path() / "data";
      for (const fs::path& file : files) {
        fs::create_directories((data / file).parent_path());
        if (file != damagedFile) fs::create_symlink(shipped / file, data / file);
      }
      WriteDamaged(data / damagedFile, ReadFile(shipped / damagedFile).value(), damage);

      const DriveRun run =
          RunDrive({"--save-dir", saves.string(), "--data-dir", data.string()}, "until 30 Campaign\n");
      ExpectStartsOrSaysWhy(run, damagedFile.filename().string());
      started += run.succeeded();
      ++runs;
      EXPECT_EQ(ProgressOnDisk(saves), reference) << run.errors;
      if (HasFailure()) return;
    }
  }
  RecordProperty("started", fmt::format("{} of {}", started, runs));
  std::printf("The game started in %d of %d runs on damaged data.\n", started, runs);
}

TEST_F(DamagedFilesTest, AFullDiskIsReportedAndHarmsNoSave) {
  TemporaryFolder place;
  const fs::path saves = CopyOfSaves(place);
  // A file system of its own, filled up before the game starts, in a namespace where this user may mount one.
  const std::string script = fmt::format(
      "set -e; mkdir -p {0}/disk; mount -t tmpfs -o size=1m tmpfs {0}/disk; cp -a {1}/. {0}/disk/; "
      "dd if=/dev/zero of={0}/disk/filler bs=4k 2>/dev/null || true; "
      "'{2}' --seed 1 --save-dir {0}/disk < {0}/commands > {0}/output 2> {0}/errors || echo $? > {0}/status; "
      "rm {0}/disk/filler; cp -a {0}/disk/. {1}/",
      place.path().string(), saves.string(), ProgramBesideTests("bulwark-drive").string());
  Write(place.path() / "commands", "until 30 Campaign\nmonkey 150\n");
  if (std::system("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "no file system can be mounted here";
  ASSERT_EQ(std::system(fmt::format("unshare -rm sh -c '{}'", ReplaceAll(script, "'", "'\\''")).c_str()), 0);

  const std::string errors = ReadFile(place.path() / "errors").value_or("");
  EXPECT_FALSE(fs::exists(place.path() / "status")) << errors;
  EXPECT_THAT(errors, testing::HasSubstr("No space left on device"));
  EXPECT_THAT(errors, testing::Not(testing::HasSubstr("Sanitizer")));
  EXPECT_EQ(ProgressOnDisk(saves), reference);
}

// An energy pack bought on a full disk, then a kill, then a start with room: the pack is granted once, or the
// store refused it and it was never shown as bought. In the second case the disk has room for the store's
// list of purchases alone.
TEST_F(DamagedFilesTest, AnEnergyPackBoughtOnAFullDiskIsGrantedOnceOrWasNeverShownBought) {
  if (std::system("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "no file system can be mounted here";
  constexpr int kPack = 80;  // the energy of the pack for $0.99
  const auto energyIn = [](const fs::path& folder) {
    const auto world = WorldOn(folder);
    return PlayerProfile::EnsureInitialized().wallet->GetAmount(CurrencyTypes::ENERGY);
  };
  const int before = energyIn(saveFolder());

  for (const bool roomForTheStore : {false, true}) {
    SCOPED_TRACE(roomForTheStore ? "room for the store's list" : "full");
    TemporaryFolder place;
    const fs::path saves = CopyOfSaves(place);
    Write(
        place.path() / "to the dialog",
        "until 30 Campaign\nwait 3\ntap Shop\nwait 2\ndrag 270 700 270 200\nwait 2\ntap $0.99\nuntil 5 Buy\n"
        "wait 0.3\n");
    Write(place.path() / "buy", "tap Buy\nwait 2\ntexts\n");
    Write(place.path() / "start", "until 30 Campaign\nwait 5\n");
    // The game reads its commands from a pipe that stays open, so that it is still running when it is killed.
    const std::string script = fmt::format(
        "set -e; cd {0}; mkdir disk; mount -t tmpfs -o size=1m tmpfs disk; cp -a {1}/. disk/; "
        "dd if=/dev/zero of=disk/filler bs=4k 2>/dev/null || true; mkfifo input; "
        "'{2}' --seed 1 --save-dir disk < input > bought 2> errors & game=$!; exec 3> input; "
        "answered() {{ waited=0; while [ \"$(grep -c -e '^ok' -e '^error' bought || true)\" -lt $1 ]; do "
        "kill -0 $game; waited=$((waited + 1)); [ $waited -lt 900 ]; sleep 0.1; done; }}; "
        "cat 'to the dialog' >&3; answered 9; {3} cat buy >&3; answered 12; kill -9 $game; wait $game || "
        "true; "
        "exec 3>&-; cp -a disk/. at-kill; rm disk/filler; "
        "'{2}' --seed 2 --save-dir disk < start > started 2>> errors || echo $? > status; cp -a disk/. {1}/",
        place.path().string(), saves.string(), ProgramBesideTests("bulwark-drive").string(),
        roomForTheStore ? "truncate -s -4k disk/filler;" : "");
    ASSERT_EQ(std::system(fmt::format("unshare -rm sh -c '{}'", ReplaceAll(script, "'", "'\\''")).c_str()), 0)
        << ReadFile(place.path() / "errors").value_or("");

    const std::string errors = ReadFile(place.path() / "errors").value_or("");
    EXPECT_FALSE(fs::exists(place.path() / "status")) << errors;
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("Sanitizer")));
    const bool shownBought = ReadFile(place.path() / "bought").value().find(" Claim\n") != std::string::npos;
    EXPECT_EQ(shownBought, roomForTheStore);
    if (roomForTheStore) {
      EXPECT_EQ(energyIn(place.path() / "at-kill"), before)
          << "the grant was saved: the disk had room for it";
    }
    EXPECT_EQ(energyIn(saves), before + (shownBought ? kPack : 0));
    EXPECT_EQ(ReadFile(saves / LocalPurchases::kUnfinishedFileName).value_or(""), "");
  }
}

}  // namespace
}  // namespace Ostrel
