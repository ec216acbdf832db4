#include "engine/storage/commit_journal.h"

#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/faulty_disk.h"
#include "support/power_cut_disk.h"
#include "support/set_aside.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class CommitJournalTest : public testing::Test {
 protected:
  fs::path journalPath() const { return folder_.path() / "records.commit"; }
  std::string Text(std::string_view name) const { return ReadFile(folder_.path() / name).value_or("<none>"); }
  void Put(std::string_view name, std::string_view bytes) const {
    std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
  }

  // A folder where round 1 wrote a, b and c.
  CommitJournal Prepared() const {
    CommitJournal journal(journalPath());
    journal.Open();
    EXPECT_FALSE(journal.Commit({{"a", "a1"}, {"b", "b1"}, {"c", "c1"}}));
    return journal;
  }

  std::array<std::string, 3> Files() const { return {Text("a"), Text("b"), Text("c")}; }

  TemporaryFolder folder_;
};

TEST_F(CommitJournalTest, ACommitCutAtAnyStepLeavesEveryFileOldOrEveryFileNew) {
  int stepsInAll = 0;
  {
    CommitJournal journal = Prepared();
    ASSERT_FALSE(journal.Commit({{"a", "a0"}}));  // so that a has something to sync first
    ASSERT_FALSE(journal.Commit({{"b", "b2"}, {"c", "c2"}}, [&] { return ++stepsInAll > 0; }));
  }
  for (int allowed = 0; allowed <= stepsInAll; ++allowed) {
    SCOPED_TRACE(allowed);
    fs::remove_all(folder_.path());
    CommitJournal journal = Prepared();
    ASSERT_FALSE(journal.Commit({{"a", "a0"}}));
    int steps = 0;
    const std::error_code error =
        journal.Commit({{"b", "b2"}, {"c", "c2"}}, [&] { return steps++ < allowed; });
    EXPECT_EQ(!error, allowed == stepsInAll);

    CommitJournal restarted(journalPath());
    restarted.Open();
    const auto files = Files();
    EXPECT_THAT(files, testing::AnyOf(ElementsAre("a0", "b1", "c1"), ElementsAre("a0", "b2", "c2")));
    EXPECT_EQ(restarted.round(), files[1] == "b2" ? 3u : 2u);
    EXPECT_EQ(restarted.StampOf("b"), FileStamp::Of(files[1]));

    // Nothing that the cut left behind gets in the way of the next commit, and each backup is the version
    // before.
    ASSERT_FALSE(restarted.Commit({{"b", "b3"}}));
    EXPECT_EQ(Text("b"), "b3");
    EXPECT_EQ(Text("b.bak"), files[1]);
    if (files[2] == "c2") {
      EXPECT_EQ(Text("c.bak"), "c1");
    }
  }
}

