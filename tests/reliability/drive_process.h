// A run of bulwark-drive that a test watches as it goes, answer by answer and file by file, and may kill at
// any moment.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/storage/files.h"

class DriveProcess {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts it with --seed 1 on the save folder, and hands it the commands. Its input stays open, so that
  // after the last answer it waits, alive and still, for more.
  DriveProcess(const std::filesystem::path& saveFolder, const std::vector<std::string>& commands);
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  // Kills it, if that has not happened yet.
  ~DriveProcess();

  Clock::time_point started() const { return started_; }
  // The lines that answered a command, "ok" or "error: ...", as they came.
  const std::vector<std::string>& answers() const { return answers_; }
  // Everything it printed so far, and what it wrote to its standard error once it has ended.
  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }

  // Hands it more commands.
  void Send(const std::vector<std::string>& commands);

  // Waits for the answer to the command of that index, counted from 0. False when the program ended first
  // or the deadline passed.
  bool WaitForAnswer(std::size_t index, Clock::time_point deadline);
  // Waits until the save folder has changed that many times. False when the program ended first or the
  // deadline passed.
  bool WaitForChanges(int count, Clock::time_point deadline);
  // Reads what has come, until then.
  void WaitUntil(Clock::time_point moment);

  // Files of the save folder created, written, renamed or deleted so far, by the game's own records; the
  // services' event log is left out. Only what the program did before it ended counts once it has ended.
  int changes();
  // The same changes, one line each, as "moved to wallet.save".
  const std::vector<std::string>& changeLog();

  // SIGKILL; false when it had ended before.
  bool Kill();
  // Closes its input, which quits the game as a player would, and waits for the end. Gives the status as
  // waitpid does.
  int Finish();

 private:
  // Reads what is ready, waiting until `deadline` for anything to come. False once the output has ended.
  bool Pump(Clock::time_point deadline);
  void ReadChanges();
  void Reap(bool block);

  pid_t pid_ = -1;
  int input_ = -1;
  int output_fd_ = -1;
  int watch_ = -1;
  int status_ = 0;
  bool ended_ = false;
  bool outputEnded_ = false;
  std::vector<std::string> changeLog_;
  Clock::time_point started_;
  std::string pending_;
  std::string output_;
  std::string errors_;
  TemporaryFolder place_;
  std::vector<std::string> answers_;
};
