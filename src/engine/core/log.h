// The log: three levels, written to standard error unless the current world has a sink of its own.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

inline namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
};

using LogSink = std::function<void(const LogEntry&)>;

namespace Log {

void Write(LogLevel level, std::string_view message);
// Opens every line of the message with "info: ", "warning: " or "error: ".
void WriteToStandardError(const LogEntry& entry);

// With one argument the message stands as it is; with more, the first is a format.
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

void Exception(const std::exception& exception);

}  // namespace Log

// Runs game code on the engine's behalf: an exception that escapes it is logged and ends only this call.
template <class F>
void Guarded(F&& call) {
  try {
    std::forward<F>(call)();
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}

}  // namespace Engine
