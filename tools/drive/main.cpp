/*
 * Connects standard input and output to a headless game, and exits with 0 if no command failed,
 * otherwise 1.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/headless_app.h"

int main(int argc, char** argv) {
  HeadlessApp::Options options;
  return RunProgram(
      argc, argv,
      "Runs the game without a display, by commands on standard input: wait SECONDS, until SECONDS TEXT, "
      "texts, "
      "tap TEXT|/Object/Path|X Y, drag X1 Y1 X2 Y2, back, shot FILE.png, fight SECONDS [DEALS], monkey N.",
      [&](CLI::App& commandLine) { options.AddTo(commandLine); },
      [&](const HostOptions& host) {
        // The app restarts on its own copy, so `options.seed` below is still the starting seed.
        HeadlessApp app(host, options);
        return RunCommands(app.driver(), options.seed, std::cin, std::cout) ? 0 : 1;
      });
}
