/*
 * Keeps one world alive for each test, steps it by fixed frames and gathers its log through the
 * sink that Begin installs. The constructor and Restart both go through Begin, and log_ outlives
 * the world, so messages from before a restart can still be taken after it. The first change to a
 * data file copies the whole data folder, and the running world and later ones then use that copy.
 */
#include "support/world_test.h"

#include <fstream>

namespace {

void Write(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

WorldTest::WorldTest() { Begin(kStartTime); }

WorldTest::~WorldTest() {
  // The world ends before the log is read, so an error logged during its shutdown also fails the
  // test.
  world_.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "The test left errors in the log";
}

void WorldTest::Begin(Instant now) {
  world_ = std::make_unique<World>(Platform{
      .dataFolder = privateData_ ? privateData_->path() : DataFolderBesideProgram(),
      .saveFolder = saveFolder(),
  });
  world_->logSink = [this](const LogEntry& entry) { log_.push_back(entry); };
  WallClock::Set(now);
  WallClock::SetZoneOffset({});
}

void WorldTest::Restart() {
  const Instant now = WallClock::Now();
  // Read before Begin, which sets the offset to zero, and put back after it.
  const auto zoneOffset = WallClock::ZoneOffset(now);
  world_.reset();
  Begin(now);
  WallClock::SetZoneOffset(zoneOffset);
}

void WorldTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world_->Step(kFrame);
}

void WorldTest::RunSeconds(float realSeconds) {
  RunFrames(static_cast<int>(std::lround(realSeconds / kFrame)));
}

bool WorldTest::RunUntil(const std::function<bool()>& done, float realSeconds) {
  for (const double end = Time::RealNow() + realSeconds; !done(); RunFrames()) {
    if (Time::RealNow() >= end) return false;
  }
  return true;
}

std::vector<std::string> WorldTest::TakeLog(LogLevel level) {
  std::vector<std::string> messages;
  for (const LogEntry& entry : log_) {
    if (entry.level == level) messages.push_back(entry.message);
  }
  std::erase_if(log_, [&](const LogEntry& entry) { return entry.level == level; });
  return messages;
}

void WorldTest::WriteSaveFile(std::string_view name, std::string_view bytes) {
  // relative_path drops a leading slash, which would otherwise make the joined path leave the save
  // folder.
  Write(saveFolder() / std::filesystem::path(name).relative_path(), bytes);
}

void WorldTest::WriteDataFile(std::string_view relativePath, std::string_view bytes) {
  Write(VacantDataPath(relativePath), bytes);
}

void WorldTest::RemoveDataFile(std::string_view relativePath) { VacantDataPath(relativePath); }

std::filesystem::path WorldTest::VacantDataPath(std::string_view relativePath) {
  using std::filesystem::copy_options;
  if (!privateData_) {
    privateData_ = std::make_unique<TemporaryFolder>();
    std::filesystem::copy(std::filesystem::canonical(DataFolderBesideProgram()), privateData_->path(),
                          copy_options::recursive);
    world_->platform.dataFolder = privateData_->path();
  }
  std::filesystem::path path = PackagedData::PathOf(relativePath);
  // Removing a file that does not exist is no error, so a new name works as well.
  std::filesystem::remove(path);
  return path;
}