// A commit killed at any step, then the start after it and the commit after that, with a power cut at any
// step of the three: whatever the disk kept of what was not synced, the start finds a and c both as the
// commit before left them or both as the killed one did, vouches for every file it reads, and every backup is
// a whole version of its file. In the commit before, a changed too, so its bytes were not yet synced when it
// was to become the backup; c is no longer carried by the journal before.
TEST_F(CommitJournalTest, AStartAfterAKillAtAnyStepOfACommitCutAnywhereFindsEveryFileOldOrEveryFileNew) {
  using Files = std::map<std::string, std::string>;
  const char* more = std::getenv("BULWARK_POWER_CUT_STATES");
  const int perCut = more && std::atoi(more) > 0 ? std::atoi(more) : 8;
  // Long enough that half of one is not a version of its own.
  const auto version = [](std::string_view name, int round) {
    return fmt::format("{} of round {}", name, round);
  };
  int states = 0;
  double possible = 0;
  for (int kill = 0;; ++kill) {
    SCOPED_TRACE(fmt::format("killed after {} steps", kill));
    fs::remove_all(folder_.path());
    std::map<std::string, Files> decided;  // by the journal's text
    std::set<std::string> versions = {"a1", "b1", "c1"};
    std::optional<PowerCutDisk> disk;
    bool killed = false;
    {
      CommitJournal journal = Prepared();
      disk.emplace(folder_.path());
      Files files = {{"a", version("a", 2)}, {"b", version("b", 2)}, {"c", "c1"}};
      ASSERT_FALSE(journal.Commit({{"a", files["a"]}, {"b", files["b"]}}));
      decided[Text("records.commit")] = files;
      disk->StartCutting();
      disk->KillAfter(kill);
      files["a"] = version("a", 3);
      files["c"] = version("c", 3);
      journal.Commit({{"a", files["a"]}, {"c", files["c"]}});
      killed = disk->Killed();
      disk->Revive();
      decided.try_emplace(Text("records.commit"), files);
    }
    {
      CommitJournal restarted(journalPath());
      restarted.Open();
      Files files = decided.at(Text("records.commit"));
      files["b"] = version("b", 4);
      ASSERT_FALSE(restarted.Commit({{"b", files["b"]}}));
      decided[Text("records.commit")] = files;
    }
    for (const auto& [journal, files] : decided) {
      for (const auto& [name, bytes] : files) versions.insert(bytes);
    }

    const PowerCutDisk::Found found = disk->States(perCut);
    possible += found.possible;
    disk.reset();
    const HastyDisk hasty;
    for (const Files& state : found.states) {
      std::string shown;
      for (const auto& [name, bytes] : state)
        shown += fmt::format(" {}={}", name, testing::PrintToString(bytes));
      SCOPED_TRACE(shown.substr(0, 400));
      PowerCutDisk::Lay(state, folder_.path());
      const auto expected = decided.find(Text("records.commit"));
      ASSERT_NE(expected, decided.end()) << "a journal that no commit wrote";
      Files later = expected->second;
      later["b"] = "later";
      for (const Files& wanted : {expected->second, later}) {
        CommitJournal journal(journalPath());
        EXPECT_THAT(journal.Open().keptAside, testing::IsEmpty());
        for (const auto& [name, bytes] : wanted) {
          const std::string* pending = journal.PendingBytes(name);
          const std::string read = pending ? *pending : Text(name);
          EXPECT_EQ(read, bytes) << name;
          EXPECT_EQ(journal.StampOf(name), FileStamp::Of(read)) << name << " is not vouched for";
          if (fs::exists(folder_.path() / (name + ".bak"))) {
            EXPECT_TRUE(versions.contains(Text(name + ".bak"))) << name << ".bak is torn";
          }
        }
        EXPECT_THAT(FilesSetAside(folder_.path()), testing::IsEmpty());
        if (HasFailure()) return;
        ASSERT_FALSE(journal.Commit({{"b", "later"}}));
      }
      ++states;
    }
    if (!killed) {
      std::printf("a commit of %d steps killed after 0 to all of them: %.0f states possible, %d tried\n",
                  kill - 1, possible, states);
      break;
    }
  }
}

TEST_F(CommitJournalTest, AFileInNeitherStateIsKeptAsideWhenTheCommitIsCompleted) {
  {
    CommitJournal journal = Prepared();
    int steps = 0;
    // Decided (b, c and their folder synced, the journal written, synced, renamed and its folder synced),
    // but stopped before the file was replaced.
    journal.Commit({{"a", "a2"}}, [&] { return steps++ < 7; });
  }
  Put("a", "scrambled");

  CommitJournal restarted(journalPath());
  const CommitJournal::Opening opening = restarted.Open();

  EXPECT_THAT(opening.completed, ElementsAre("a"));
  EXPECT_THAT(opening.keptAside, ElementsAre("a"));
  EXPECT_EQ(Text("a"), "a2");
  EXPECT_EQ(Text("a.damaged"), "scrambled");
  EXPECT_EQ(Text("a.bak"), "<none>");
}

// Until the journal that a start read is known to be on the disk with its folder, it replaces no file: the
// journal's copy is read instead, and the first commit that can sync them replaces the file.
TEST_F(CommitJournalTest, AStartThatCannotSyncTheJournalReplacesNothingUntilItCan) {
  {
    CommitJournal journal = Prepared();
    int steps = 0;
    // Decided, but stopped before the file was replaced.
    journal.Commit({{"a", "a2"}}, [&] { return steps++ < 7; });
  }
  CommitJournal restarted(journalPath());
  {
    FaultyDisk disk(FaultyDisk::OnFile(FaultyDisk::Call::Sync, "records.commit"));
    const CommitJournal::Opening opening = restarted.Open();
    EXPECT_EQ(opening.error, FaultyDisk::Full());
    EXPECT_THAT(opening.pending, ElementsAre("a"));
    EXPECT_EQ(*restarted.PendingBytes("a"), "a2");
    EXPECT_EQ(restarted.Commit({}), FaultyDisk::Full());
    EXPECT_EQ(Text("a"), "a1");
  }
  EXPECT_FALSE(restarted.Commit({}));
  EXPECT_EQ(Text("a"), "a2");
  EXPECT_EQ(restarted.PendingBytes("a"), nullptr);
}

