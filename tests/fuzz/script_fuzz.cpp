// Lexes and parses the bytes as a battle script.
#include "fuzz_world.h"
#include "script/parsing/parser.h"

using namespace Game::Zamber;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnsureFuzzWorld();
  Parsing::Lexer lexer = Parsing::Lexer::ReadText(BytesOf(data, size));
  Parsing::State state = Parsing::State::Create(lexer);
  try {
    (void)Parsing::Parser::ParsePrograms(state);
  } catch (const ScriptError&) {
  }
  return 0;
}
