/*
 * Spawns bulwark-drive with pipes on its input and output, its standard error in a file, and an
 * inotify watch on the save folder. Pump polls both the output and the watch, and turns what comes
 * into answers and change log lines; the waiting methods call it until their condition holds, the
 * deadline passes or the output ends. Reap takes the exit status once and then loads the error
 * file, so errors() stays empty until the end has been noticed. Kill and Finish also read the
 * output to its end.
 */
#include "reliability/drive_process.h"

#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "reliability/environment.h"
#include "services/stand_ins/local_reporting.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// IN_MODIFY is not among these, so a file written in several pieces counts once, when it is
// closed.
constexpr std::uint32_t kChanges = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

// Leaves -1 behind, so that Kill or Finish may close the input and the destructor may close it
// again without harm.
void Close(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

// Rounds up, so that 0.3 ms left becomes a poll of 1 ms and not a busy loop of zero waits. One
// poll lasts at most a second whatever the deadline, so callers have to loop.
int Milliseconds(DriveProcess::Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - DriveProcess::Clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 1000));
}

}  // namespace

DriveProcess::DriveProcess(const fs::path& saveFolder, const std::vector<std::string>& commands) {
  // A game that died before it read its commands must fail the test, not end it.
  std::signal(SIGPIPE, SIG_IGN);
  fs::create_directories(saveFolder);
  // Watched before the game starts, so that every change it makes is seen.
  watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch_ < 0 || inotify_add_watch(watch_, saveFolder.c_str(), kChanges) < 0)
    throw std::runtime_error("cannot watch the save folder");

  int in[2];
  int out[2];
  // Close-on-exec leaves the game only the copies made by dup2 below. Had it inherited in[1],
  // closing our end would never show it the end of its input.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const std::string errorsPath = (place_.path() / "errors").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // A file needs no reader, so a long error report cannot block the game as a full pipe would.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const std::string program = ProgramBesideTests("bulwark-drive").string();
  const std::string folder = saveFolder.string();
  std::vector<std::string> arguments = {program, "--seed", "1", "--save-dir", folder};
  // These point into the strings of `arguments`, which must stay unchanged until the spawn has
  // returned.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  started_ = Clock::now();
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  // The game's ends of the pipes are closed here too: with out[1] still open in this process, the
  // output would never end.
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  input_ = in[1];
  output_fd_ = out[0];
  if (failed) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + program);
  }

  Send(commands);
}

void DriveProcess::Send(const std::vector<std::string>& commands) {
  std::string script;
  for (const std::string& command : commands) script += command + "\n";
  // A pipe holds far more than any script, so this does not wait for the game.
  for (std::string_view rest = script; !rest.empty();) {
    const ssize_t written = ::write(input_, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) throw std::runtime_error("cannot write the commands");
    if (written > 0) rest.remove_prefix(written);
  }
}

DriveProcess::~DriveProcess() {
  if (!ended_) Kill();
  Close(input_);
  Close(output_fd_);
  Close(watch_);
}

bool DriveProcess::Pump(Clock::time_point deadline) {
  if (outputEnded_) {
    ReadChanges();
    return false;
  }
  pollfd watched[] = {{output_fd_, POLLIN, 0}, {watch_, POLLIN, 0}};
  ::poll(watched, 2, Milliseconds(deadline));
  ReadChanges();
  // True means only that the output is still open, also after a timeout or when just the folder
  // changed.
  if (!(watched[0].revents & (POLLIN | POLLHUP))) return true;

  char buffer[4096];
  const ssize_t count = ::read(output_fd_, buffer, sizeof buffer);
  if (count <= 0) {
    if (count < 0 && errno == EINTR) return true;
    outputEnded_ = true;
    return false;
  }
  output_.append(buffer, count);
  pending_.append(buffer, count);
  // A line may arrive in parts: after "ok\nerr" the answer "ok" is taken and "err" waits in
  // pending_ for the rest.
  for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
    const std::string line = pending_.substr(0, end);
    if (line == "ok" || line.starts_with("error:")) answers_.push_back(line);
  }
  return true;
}

void DriveProcess::ReadChanges() {
  alignas(inotify_event) char buffer[16384];
  // The watch does not block, so the read fails and ends the loop once the queue is empty.
  for (ssize_t count; (count = ::read(watch_, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < count;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // The name follows the fixed part and `len` includes its padding: 16 bytes of name after a
      // 16-byte header put the next event 32 bytes on.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->len == 0 || std::strcmp(event->name, EventJournal::kFileName) == 0) continue;
      const char* what = event->mask & IN_CREATE        ? "created"
                         : event->mask & IN_CLOSE_WRITE ? "written"
                         : event->mask & IN_MOVED_FROM  ? "moved from"
                         : event->mask & IN_MOVED_TO    ? "moved to"
                                                        : "deleted";
      changeLog_.push_back(fmt::format("{} {}", what, event->name));
    }
  }
}

bool DriveProcess::WaitForAnswer(std::size_t index, Clock::time_point deadline) {
  while (answers_.size() <= index) {
    if (Clock::now() >= deadline || !Pump(deadline)) return answers_.size() > index;
  }
  return true;
}

bool DriveProcess::WaitForChanges(int count, Clock::time_point deadline) {
  for (ReadChanges(); changes() < count; ReadChanges()) {
    if (Clock::now() >= deadline) return false;
    if (!Pump(deadline)) {
      // Waits for the process itself to end, since it can still change files after closing its
      // output.
      Reap(true);
      ReadChanges();
      return changes() >= count;
    }
  }
  return true;
}

void DriveProcess::WaitUntil(Clock::time_point moment) {
  // The last few hundred microseconds are waited out without sleeping, which poll cannot time.
  while (Clock::now() + std::chrono::milliseconds(1) < moment &&
         Pump(moment - std::chrono::milliseconds(1))) {
  }
  while (Clock::now() < moment) {
  }
}

int DriveProcess::changes() { return static_cast<int>(changeLog().size()); }

const std::vector<std::string>& DriveProcess::changeLog() {
  ReadChanges();
  return changeLog_;
}

void DriveProcess::Reap(bool block) {
  // Once reaped, the pid may belong to another process, so it is not waited for again.
  if (ended_ || pid_ < 0) return;
  if (::waitpid(pid_, &status_, block ? 0 : WNOHANG) == pid_) {
    ended_ = true;
    errors_ = ReadFile(place_.path() / "errors").value_or("");
  }
}

bool DriveProcess::Kill() {
  Reap(false);
  if (ended_) return false;
  ::kill(pid_, SIGKILL);
  Reap(true);
  // Whatever it did before it died has reached the watch by now.
  ReadChanges();
  Close(input_);
  // What the game printed before its death is still in the pipe, and may hold answers.
  while (Pump(Clock::now() + std::chrono::seconds(1))) {
  }
  // It may have ended by itself between the first Reap and the signal; its status then tells.
  return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

int DriveProcess::Finish() {
  Close(input_);
  // Emptied before the blocking Reap, as a game stuck on a full pipe would never exit.
  while (Pump(Clock::now() + std::chrono::seconds(60))) {
  }
  Reap(true);
  ReadChanges();
  return status_;
}
