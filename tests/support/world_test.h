// The fixture of most tests: a fresh world with the shipped data, an empty save folder and a captured log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/storage/files.h"

// An error that the test has not taken from the log fails it. The wall clock starts at kStartTime, in UTC.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.01f;
  static constexpr Instant kStartTime =
      std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + std::chrono::hours(12);

  WorldTest();
  ~WorldTest() override;

  World& world() { return *world_; }
  // Ends the world and begins another on the same folders, at the same time of day.
  void Restart();

  void RunFrames(int count = 1);
  void RunSeconds(float realSeconds);
  // False when `done` is still false after that long.
  bool RunUntil(const std::function<bool()>& done, float realSeconds = 10);

  // The messages of that level since they were last taken.
  std::vector<std::string> TakeLog(LogLevel level);
  std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }
  std::vector<std::string> TakeWarnings() { return TakeLog(LogLevel::Warning); }

  const std::filesystem::path& saveFolder() const { return saveFolder_.path(); }
  void WriteSaveFile(std::string_view name, std::string_view bytes);
  // Both act on a private view of the shipped data, which the world reads from then on.
  void WriteDataFile(std::string_view relativePath, std::string_view bytes);
  void RemoveDataFile(std::string_view relativePath);

 private:
  void Begin(Instant now);
  std::filesystem::path VacantDataPath(std::string_view relativePath);

  TemporaryFolder saveFolder_;
  std::unique_ptr<TemporaryFolder> privateData_;
  std::vector<LogEntry> log_;
  std::unique_ptr<World> world_;
};

// Matches a Vec2 or Vec3 to within a thousandth.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
  return glm::distance(arg, expected) < 1e-3f;
}

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm
