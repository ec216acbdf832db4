/*
 * Puts saving and loading through damaged, missing and unwritable files, and through commits that
 * fail or are grouped in an exchange. A test lays out the folder with WriteSaveFile or with real
 * commits, starts again with Restart, and compares the loaded values, the files on disk and the
 * logged errors. TakeErrors empties the log as it returns it, so an exact match also shows that
 * nothing else was logged since the last call. A directory or a link in the way of a file plays
 * the disk that refuses a write. Gold totals count from the 200 that a new wallet holds.
 */
#include "player/player_test.h"

namespace Ostrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Experience serves as the marker: a test gives each version of the file its own number, so the
// number that loads tells which version it came from.
class SaveFileTest : public PlayerTest {
 protected:
  // The doubled braces are fmt's escape for single ones: ProfileWith(120) gives
  // {"experience":120}, and the members left out take their defaults.
  static std::string ProfileWith(int experience) { return fmt::format(R"({{"experience":{}}})", experience); }

  int ExperienceAfterRestart() {
    Restart();
    return ProfileData::Load()->experience;
  }

  // Works on profile.save directly, with no exchange around it, so that a test can stop between
  // two steps of a write.
  const DurableFile file{saveFolder() / "profile.save"};
};

// The two whole writes leave 2 in the file and 1 in its backup, so a wrong fallback to the backup
// would show as 1. The loop runs from no step done to all of them, hence the <=. Write and Perform
// return a value that is false on success.
TEST_F(SaveFileTest, AWriteCutAtAnyStepLoadsAsTheOldStateOrTheNew) {
  for (int stepsDone = 0; stepsDone <= std::ssize(DurableFile::kWriteSteps); ++stepsDone) {
    SCOPED_TRACE(stepsDone);
    ASSERT_FALSE(file.Write(ProfileWith(1)));
    ASSERT_FALSE(file.Write(ProfileWith(2)));

    int expected = 2;
    for (const auto step : std::span(DurableFile::kWriteSteps).first(stepsDone)) {
      ASSERT_FALSE(file.Perform(step, ProfileWith(3)));
      // Replacing the file is the step that decides: a cut before it must load 2, and a cut at any
      // step from it on must load 3.
      if (step == DurableFile::Step::ReplaceFile) expected = 3;
    }
    // Bytes that were never synced may be lost with the power.
    if (stepsDone == 1) WriteSaveFile("profile.save.tmp", R"({"exper)");
    EXPECT_EQ(ExperienceAfterRestart(), expected);

    // Nothing that the cut left behind gets in the way of the next write.
    ASSERT_FALSE(file.Write(ProfileWith(4)));
    EXPECT_EQ(SaveText("profile.save"), ProfileWith(4));
    // A write leaves in the backup what the file held just before, so this is 2 or 3 depending on
    // the cut, never the 1 from the start of the round.
    EXPECT_EQ(SaveText("profile.save.bak"), ProfileWith(expected));
  }
}

// The texts are empty, cut short, not JSON, of the wrong root type, and with a number or a date of
// the wrong kind. The backup is written once, before the loop, so it has to outlast all six.
TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndItsBackupTakesOverForGood) {
  const std::string damaged[] = {
      "",    R"({"experience":17)",      "\x01\xFE garbage",
      "[1]", R"({"experience":"many"})", R"({"experience":9,"firstInstallDateUTC":"soon"})",
  };
  WriteSaveFile("profile.save.bak", ProfileWith(120));
  for (int number = 1; const std::string& text : damaged) {
    SCOPED_TRACE(text);
    WriteSaveFile("profile.save", text);

    EXPECT_EQ(ExperienceAfterRestart(), 120);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("its backup was loaded")));
    // Copies set aside must not overwrite each other: the first is profile.save.damaged, the
    // second profile.save.damaged-2, the sixth profile.save.damaged-6.
    EXPECT_EQ(SaveText(number == 1 ? "profile.save.damaged" : fmt::format("profile.save.damaged-{}", number)),
              text);
    // This second start must be quiet as well: an error from it would stay in the log and break
    // the next round's match of exactly one.
    EXPECT_EQ(ExperienceAfterRestart(), 120);
    ++number;
  }
}

