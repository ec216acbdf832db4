// The line protocol of bulwark-drive. Its points are window pixels from the top left.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "drive/driver.h"

// Answers each line of `in` with its output, then "ok" or "error: why". False when a command failed.
bool RunCommands(Driver& driver, std::uint64_t seed, std::istream& in, std::ostream& out);