TEST_F(CommitJournalTest, AFileThatCannotBeReplacedStopsNoOtherAndIsTriedAgainUntilItIs) {
  CommitJournal journal = Prepared();
  Put("a", "scrambled");
  {
    FaultyDisk disk(FaultyDisk::OnFile(FaultyDisk::Call::Write, "a.tmp"));
    EXPECT_EQ(journal.Commit({{"a", "a2"}, {"b", "b2"}}), FaultyDisk::Full());
    EXPECT_EQ(journal.round(), 2u);
    EXPECT_EQ(Text("b"), "b2");
    EXPECT_EQ(*journal.PendingBytes("a"), "a2");
    EXPECT_EQ(journal.Commit({{"c", "c2"}}), FaultyDisk::Full());
    // Kept aside once, however many times it is tried.
    EXPECT_EQ(Text("a.damaged"), "scrambled");
    EXPECT_EQ(Text("a.damaged-2"), "<none>");

    CommitJournal restarted(journalPath());
    const CommitJournal::Opening opening = restarted.Open();
    EXPECT_THAT(opening.pending, ElementsAre("a"));
    EXPECT_EQ(*restarted.PendingBytes("a"), "a2");
  }
  EXPECT_FALSE(journal.Commit({}));
  EXPECT_EQ(Files(), (std::array<std::string, 3>{"a2", "b2", "c2"}));
  EXPECT_EQ(journal.PendingBytes("a"), nullptr);
}

TEST_F(CommitJournalTest, ADamagedJournalIsKeptAsideAndVouchesForNothing) {
  Prepared();
  const std::string whole = Text("records.commit");
  for (std::size_t position = 0; position < whole.size(); ++position) {
    SCOPED_TRACE(position);
    std::string damaged = whole;
    damaged[position] ^= 0x04;
    Put("records.commit", damaged);

    CommitJournal journal(journalPath());
    EXPECT_EQ(journal.Open().journal, CommitJournal::Opening::Journal::Damaged);
    EXPECT_EQ(journal.StampOf("a"), std::nullopt);
    EXPECT_EQ(Text("records.commit"), "<none>");
    EXPECT_EQ(Files(), (std::array<std::string, 3>{"a1", "b1", "c1"}));
  }
}

TEST_F(CommitJournalTest, WhatIsKnownOrForgottenReachesTheNextJournal) {
  CommitJournal journal(journalPath());
  EXPECT_EQ(journal.Open().journal, CommitJournal::Opening::Journal::Missing);
  journal.Know("a", "old");
  EXPECT_TRUE(journal.HasUnwrittenChanges());
  ASSERT_FALSE(journal.Commit({}));
  journal.Forget("a");
  ASSERT_FALSE(journal.Commit({{"b", "b1"}}));

  CommitJournal restarted(journalPath());
  restarted.Open();
  EXPECT_EQ(restarted.StampOf("a"), std::nullopt);
  EXPECT_EQ(restarted.StampOf("b"), FileStamp::Of("b1"));
  EXPECT_EQ(restarted.round(), 2u);
  EXPECT_THAT(restarted.Commit({}), testing::Eq(std::error_code()));
  EXPECT_EQ(restarted.round(), 2u);
}

// The form is kept, so that a folder of an earlier build opens and an earlier build can open this one's.
TEST_F(CommitJournalTest, AJournalKeepsItsFormBothWays) {
  Put("a", "a1");
  Put("b", "b1");
  Put("records.commit",
      "commit 1\nround 4\nfile a 2:089c1307b5454527\nfile b 2:08a60607b54d8395\n"
      "text b 2:08a60307b54d7e7c 2\nb2\nend a1a1aba7842817c0\n");

  CommitJournal journal(journalPath());
  EXPECT_THAT(journal.Open().completed, ElementsAre("b"));
  EXPECT_EQ(journal.round(), 4u);
  EXPECT_EQ(Text("b"), "b2");
  EXPECT_EQ(Text("b.bak"), "b1");

  ASSERT_FALSE(journal.Commit({{"a", "a2"}}));
  EXPECT_EQ(Text("records.commit"),
            "commit 1\nround 5\nfile a 2:089c1407b54546da\nfile b 2:08a60607b54d8395\n"
            "text a 2:089c1307b5454527 2\na2\nend 189aea318d10ae82\n");
}

TEST_F(CommitJournalTest, OneByteChangedAnywhereChangesTheStamp) {
  const std::string text = R"({"ID":"gold","amount":650})";
  for (std::size_t position = 0; position < text.size(); ++position) {
    for (const int change : {0x01, 0x20, 0x80}) {
      std::string changed = text;
      changed[position] = static_cast<char>(changed[position] ^ change);
      EXPECT_NE(FileStamp::Of(changed), FileStamp::Of(text)) << position;
    }
  }
}

}  // namespace