// One member of the wrong type condemns the whole record: the readable experience of 9 is not
// salvaged, and the record starts from 0. It must still be able to save, which the 5 shows after
// the next start.
TEST_F(SaveFileTest, WithoutAGoodBackupTheRecordIsNew) {
  WriteSaveFile("profile.save", R"({"experience":9,"musicOn":[]})");
  WriteSaveFile("profile.save.bak", "{");

  EXPECT_EQ(ExperienceAfterRestart(), 0);
  EXPECT_EQ(TakeErrors().size(), 1u);
  Changed([&] { profile().GainExp(5); });
  EXPECT_EQ(ExperienceAfterRestart(), 5);
}

// Nothing was saved in this folder before the start, so a backup alone does not bring the record
// back. Where a commit has named the file, a missing one does give way to its backup, as a later
// test shows.
TEST_F(SaveFileTest, AMissingOrNullFileIsANewRecordWhateverTheBackupHolds) {
  WriteSaveFile("profile.save.bak", ProfileWith(120));
  EXPECT_EQ(ExperienceAfterRestart(), 0);
  WriteSaveFile("profile.save", "null");
  EXPECT_EQ(ExperienceAfterRestart(), 0);
}

TEST_F(SaveFileTest, AFileThatCannotBeOpenedIsNeverWrittenOver) {
  // A link to itself stops even a user whom permissions do not.
  fs::create_symlink(file.path(), file.path());
  WriteSaveFile("profile.save.bak", ProfileWith(120));

  Changed([&] { profile().GainExp(1); });

  // The backup's 120 was loaded and the 1 added in memory only. The save is refused because the
  // file could not be read, so the link and the backup stay as they were.
  EXPECT_EQ(profile().profileData->experience, 121);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not open"), HasSubstr("Could not save")));
  EXPECT_TRUE(fs::is_symlink(file.path()));
  EXPECT_EQ(SaveText("profile.save.bak"), ProfileWith(120));
}

TEST_F(SaveFileTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
  Changed([&] { profile().GainExp(7); });
  // A directory under the name of the journal's temporary file makes the commit fail before any
  // record is touched.
  fs::create_directory(saveFolder() / "records.commit.tmp");
  Changed([&] { profile().GainExp(1); });

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save profile.save")));
  // Memory held 8 by then, but the disk still has the 7 of the last commit that worked. The start
  // also clears the directory away, which would otherwise block every later commit.
  EXPECT_EQ(ExperienceAfterRestart(), 7);
  EXPECT_FALSE(fs::exists(saveFolder() / "records.commit.tmp"));
}

TEST_F(SaveFileTest, WhatAnExchangeSavesIsOneCommit) {
  // The journal has to exist before round() is called: in an empty text find gives npos, and
  // substr throws on it.
  profile();
  const auto round = [&] {
    const std::string journal = SaveText("records.commit").value_or("");
    return journal.substr(journal.find("round "),
                          journal.find('\n', journal.find("round ")) - journal.find("round "));
  };
  const std::string before = round();
  {
    const Exchange exchange;
    wallet().GainCurrency(50, CurrencyTypes::GOLD);
    profile().GainExp(10);
    profile().progression->CompleteStage(0, 1);
    // Three changes to two or more records are pending here, yet the journal has not moved; it
    // moves when the exchange closes.
    EXPECT_EQ(round(), before);
  }
  EXPECT_NE(round(), before);
  const std::string after = round();
  // The last to close commits, and only it can tell that it is on the disk.
  {
    Exchange outer;
    Exchange inner;
    wallet().GainCurrency(1, CurrencyTypes::GOLD);
    EXPECT_FALSE(inner.Close());
    EXPECT_EQ(round(), after);
    EXPECT_TRUE(outer.Close());
  }
  EXPECT_NE(round(), after);
  Changed([&] { wallet().Spend(1, CurrencyTypes::GOLD); });
  const std::string spent = round();
  // A save that changes nothing writes nothing.
  wallet().Save();
  EXPECT_EQ(round(), spent);

  Restart();
  // 200 to begin with, then +50, +1 and -1.
  EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), 250);
  EXPECT_EQ(profile().profileData->experience, 10);
  EXPECT_EQ(profile().progression->GetCompletionPercent(0), 1);
}

