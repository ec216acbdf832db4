/*
 * Runs bulwark-drive through the shell, with its three standard streams redirected to files in a
 * temporary folder, and reads the results back before that folder goes.
 */
#include "reliability/drive_run.h"

#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

#include "engine/core.h"
#include "foundation/text.h"
#include "reliability/environment.h"

namespace {

// Inside single quotes the shell expands nothing; a quote in the text closes them, is escaped, and
// opens them again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) { return "'" + ReplaceAll(text, "'", "'\\''") + "'"; }

}  // namespace

bool DriveRun::crashed() const {
  // The shell reports its command's death by a signal as an exit status past 128.
  return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128) ||
         errors.find("Sanitizer") != errors.npos || errors.find("runtime error") != errors.npos;
}

bool DriveRun::succeeded() const {
  // A refused command fails the run even when the exit status is 0.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && output.find("error") == output.npos;
}

DriveRun RunDrive(const std::vector<std::string>& arguments, const std::string& commands) {
  const TemporaryFolder place;
  const std::filesystem::path in = place.path() / "in", out = place.path() / "out",
                              err = place.path() / "err";
  // The unnamed stream closes at the end of this statement, so the commands are on disk before the
  // shell opens them.
  std::ofstream(in) << commands;
  std::string line = Quoted(ProgramBesideTests("bulwark-drive").string());
  for (const std::string& argument : arguments) line += " " + Quoted(argument);
  if (std::ranges::find(arguments, "--seed") == arguments.end()) line += " --seed 1";
  line += fmt::format(" < {} > {} 2> {}", Quoted(in.string()), Quoted(out.string()), Quoted(err.string()));

  DriveRun run;
  run.status = std::system(line.c_str());
  run.output = ReadFile(out).value_or("");
  run.errors = ReadFile(err).value_or("");
  return run;
}
