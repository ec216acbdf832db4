/*
 * Passes each message to the current world's sink, or straight to standard error while no world
 * exists.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/world.h"

inline namespace Engine {
namespace Log {

void Write(LogLevel level, std::string_view message) {
  const LogEntry entry{level, std::string(message)};
  if (World::Exists()) {
    World::Current().logSink(entry);
  } else {
    WriteToStandardError(entry);
  }
}

void WriteToStandardError(const LogEntry& entry) {
  constexpr std::string_view kPrefixes[] = {"info: ", "warning: ", "error: "};
  // The prefixes stand in the order of LogLevel, whose value is the index.
  const std::string_view prefix = kPrefixes[static_cast<int>(entry.level)];

  std::string text(prefix);
  for (const char c : entry.message) {
    text += c;
    // An error "a\nb" comes out as "error: a" and "error: b".
    if (c == '\n') text += prefix;
  }
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void Exception(const std::exception& exception) { Error("Exception: {}", exception.what()); }

}  // namespace Log
}  // namespace Engine