// As on a full disk: what the player holds stays theirs, and goes to the disk with the first commit that can.
TEST_F(SaveFileTest, AFailedCommitKeepsItsChangesForTheNextAndIsToldOnceUntilOneSucceeds) {
  profile();
  int failed = 0;
  int resumed = 0;
  SaveStatus::instance().onFailed.Subscribe([&] { ++failed; });
  SaveStatus::instance().onResumed.Subscribe([&] { ++resumed; });
  const fs::path obstacle = saveFolder() / "records.commit.tmp";
  fs::create_directory(obstacle);

  // Make returns whether everything is on the disk. Here it is not, but the changes stay in memory
  // and wait for a later commit.
  EXPECT_FALSE(Exchange::Make([] {
    wallet().GainCurrency(50, CurrencyTypes::GOLD);
    profile().progression->CompleteStage(0, 1);
  }));
  Changed([&] { wallet().GainCurrency(10, CurrencyTypes::GOLD); });
  EXPECT_FALSE(Exchange::Make([] {})) << "nothing of its own, but the earlier changes still wait";
  // Several attempts have failed by now, but the handler hears of the first only, until a commit
  // succeeds and arms it again.
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(SaveStatus::instance().failing);
  EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), 260);

  fs::remove(obstacle);
  EXPECT_FALSE(Exchange::AllSaved());
  EXPECT_FALSE(Exchange::AllSaved()) << "asking commits nothing";
  // Changes the profile alone, yet carries the waiting wallet and progression with it; the values
  // after the restart prove it.
  EXPECT_TRUE(Exchange::Make([] { profile().GainExp(1); }));
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(SaveStatus::instance().failing);
  EXPECT_TRUE(Exchange::Make([] {}));
  // Both errors name both records, since changes that failed to save stay in the list. The empty
  // exchange adds no third.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save progression.save, wallet.save"),
                                        HasSubstr("Could not save progression.save, wallet.save")));

  Restart();
  EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), 260);
  EXPECT_EQ(profile().progression->GetCompletionPercent(0), 1);
  EXPECT_EQ(profile().profileData->experience, 1);
}

// A handler that changes the records outside an exchange commits each change apart, and a kill between two
// of them leaves a mix, even within one record, as a pack's price and its gold. Each such change is an error
// at once, naming the record and the change, and the tests of the running game fail on it.
TEST_F(SaveFileTest, AChangeOutsideAnExchangeIsAnErrorThatNamesTheRecordAndTheChange) {
  const auto star = [] {
    inventory().ReceiveItem(std::make_shared<InventoryItem>("Power", ItemType::STAR, LoadoutSlotType::HAT),
                            true);
  };
  const auto gold = [] { wallet().GainCurrency(5, CurrencyTypes::GOLD); };
  // Two changes to one record give two errors, because each would be committed apart.
  const auto pack = [] {
    wallet().Spend(3, CurrencyTypes::GOLD);
    wallet().GainCurrency(2, CurrencyTypes::STAMINA);
  };
  // The field is set directly, so the change is noticed only at Save, which is why the error says
  // "musicOn saved".
  const auto music = [] {
    ProfileData& data = *profile().profileData;
    data.musicOn = !data.musicOn;
    data.Save();
  };
  // The errors are parts of the messages, in the order they are logged; an empty list means that
  // the handler must log none.
  struct Case {
    const char* handler;
    std::function<void()> run;
    std::vector<const char*> errors;
  };
  // The comma operator runs the calls from left to right, so in "star in an exchange, and gold"
  // the gold comes after the exchange has closed and is reported. The cases share one running
  // world, and a case builds on what those before it left.
  const Case cases[] = {
      {"gold", gold, {"wallet.save changed outside an exchange: gold +5"}},
      {"a pack's price and its stamina",
       pack,
       {"wallet.save changed outside an exchange: gold spent 3",
        "wallet.save changed outside an exchange: stamina +2"}},
      {"a star in an exchange, and gold",
       [&] { Exchange::Make(star), gold(); },
       {"wallet.save changed outside an exchange: gold +5"}},
      {"a star, and gold apart", [&] { star(), Exchange::MakeApart(gold); }, {"inventory.save changed"}},
      {"a stage won and its chest claimed",
       [] { profile().progression->CompleteStage(4, 1), profile().progression->OnClaimedReward(4, 0); },
       {"progression.save changed outside an exchange: stage 4 completed at 1",
        "progression.save changed outside an exchange: chest 0 of stage 4 claimed"}},
      {"a field changed and saved", music, {"profile.save changed outside an exchange: musicOn saved"}},
      {"experience, with a level's weapon",
       [] { profile().GainExp(100); },
       {"inventory.save changed outside an exchange: Weapon.Bow",
        "profile.save changed outside an exchange: experience, level saved"}},
      {"a save that changes nothing", [] { profile().profileData->Save(), wallet().Save(); }, {}},
      {"a pack in an exchange", [&] { Exchange::Make(pack); }, {}},
      {"a star and gold in an exchange", [&] { Exchange::Make([&] { star(), gold(); }); }, {}},
      {"each of two in an exchange of its own", [&] { Exchange::Make(star), Exchange::Make(pack); }, {}},
      {"gold in an exchange within one apart",
       [&] { Exchange::MakeApart([&] { Exchange::Make(gold); }); },
       {}},
  };
  profile();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.handler);
    test.run();
    std::vector<testing::Matcher<std::string>> expected;
    for (const char* error : test.errors) expected.push_back(HasSubstr(error));
    EXPECT_THAT(TakeErrors(), ElementsAreArray(expected));
  }
}

