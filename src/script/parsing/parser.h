// Turns a script into programs: lists of assignments that build agent definitions when they are evaluated.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "script/parsing/left_hand_path.h"
#include "script/parsing/state.h"
#include "script/value.h"

namespace Game::Zamber::Parsing {

// One run of consecutive fields of an agent, as (routine (assign F v) ...).
struct Program {
  Symbol agentPath;
  Value routine;
};

struct ParsedScript {
  std::vector<Program> programs;
  // A lexical error ended the tokens, so the programs are those before it.
  bool wasCutShort = false;
};

// The first syntax error is reported and thrown as a ScriptError.
namespace Parser {

// The dotted paths of the scopes that have held fields so far; naming one as a value clones it.
using DefinedScopes = std::unordered_set<std::string>;

ParsedScript Parse(TextAssetFile& file);
std::vector<Program> ParsePrograms(State& state);

// The next field, as an assign or clone form; none at the end of the script.
std::optional<Value> TryParseExpression(State& state, LeftHandPath& leftHandPath,
                                        const DefinedScopes& defined);

// A field's value. Literals stand as they are; with `defer`, everything else is evaluated when it is read.
std::optional<Value> TryParse(State& state, bool defer);
// The same without calls.
std::optional<Value> TryParseBasicType(State& state, bool defer);

bool IsPreviouslyDefinedPath(const Value& expr, const DefinedScopes& defined);

}  // namespace Parser

}  // namespace Game::Zamber::Parsing
