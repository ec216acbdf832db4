/*
 * Builds the host options that a program starts with and turns every failure reported by a
 * standard exception into an exit code. The defaults come from the build info, the option
 * callbacks overwrite them while the arguments are parsed, and only then does the caller's
 * function receive the result.
 */
#include "app/command_line.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kTitle = "Bulwark Frontier";
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

// The trailing %c catches leftovers: "540x960" gives 2 conversions, "540x960p" gives 3 and is
// refused. Five digits at most are read per side, so "123456x960" fails at the missing x. Clamping
// changes a side that is out of range, so 100x960 becomes 120x960, differs and is refused.
glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
      size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw CLI::ValidationError("--size", fmt::format("give WIDTHxHEIGHT, each from {} to {}, such as 540x960",
                                                     kSmallestSide, kLargestSide));
  }
  return size;
}

}  // namespace

int RunProgram(int argc, char** argv, const char* description,
               const std::function<void(CLI::App&)>& addOptions,
               const std::function<int(const HostOptions&)>& run) {
  HostOptions host{.title = kTitle, .appVersion = BuildInfo::kVersion, .isDebugBuild = BuildInfo::kIsDebug};

  CLI::App commandLine(description);
  const auto addOption = [&](const char* name, const char* type, const char* help, auto store) {
    // CLI11 runs `store` during parse, so an exception from it lands in the handlers of
    // RunProgram.
    commandLine.add_option_function<std::string>(name, store, help)->type_name(type);
  };
  commandLine.set_version_flag("--version", fmt::format("{} {}", kTitle, BuildInfo::kVersion));
  addOption("--save-dir", "DIR", "Where progress is kept",
            [&](const std::string& dir) { host.saveFolder = dir; });
  addOption("--data-dir", "DIR", "Where the game's data is",
            [&](const std::string& dir) { host.dataFolder = dir; });
  addOption("--size", "WxH", "The window's size",
            [&](const std::string& size) { host.size = ParseSize(size); });
  if (addOptions) addOptions(commandLine);

  try {
    commandLine.parse(argc, argv);
    return run(host);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. Success derives from ParseError, so it
    // must be caught first, or --help would be logged as an error.
    return commandLine.exit(request);
  } catch (const CLI::ParseError& error) {
    Log::Error("{}. Run with --help to see the options.", error.what());
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  return EXIT_FAILURE;
}