// In both cases the wallet is committed at 300 and then at 350. If that was the last commit, the
// journal still has the wallet's bytes and restores 350; after a further commit of the profile it
// has not, and the backup gives 300.
TEST_F(SaveFileTest, AFileThatIsNotWhatWasLastSavedIsKeptAsideAndReplaced) {
  struct Case {
    bool changedLast;  // the last commit changed the wallet, and so holds its bytes
    int gold;
    const char* error;
  };
  for (const Case& test :
       {Case{true, 350, "wallet.save was damaged; it is kept aside, and the last save is put"},
        Case{false, 300, "wallet.save is not what was last saved; its backup was loaded"}}) {
    SCOPED_TRACE(test.changedLast);
    PlayerProfile::DeleteLocalFiles();
    Restart();
    Changed([&] { wallet().GainCurrency(100, CurrencyTypes::GOLD); });
    Changed([&] { wallet().GainCurrency(50, CurrencyTypes::GOLD); });
    if (!test.changedLast) Changed([&] { return profile().GainExp(1); });
    // Still a wallet, but no longer the one that was saved.
    const std::string damaged = ReplaceAll(*SaveText("wallet.save"), "amount", "amounq");
    WriteSaveFile("wallet.save", damaged);

    Restart();
    EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), test.gold);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.error)));
    EXPECT_EQ(SaveText("wallet.save.damaged"), damaged);

    // Put right for good: the next start finds nothing amiss.
    Restart();
    EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), test.gold);
    // Frees the unnumbered name, since a second copy set aside would get a number.
    fs::remove(saveFolder() / "wallet.save.damaged");
  }
}

TEST_F(SaveFileTest, AMissingFileThatTheJournalNamesGivesWayToItsBackup) {
  Changed([&] { wallet().GainCurrency(100, CurrencyTypes::GOLD); });
  Changed([&] { wallet().GainCurrency(50, CurrencyTypes::GOLD); });
  // Moves the journal on, so that it no longer carries the wallet's bytes and the backup's 300 is
  // the best there is; the last 50 are lost.
  Changed([&] { profile().GainExp(1); });
  fs::remove(saveFolder() / "wallet.save");

  Restart();
  EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), 300);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("wallet.save is missing; its backup was loaded")));
}

TEST_F(SaveFileTest, AFolderWithoutAJournalLoadsAsItStandsAndGetsOneWithItsFirstSave) {
  WriteSaveFile("profile.save", ProfileWith(40));
  WriteSaveFile("wallet.save", R"({"currencies":[{"ID":"gold","amount":650}]})");

  EXPECT_EQ(profile().profileData->experience, 40);
  EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), 650);
  ASSERT_TRUE(SaveText("records.commit"));

  // From here on, the journal vouches for what was loaded.
  WriteSaveFile("profile.save", ProfileWith(41));
  // The 41 is a well-formed profile, but not the one the journal knows. No earlier version was
  // ever replaced, so there is no backup and the record starts from 0.
  EXPECT_EQ(ExperienceAfterRestart(), 0);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("profile.save is not what was last saved; there is no good backup")));
  EXPECT_EQ(SaveText("profile.save.damaged"), ProfileWith(41));
}

TEST_F(SaveFileTest, DeletingTheFilesTakesTheBackupsToo) {
  profile().Save();
  profile().Save();
  // Two different values make two real writes, and the second leaves a backup for the deletion to
  // find.
  Changed([&] { profile().progression->CompleteStage(0, 0.5f); });
  Changed([&] { profile().progression->CompleteStage(0, 1); });

  PlayerProfile::DeleteLocalFiles();

  EXPECT_TRUE(fs::is_empty(saveFolder()));
}

}  // namespace
}  // namespace Ostrel
