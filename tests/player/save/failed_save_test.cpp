// Saves that fail part way, as on a full disk: what a commit decided reaches the files later, however many of
// them could not be replaced, and a start that cannot replace them either loads them from the journal.
#include "player/save/saved_rounds.h"
#include "support/faulty_disk.h"

namespace Ostrel {
namespace {

using Call = FaultyDisk::Call;

const std::vector<std::string> kTwo = {"wallet.save", "inventory.save"};

using FailedSaveTest = SavedRoundsTest;

TEST_F(FailedSaveTest, AFileThatCannotBeReplacedKeepsWhatWasDecidedUntilItCanBe) {
  struct Case {
    const std::vector<std::string>* committed;
    Call call;
  };
  std::vector<std::pair<Case, std::string>> cases;
  for (const auto* committed : {&kTwo, &kAllFive}) {
    for (const std::string& file : *committed) {
      cases.push_back({{committed, Call::Write}, file});
      cases.push_back({{committed, Call::Rename}, file});
    }
  }
  for (const auto& [test, file] : cases) {
    const std::string failing = test.call == Call::Write ? file + ".tmp" : file;
    SCOPED_TRACE(fmt::format("{} of {} records fails to be {}", file, test.committed->size(),
                             test.call == Call::Write ? "written" : "renamed"));
    PlayerProfile::DeleteLocalFiles();
    Restart();
    SaveAs("round 1", kAllFive);
    Rounds expected;
    for (const std::string& name : kAllFive) expected[name] = "round 1";
    {
      FaultyDisk disk(FaultyDisk::OnFile(test.call, failing));
      SaveAs("round 2", *test.committed);
      ASSERT_GT(disk.failures, 0);
      for (const std::string& name : *test.committed) expected[name] = "round 2";
      // Something else is saved while the file still cannot be replaced, then the game starts again.
      SaveAs("round 3", {"progression.save"});
      expected["progression.save"] = "round 3";
      EXPECT_EQ(LoadedAfterRestart(), expected);
      SaveAs("round 4", {"profile.save"});
      expected["profile.save"] = "round 4";
      EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("No space left on device")));
    }

    // Once there is space again, the start completes the file.
    EXPECT_EQ(LoadedAfterRestart(), expected);
    for (const auto& [name, version] : expected)
      EXPECT_THAT(SaveText(name), testing::Optional(testing::HasSubstr(version))) << name;
    EXPECT_EQ(LoadedAfterRestart(), expected);
    EXPECT_THAT(SetAside(), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace Ostrel
