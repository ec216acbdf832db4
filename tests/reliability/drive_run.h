// Runs the game as its own process, by bulwark-drive, and keeps what it printed.
#pragma once

#include <string>
#include <vector>

struct DriveRun {
  int status = 0;  // as waitpid gives it
  std::string output;
  std::string errors;

  // By a signal, or by a sanitizer's report.
  bool crashed() const;
  // Every command answered "ok", and the program ended well.
  bool succeeded() const;
};

// `commands` go to its standard input, one a line. Without a --seed among the arguments, the seed is 1.
DriveRun RunDrive(const std::vector<std::string>& arguments, const std::string& commands);
