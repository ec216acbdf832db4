// The command line that the game and its development programs have in common.
#pragma once

#include <functional>

#include "engine/host/host_options.h"

namespace CLI {
class App;
}

// The whole of a main function. It parses the game's options and any that `addOptions` adds, and calls `run`.
// A bad option, or an exception from `run`, ends in one plain line on standard error and a non-zero result.
int RunProgram(int argc, char** argv, const char* description,
               const std::function<void(CLI::App&)>& addOptions,
               const std::function<int(const HostOptions&)>& run);
