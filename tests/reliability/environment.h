// What the reliability tests share: their settings, which the long forms raise, and the programs they run.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/storage/files.h"

inline int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::max(1, std::atoi(text)) : fallback;
}

// A program of this build, which sits beside the tests as the data folder does.
inline std::filesystem::path ProgramBesideTests(const char* name) {
  return DataFolderBesideProgram().parent_path() / name;
}

// Where bulwark-drive starts its clock, and the tests' prepared saves were written.
inline constexpr Instant kDriveStart =
    std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + std::chrono::hours(12);

// A world of the test's own on a save folder, with the shipped data and the driver's clock. Errors it logs go
// to `errors` when given, and nowhere otherwise.
inline std::unique_ptr<World> WorldOn(const std::filesystem::path& folder,
                                      std::vector<std::string>* errors = nullptr) {
  auto world =
      std::make_unique<World>(Platform{.dataFolder = DataFolderBesideProgram(), .saveFolder = folder});
  world->logSink = [errors](const LogEntry& entry) {
    if (errors && entry.level == LogLevel::Error) errors->push_back(entry.message);
  };
  WallClock::Set(kDriveStart);
  WallClock::SetZoneOffset({});
  return world;
}
