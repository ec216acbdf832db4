// The power cut at every step of a commit, and of the start that completes one: whatever the disk kept, the
// next start loads every record as the last decided commit left it, sets nothing aside, and the commit after
// it loses nothing.
//
// The disk keeps what was synced and each ordered prefix of what was not, and also each such prefix with any
// one later change to the folder, as a disk that reorders them would: for the commit of one record always,
// and for the others with BULWARK_POWER_CUTS_REORDERED. docs/reliability.md gives that long form.
#include <cstdlib>

#include "player/save/saved_rounds.h"
#include "support/faulty_disk.h"
#include "support/power_cut_disk.h"

namespace Ostrel {
namespace {

class PowerCutTest : public SavedRoundsTest {
 protected:
  using Keeps = PowerCutDisk::Keeps;

  // The journal now in the folder decides that the records are as `rounds`; `outcome` names the state.
  void Decided(const std::string& outcome, const Rounds& rounds) {
    decided_[SaveText(SaveFile::kJournalName).value()] = {outcome, rounds};
  }

  static bool LongForm() {
    const char* reordered = std::getenv("BULWARK_POWER_CUTS_REORDERED");
    return reordered && *reordered;
  }

  static std::vector<PowerCutDisk::Files> StatesOf(const PowerCutDisk& disk, bool reordered) {
    return disk.States([=](int) { return reordered ? Keeps::Reordered : Keeps::Prefixes; });
  }

  // Starts on each state that a cut may have left, and commits once more after the start.
  void ExpectEachToLoadWhatWasDecided(const std::vector<PowerCutDisk::Files>& states, int cuts,
                                      bool reordered) {
    std::map<std::string, int> outcomes;
    for (std::size_t index = 0; index < states.size(); ++index) {
      const PowerCutDisk::Files& files = states[index];
      const auto found = decided_.find(files.at(std::string(SaveFile::kJournalName)));
      ASSERT_NE(found, decided_.end()) << "a journal that no commit wrote";
      const auto& [outcome, expected] = found->second;
      SCOPED_TRACE(fmt::format("state {} of {}, {}", index + 1, states.size(), outcome));
      PowerCutDisk::Lay(files, saveFolder());

      EXPECT_EQ(LoadedAfterRestart(), expected);
      SaveAs("later", {"loadout.save"});
      Rounds later = expected;
      later["loadout.save"] = "later";
      EXPECT_EQ(LoadedAfterRestart(), later);
      // Reordered, a file that a commit changes again may be found as it was before the commit that last
      // changed it; it is neither state the journal names, and is kept aside.
      const std::vector<std::string> errors = TakeErrors();
      if (reordered && !SetAside().empty()) {
        EXPECT_THAT(errors, testing::Each(testing::HasSubstr("it is kept aside")));
        ++outcomes[outcome + " with a file kept aside"];
      } else {
        EXPECT_THAT(SetAside(), testing::IsEmpty());
        EXPECT_THAT(errors, testing::IsEmpty());
      }
      if (HasFailure()) return;
      ++outcomes[outcome];
    }
    std::string counts;
    for (const auto& [outcome, count] : outcomes) counts += fmt::format(", {} {}", count, outcome);
    std::printf("%d cuts, %zu states%s\n", cuts, states.size(), counts.c_str());
    decided_.clear();
  }

 private:
  std::map<std::string, std::pair<std::string, Rounds>> decided_;
};

TEST_F(PowerCutTest, ACommitCutAnywhereLoadsAsTheCommitBeforeOrAsItself) {
  struct Case {
    const char* name;
    std::vector<std::string> committed;
    // Of one record the reordered states are few enough for every run; they are what shows the folder synced
    // before the journal stops carrying a file.
    bool reordered;
  };
  for (const Case& test :
       {Case{"one record", {"wallet.save"}, true}, Case{"all five", kAllFive, LongForm()}}) {
    SCOPED_TRACE(test.name);
    PlayerProfile::DeleteLocalFiles();
    Restart();
    SaveAs("round 1", kAllFive);
    std::vector<PowerCutDisk::Files> states;
    int cuts = 0;
    {
      PowerCutDisk disk(saveFolder());
      // The commit before changed the wallet and the inventory: the wallet changes again, as a currency's
      // tick does, and the inventory's bytes leave the journal.
      SaveAs("round 2", {"wallet.save", "inventory.save"});
      Rounds before = LoadedRounds();
      Decided("before", before);
      disk.StartCutting();
      SaveAs("round 3", test.committed);
      for (const std::string& name : test.committed) before[name] = "round 3";
      Decided("after", before);
      states = StatesOf(disk, test.reordered);
      cuts = disk.cuts();
    }
    ExpectEachToLoadWhatWasDecided(states, cuts, test.reordered);
  }
}

TEST_F(PowerCutTest, TheStartThatCompletesACommitCutAnywhereLosesNothing) {
  SaveAs("round 1", kAllFive);
  {
    // Decided, but none of the files replaced.
    FaultyDisk disk([](FaultyDisk::Call call, const std::filesystem::path& file) {
      return call == FaultyDisk::Call::Rename && file.extension() == ".save" ? FaultyDisk::Full()
                                                                             : std::error_code();
    });
    SaveAs("round 2", kAllFive);
  }
  TakeErrors();
  Rounds rounds;
  for (const std::string& name : kAllFive) rounds[name] = "round 2";
  Decided("completed", rounds);

  std::vector<PowerCutDisk::Files> states;
  int cuts = 0;
  {
    PowerCutDisk disk(saveFolder());
    disk.StartCutting();
    Restart();
    profile();
    // The first commit after the start is the one that stops carrying the files.
    SaveAs("round 3", {"progression.save"});
    rounds["progression.save"] = "round 3";
    Decided("after the next commit", rounds);
    states = StatesOf(disk, LongForm());
    cuts = disk.cuts();
  }
  ExpectEachToLoadWhatWasDecided(states, cuts, LongForm());
}

}  // namespace
}  // namespace Ostrel
