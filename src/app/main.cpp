/*
 * Runs the game on the desktop host, with no options beyond the shared ones.
 */
#include "app/command_line.h"
#include "app/game.h"
#include "engine/host/desktop_host.h"

int main(int argc, char** argv) {
  return RunProgram(argc, argv, "Bulwark Frontier: hold the wall against the machines.", {},
                    [](const HostOptions& options) { return RunOnDesktop(options, [] { StartGame(); }); });
}
