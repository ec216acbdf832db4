#include "player/player_test.h"

namespace Ostrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveFileTest : public PlayerTest {
 protected:
  static std::string ProfileWith(int experience) { return fmt::format(R"({{"experience":{}}})", experience); }

  int ExperienceAfterRestart() {
    Restart();
    return ProfileData::Load()->experience;
  }

  const DurableFile file{saveFolder() / "profile.save"};
};

TEST_F(SaveFileTest, AWriteCutAtAnyStepLoadsAsTheOldStateOrTheNew) {
  for (int stepsDone = 0; stepsDone <= std::ssize(DurableFile::kWriteSteps); ++stepsDone) {
    SCOPED_TRACE(stepsDone);
    ASSERT_FALSE(file.Write(ProfileWith(1)));
    ASSERT_FALSE(file.Write(ProfileWith(2)));

    int expected = 2;
    for (const auto step : std::span(DurableFile::kWriteSteps).first(stepsDone)) {
      ASSERT_FALSE(file.Perform(step, ProfileWith(3)));
      if (step == DurableFile::Step::ReplaceFile) expected = 3;
    }
    // Bytes that were never synced may be lost with the power.
    if (stepsDone == 1) WriteSaveFile("profile.save.tmp", R"({"exper)");
    EXPECT_EQ(ExperienceAfterRestart(), expected);

    // Nothing that the cut left behind gets in the way of the next write.
    ASSERT_FALSE(file.Write(ProfileWith(4)));
    EXPECT_EQ(SaveText("profile.save"), ProfileWith(4));
    EXPECT_EQ(SaveText("profile.save.bak"), ProfileWith(expected));
  }
}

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
    EXPECT_EQ(SaveText(number == 1 ? "profile.save.damaged" : fmt::format("profile.save.damaged-{}", number)),
              text);
    EXPECT_EQ(ExperienceAfterRestart(), 120);
    ++number;
  }
}

TEST_F(SaveFileTest, WithoutAGoodBackupTheRecordIsNew) {
  WriteSaveFile("profile.save", R"({"experience":9,"musicOn":[]})");
  WriteSaveFile("profile.save.bak", "{");

  EXPECT_EQ(ExperienceAfterRestart(), 0);
  EXPECT_EQ(TakeErrors().size(), 1u);
  profile().GainExp(5);
  EXPECT_EQ(ExperienceAfterRestart(), 5);
}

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

  profile().GainExp(1);

  EXPECT_EQ(profile().profileData->experience, 121);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not open"), HasSubstr("Could not save")));
  EXPECT_TRUE(fs::is_symlink(file.path()));
  EXPECT_EQ(SaveText("profile.save.bak"), ProfileWith(120));
}

TEST_F(SaveFileTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
  profile().GainExp(7);
  fs::create_directory(saveFolder() / "records.commit.tmp");
  profile().GainExp(1);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save profile.save")));
  EXPECT_EQ(ExperienceAfterRestart(), 7);
  EXPECT_FALSE(fs::exists(saveFolder() / "records.commit.tmp"));
}

TEST_F(SaveFileTest, WhatAnExchangeSavesIsOneCommit) {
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
    EXPECT_EQ(round(), before);
  }
  EXPECT_NE(round(), before);
  const std::string after = round();
  // A save that changes nothing writes nothing.
  wallet().Save();
  EXPECT_EQ(round(), after);

  Restart();
  EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), 250);
  EXPECT_EQ(profile().profileData->experience, 10);
  EXPECT_EQ(profile().progression->GetCompletionPercent(0), 1);
}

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
    wallet().GainCurrency(100, CurrencyTypes::GOLD);
    wallet().GainCurrency(50, CurrencyTypes::GOLD);
    if (!test.changedLast) profile().GainExp(1);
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
    fs::remove(saveFolder() / "wallet.save.damaged");
  }
}

TEST_F(SaveFileTest, AMissingFileThatTheJournalNamesGivesWayToItsBackup) {
  wallet().GainCurrency(100, CurrencyTypes::GOLD);
  wallet().GainCurrency(50, CurrencyTypes::GOLD);
  profile().GainExp(1);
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
  EXPECT_EQ(ExperienceAfterRestart(), 0);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("profile.save is not what was last saved; there is no good backup")));
  EXPECT_EQ(SaveText("profile.save.damaged"), ProfileWith(41));
}

TEST_F(SaveFileTest, DeletingTheFilesTakesTheBackupsToo) {
  profile().Save();
  profile().Save();
  profile().progression->CompleteStage(0, 0.5f);
  profile().progression->CompleteStage(0, 1);

  PlayerProfile::DeleteLocalFiles();

  EXPECT_TRUE(fs::is_empty(saveFolder()));
}

}  // namespace
}  // namespace Ostrel
