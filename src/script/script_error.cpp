/*
 * Builds the pieces of report layout: a title in colour tags, and text whose first line
 * IndentLines leaves as it is.
 */
#include "script/script_error.h"

#include <fmt/format.h>

#include "foundation/text/strings.h"

namespace Game::Zamber {

std::string ReportTitle(std::string_view title) {
  return fmt::format("<b>[<color={}>{}</color>]</b>", kErrorColor, title);
}

std::string IndentLines(std::string_view text, std::string_view indent) {
  return ReplaceAll(text, "\n", fmt::format("\n{}", indent));
}

}  // namespace Game::Zamber
