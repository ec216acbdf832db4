// A small reader for a subset of JSON: no escapes, no negative numbers, no exponents, optional commas, and
// every word but "true" reads as false. Every failure is a ParseError, or the FormatError of a malformed
// number.
#pragma once

#include <string_view>

#include "foundation/json/parser_state.h"
#include "foundation/json/value.h"

namespace JSON::Parser {

// Text after the first complete value is ignored.
Value Parse(std::string_view json);

// Each skips white space first.
Value ParseValue(ParserState& state);
Value ParseObject(ParserState& state);
Value ParseArray(ParserState& state);
Value ParseString(ParserState& state);
Value ParseNumber(ParserState& state);
Value ParseBoolean(ParserState& state);
Value ParseNull(ParserState& state);
void IgnoreWhitespace(ParserState& state);

// Logs the text form of a parsed sample.
void Test();

}  // namespace JSON::Parser
