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
  fs::create_directory(saveFolder() / "profile.save.tmp");
  profile().GainExp(1);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save")));
  EXPECT_EQ(ExperienceAfterRestart(), 7);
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
