// A game that is saving, killed at random moments: after each kill, all five records load, all of them in the
// state of the round that was being saved or all in that of the round before.
//
// BULWARK_KILLS sets how many kills; docs/reliability.md gives the long form.
#include <csignal>
#include <cstdio>
#include <set>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "player/profile/player_profile.h"
#include "player/save/save_file.h"
#include "reliability/environment.h"
#include "support/set_aside.h"
#include "support/world_test.h"

extern char** environ;

namespace Ostrel {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Eq;

// The churn's numbers as it prints them, up to the kill.
class Churn {
 public:
  Churn(const fs::path& saveFolder, long firstRound) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program = ProgramBesideTests("save_churn").string();
    const std::string folder = saveFolder.string();
    const std::string first = std::to_string(firstRound);
    char* args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()),
                    const_cast<char*>(first.c_str()), nullptr};
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) throw std::runtime_error("cannot start " + program);
    output_ = fdopen(out[0], "r");
  }

  ~Churn() {
    if (pid_ > 0) Kill();
    if (output_) std::fclose(output_);
  }

  // Waits for the first round to begin.
  bool NextRound() { return std::fscanf(output_, "%ld", &lastRound_) == 1; }

  // Gives the round that was under way, and whether the churn died of the kill.
  std::pair<long, bool> Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    while (NextRound()) {
    }
    return {lastRound_, WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL};
  }

 private:
  pid_t pid_ = -1;
  std::FILE* output_ = nullptr;
  long lastRound_ = 0;
};

// Gives the round that the record was saved in, which must be that one or the one before.
template <class Record>
std::string ExpectRound(std::string_view name, long round) {
  SCOPED_TRACE(name);
  const std::unique_ptr<Record> record = SaveFile(name).Load<Record>();
  EXPECT_TRUE(record);
  if (!record) return {};
  EXPECT_THAT(record->gameVersion,
              AnyOf(Eq(fmt::format("round {}", round - 1)), Eq(fmt::format("round {}", round))));
  return record->gameVersion;
}

class KillTest : public WorldTest {};

TEST_F(KillTest, EveryRestartLoadsAllFiveRecordsOfOneRound) {
  const int kills = FromEnvironment("BULWARK_KILLS", 30);
  RandomGenerator random(13);
  world().platform.appVersion = "round 0";
  PlayerProfile::EnsureInitialized().Save();
  PlayerProfile::instance().progression->Save();
  long nextRound = 1;
  int killsInNewRound = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill + 1));
    long round = 0;
    {
      Churn churn(saveFolder(), nextRound);
      ASSERT_TRUE(churn.NextRound());
      std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 120'000)));
      bool killed = false;
      std::tie(round, killed) = churn.Kill();
      ASSERT_TRUE(killed) << "the churn ended before the kill";
    }

    Restart();
    const std::set<std::string> rounds = {
        ExpectRound<ProfileData>(ProfileData::profileSavePath, round),
        ExpectRound<PlayerWallet>(PlayerWallet::walletSavePath, round),
        ExpectRound<InventorySaveData>(PlayerInventory::inventorySavePath, round),
        ExpectRound<LoadoutController>(LoadoutController::loadoutSavePath, round),
        ExpectRound<PlayerProgression>(PlayerProgression::progressionSavePath, round),
    };
    EXPECT_EQ(rounds.size(), 1u) << "the records are of different rounds";
    killsInNewRound += rounds.contains(fmt::format("round {}", round));
    EXPECT_THAT(FilesSetAside(saveFolder()), testing::IsEmpty());
    if (HasFailure()) return;
    // The round that was cut short is saved again from its start.
    nextRound = round;
  }
  std::printf("%d kills in %ld rounds; after %d of them the round under way had been committed\n", kills,
              nextRound, killsInNewRound);
}

}  // namespace
}  // namespace Ostrel
