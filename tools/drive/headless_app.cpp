/*
 * Sets up the save folder, platform and lock once, then builds a world, its clock and the game on
 * top of them. A restart repeats only that second part, and the driver triggers it whenever the
 * app quits.
 */
#include "drive/headless_app.h"

#include <ctime>

#include <CLI/CLI.hpp>

namespace {

Instant ParseUtcTime(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  // `end` points at the first unread character, so trailing text is refused as well as a bad
  // format.
  if (!end || *end) throw CLI::ValidationError("--now", "give a time such as 2026-01-31T12:00:00Z");
  return Instant(std::chrono::seconds(timegm(&fields)));
}

}  // namespace

void HeadlessApp::Options::AddTo(CLI::App& commandLine) {
  commandLine.add_option("--seed", seed, "Seeds the game's random numbers and the monkey");
  // The callbacks keep `this`, so the options must stay in place until parsing is done.
  commandLine.add_option_function<std::string>(
      "--now", [this](const std::string& text) { now = ParseUtcTime(text); },
      "The time at the start, in UTC");
  commandLine
      .add_option_function<std::string>(
          "--services", [this](const std::string& mode) { game.servicesOffline = mode == "offline"; },
          "Whether the outside services answer")
      ->check(CLI::IsMember({"ok", "offline"}));
}

HeadlessApp::HeadlessApp(HostOptions host, Options options) : options_(std::move(options)) {
  if (!host.saveFolder) host.saveFolder = temporarySaves_.emplace().path();
  platform_ = MakePlatform(host);
  platform_.openUrl = [](const std::string& url) { Log::Info("Would open {}", url); };
  // Taken before the game starts and held across restarts.
  lock_.emplace(platform_.saveFolder);
  Start();
}

void HeadlessApp::Start() {
  world_ = std::make_unique<World>(platform_, options_.seed);
  world_->logSink = options_.logSink;
  WallClock::Set(options_.now);
  WallClock::SetZoneOffset({});
  StartGame(options_.game);
}

void HeadlessApp::Restart() {
  options_.now = WallClock::Now();
  // A new run gets different random numbers, yet the whole session stays repeatable: seed 1 is
  // followed by 2.
  ++options_.seed;
  // Destroys the old world first; otherwise Start would build the new one while the old still
  // existed.
  world_.reset();
  Start();
}
