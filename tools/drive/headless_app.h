// The game running on a virtual clock with no window, as the development programs run it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/host/host_options.h"
#include "engine/host/save_folder_lock.h"
#include "engine/storage/files.h"

namespace CLI {
class App;
}

class HeadlessApp {
 public:
  struct Options {
    // Adds --seed, --now and --services.
    void AddTo(CLI::App& commandLine);

    std::uint64_t seed = 1;
    Instant now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + std::chrono::hours(12);
    GameOptions game;
    LogSink logSink = Log::WriteToStandardError;
  };

  // Starts the game. Without a save folder it gets a temporary one, never the player's own.
  HeadlessApp(HostOptions host, Options options);

  // Ends the game and starts it again on the same save folder, at the same time of day.
  void Restart();

  Driver& driver() { return driver_; }

 private:
  void Start();

  Options options_;
  std::optional<TemporaryFolder> temporarySaves_;
  Platform platform_;
  std::optional<SaveFolderLock> lock_;
  Driver driver_{[this] { Restart(); }};
  std::unique_ptr<World> world_;
};
