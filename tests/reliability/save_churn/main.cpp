// Saves the five records over and over, as one commit a round, until it is killed, for the test that kills
// it. Each round stamps the records with its number as their version, and prints that number before it
// begins.
//
//   save_churn SAVE_FOLDER FIRST_ROUND
#include <cstdio>
#include <string>

#include "engine/core.h"
#include "engine/storage/files.h"
#include "player/profile/player_profile.h"

using namespace Ostrel;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_churn SAVE_FOLDER FIRST_ROUND\n");
    return 2;
  }
  const long first = std::stol(argv[2]);
  World world(Platform{.dataFolder = DataFolderBesideProgram(), .saveFolder = argv[1]});
  // Whatever loading saves belongs to the rounds before.
  world.platform.appVersion = fmt::format("round {}", first - 1);
  PlayerProfile& profile = PlayerProfile::EnsureInitialized();

  for (long round = first;; ++round) {
    std::printf("%ld\n", round);
    std::fflush(stdout);
    world.platform.appVersion = fmt::format("round {}", round);
    profile.profileData->sessionCounter = static_cast<int>(round);
    const Exchange exchange;
    profile.Save();
    profile.progression->Save();
  }
}
