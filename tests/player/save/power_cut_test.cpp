// The power cut at every step of a commit, of the start that completes one, and of a start after a kill at
// any step of a commit: whatever the disk kept of what was not synced, the next start loads every record as
// the last decided commit left it, sets nothing aside, logs no error, and the commit after it loses nothing.
//
// A cut that may leave few enough states is tried in every one of them, and one that may leave more in as
// many, drawn with a fixed seed; BULWARK_POWER_CUT_STATES raises that number. docs/reliability.md gives the
// long form and its figures.
#include <cstdlib>

#include "player/save/saved_rounds.h"
#include "support/faulty_disk.h"
#include "support/power_cut_disk.h"

namespace Ostrel {
namespace {

class PowerCutTest : public SavedRoundsTest {
 protected:
  ~PowerCutTest() override {
    if (tally_.cuts == 0) return;
    std::string counts;
    for (const auto& [outcome, count] : tally_.outcomes) counts += fmt::format(", {} {}", count, outcome);
    std::printf("%d cuts (%d tried in every state they may leave), %.0f states possible, %d tried%s\n",
                tally_.cuts, tally_.exhaustiveCuts, tally_.possible, tally_.states, counts.c_str());
  }

  // The journal now in the folder decides that the records are as `rounds`; `outcome` names the state.
  void Decided(const std::string& outcome, const Rounds& rounds) {
    decided_[SaveText(SaveFile::kJournalName).value()] = {outcome, rounds};
  }

  // Of the long form, or none.
  static std::optional<int> LongForm() {
    const char* states = std::getenv("BULWARK_POWER_CUT_STATES");
    return states && std::atoi(states) > 0 ? std::optional(std::atoi(states)) : std::nullopt;
  }
  static int StatesPerCut() { return LongForm().value_or(12); }

  // Starts on each state that a cut may have left, and commits once more after the start.
  void ExpectEachToLoadWhatWasDecided(const PowerCutDisk& disk) {
    const PowerCutDisk::Found found = disk.States(StatesPerCut());
    const HastyDisk hasty;
    tally_.cuts += disk.cuts();
    tally_.exhaustiveCuts += found.exhaustiveCuts;
    tally_.possible += found.possible;
    for (std::size_t index = 0; index < found.states.size(); ++index) {
      const PowerCutDisk::Files& files = found.states[index];
      const auto journal = files.find(std::string(SaveFile::kJournalName));
      ASSERT_NE(journal, files.end()) << "the journal is gone";
      const auto decided = decided_.find(journal->second);
      ASSERT_NE(decided, decided_.end()) << "a journal that no commit wrote";
      const auto& [outcome, expected] = decided->second;
      SCOPED_TRACE(
          fmt::format("state {} of {}, {}: {}", index + 1, found.states.size(), outcome, Shown(files)));
      PowerCutDisk::Lay(files, saveFolder());

      EXPECT_EQ(LoadedAfterRestart(), expected);
      SaveAs("later", {"loadout.save"});
      Rounds later = expected;
      later["loadout.save"] = "later";
      EXPECT_EQ(LoadedAfterRestart(), later);
      EXPECT_THAT(SetAside(), testing::IsEmpty());
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
      if (HasFailure()) return;
      ++tally_.states;
      ++tally_.outcomes[outcome];
    }
    decided_.clear();
  }

  // Round 1 of all five, as the folder's disk holds it; then round 2 of the wallet and the inventory, which
  // the disk keeps only as far as it was synced.
  void Prepare(std::optional<PowerCutDisk>& disk) {
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder()))
      std::filesystem::remove(entry);
    Restart();
    SaveAs("round 1", kAllFive);
    disk.emplace(saveFolder());
    // The wallet changes again in round 3, as a currency's tick does, and the inventory's bytes leave the
    // journal.
    SaveAs("round 2", {"wallet.save", "inventory.save"});
    Decided("before", LoadedRounds());
  }

  // Each file's name, length and round, or how it is torn.
  static std::string Shown(const PowerCutDisk::Files& files) {
    std::string shown;
    for (const auto& [name, bytes] : files) {
      const std::size_t round = bytes.find("round ");
      std::string what = round != bytes.npos ? bytes.substr(round, 7) : "no round";
      if (bytes.empty()) what = "empty";
      if (bytes.ends_with('\0')) what += ", then zeros";
      shown += fmt::format("\n  {} ({} bytes, {})", name, bytes.size(), what);
    }
    return shown;
  }

  static Rounds Of(const std::string& round) {
    Rounds rounds;
    for (const std::string& name : kAllFive) rounds[name] = round;
    return rounds;
  }

 private:
  std::map<std::string, std::pair<std::string, Rounds>> decided_;
  struct {
    int cuts = 0;
    int exhaustiveCuts = 0;
    double possible = 0;
    int states = 0;
    std::map<std::string, int> outcomes;
  } tally_;
};

TEST_F(PowerCutTest, ACommitCutAnywhereLoadsAsTheCommitBeforeOrAsItself) {
  for (const auto& [name, committed] :
       {std::pair("one record", std::vector<std::string>{"wallet.save"}), std::pair("all five", kAllFive)}) {
    SCOPED_TRACE(name);
    std::optional<PowerCutDisk> disk;
    Prepare(disk);
    Rounds after = LoadedRounds();
    disk->StartCutting();
    SaveAs("round 3", committed);
    for (const std::string& file : committed) after[file] = "round 3";
    Decided("after", after);
    ExpectEachToLoadWhatWasDecided(*disk);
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
  Rounds rounds = Of("round 2");
  Decided("completed", rounds);

  PowerCutDisk disk(saveFolder());
  disk.StartCutting();
  Restart();
  profile();
  // The first commit after the start is the one that stops carrying the files.
  SaveAs("round 3", {"progression.save"});
  rounds["progression.save"] = "round 3";
  Decided("after the next commit", rounds);
  ExpectEachToLoadWhatWasDecided(disk);
}

// The kill leaves whatever it cut short unsynced, and the start that follows acts on it: a journal renamed
// but not yet synced with its folder must not be acted on until it is. Each of the roughly 870 cuts may leave
// thousands of states, and starting on one takes milliseconds, so the short form is the journal's own
// (commit_journal_test.cpp), on three small files.
TEST_F(PowerCutTest, AStartAfterAKillAtAnyStepOfACommitCutAnywhereLoadsWhatWasDecided) {
  if (!LongForm()) GTEST_SKIP() << "a long form: BULWARK_POWER_CUT_STATES=N tries up to N states a cut";
  for (int kill = 0;; ++kill) {
    SCOPED_TRACE(fmt::format("killed after {} steps", kill));
    std::optional<PowerCutDisk> disk;
    Prepare(disk);
    const std::string before = SaveText(SaveFile::kJournalName).value();
    disk->KillAfter(kill);
    SaveAs("round 3", kAllFive);
    const bool killed = disk->Killed();
    disk->Revive();
    if (!killed) {
      std::printf("a commit of %d steps killed after 0 to all of them\n", kill - 1);
      break;
    }
    TakeErrors();
    if (SaveText(SaveFile::kJournalName) != before) Decided("after", Of("round 3"));

    disk->StartCutting();
    Restart();
    profile();
    SaveAs("round 4", {"progression.save"});
    Decided("after the next commit", LoadedRounds());
    ExpectEachToLoadWhatWasDecided(*disk);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace Ostrel
