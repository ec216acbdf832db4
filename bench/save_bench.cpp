// What a save costs: one record written on its own as a single file, as the game once did, beside a commit of
// one changed record (a currency tick) and a commit of all five.

#include <benchmark/benchmark.h>

#include "engine/core.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/files.h"
#include "player/profile/player_profile.h"
#include "player/save/save_format.h"
#include "services/reporting/analytics_service.h"

namespace {

using namespace Ostrel;

// A returning player's records, in a save folder of their own.
struct SavedPlayer {
  TemporaryFolder saves;
  World world{{.dataFolder = DataFolderBesideProgram(), .saveFolder = saves.path()}};

  SavedPlayer() {
    // As after the boot, so that a gain is reported rather than refused with an error line.
    AnalyticsService::Instance().AnalyticsEnabled = true;
    PlayerProfile& profile = PlayerProfile::EnsureInitialized();
    const Exchange exchange;
    for (int i = 0; i < 60; ++i) {
      if (ItemPtr star = ItemLibrary::instance().CreateRandomStarItem(1 + i % kMaxStarRank, profile.level()))
        profile.inventory->ReceiveItem(std::move(star), false);
    }
    for (int stage = 0; stage < 12; ++stage) profile.progression->CompleteStage(stage, 1);
    profile.Save();
  }
};

void SaveSingleFile(benchmark::State& state) {
  SavedPlayer player;
  PlayerWallet& wallet = *PlayerProfile::instance().wallet;
  const DurableFile file(player.saves.path() / "wallet-alone.save");
  for (auto _ : state) {
    ++wallet.currencies.front().amount;
    if (file.Write(SaveFormat::Write(wallet))) state.SkipWithError("the write failed");
  }
}
BENCHMARK(SaveSingleFile)->Unit(benchmark::kMicrosecond);

void SaveCommitOfOneRecord(benchmark::State& state) {
  SavedPlayer player;
  PlayerWallet& wallet = *PlayerProfile::instance().wallet;
  // Apart, as the wallet's regeneration makes it: a gain outside any exchange would log an error each time.
  for (auto _ : state) Exchange::MakeApart([&] { wallet.GainCurrency(1, CurrencyTypes::GOLD); });
}
BENCHMARK(SaveCommitOfOneRecord)->Unit(benchmark::kMicrosecond);

void SaveCommitOfAllFive(benchmark::State& state) {
  SavedPlayer player;
  PlayerProfile& profile = PlayerProfile::instance();
  int round = 0;
  for (auto _ : state) {
    player.world.platform.appVersion = fmt::format("round {}", ++round);
    const Exchange exchange;
    profile.Save();
    profile.progression->Save();
  }
}
BENCHMARK(SaveCommitOfAllFive)->Unit(benchmark::kMicrosecond);

}  // namespace
