// The same seed and the same input give the same game, down to the bytes of its save files.
#include "reliability/drive_run.h"
#include "support/world_test.h"

namespace {

namespace fs = std::filesystem;

// Every file that the game left in the folder, by name.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFile(entry.path()).value();
  }
  return files;
}

// Plays through the first battle into the menus and on at random, twice a run.
std::map<std::string, std::string> Play(const std::string& seed) {
  const TemporaryFolder saves;
  const DriveRun run =
      RunDrive({"--seed", seed, "--save-dir", saves.path().string()}, "monkey 400\nwait 30\nmonkey 400\n");
  EXPECT_TRUE(run.succeeded()) << run.output << run.errors;
  return FilesIn(saves.path());
}

TEST(DeterminismTest, TheSameSeedAndInputGiveTheSameSaveFiles) {
  const auto first = Play("7");
  EXPECT_TRUE(first.contains("wallet.save") && first.contains("progression.save")) << first.size();
  EXPECT_EQ(Play("7"), first);
  EXPECT_NE(Play("8"), first) << "another seed should play another game";
}

}  // namespace
