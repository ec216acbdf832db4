// Runs the game in a window that stands in for a phone: the mouse is a finger and Escape is the back key.
#pragma once

#include <functional>

#include "engine/host/host_options.h"

inline namespace Engine {

// Locks the save folder, makes the window, the audio output and a world with a fresh seed, calls `start` and
// runs frames until the game or the player quits. Gives the program's exit status; what kept it from running
// has by then been written to standard error, as one line.
int RunOnDesktop(const HostOptions& options, const std::function<void()>& start);

}  // namespace Engine
