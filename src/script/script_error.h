// How the language fails: the exception that ends a parse or an evaluation, and the layout its reports share.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Zamber {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Expressions, calls and paths may nest this deep. It is far beyond what anyone writes, and keeps every
// recursive walk well inside the stack.
inline constexpr int kMaxNesting = 100;

// Counts one level of a recursion for as long as it lives.
class NestingLevel {
 public:
  explicit NestingLevel(int& depth) : depth_(++depth) {}
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
  ~NestingLevel() { --depth_; }

 private:
  int& depth_;
};

inline constexpr std::string_view kErrorColor = "#f96060ff";

// The bold, bracketed red title that opens a report.
std::string ReportTitle(std::string_view title);
// The text with `indent` after every line break.
std::string IndentLines(std::string_view text, std::string_view indent);

}  // namespace Game::Zamber
