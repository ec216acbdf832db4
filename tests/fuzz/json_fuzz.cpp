// Parses the bytes with the small JSON reader and writes back what it read.
#include "foundation/json/parser.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnsureFuzzWorld();
  try {
    const JSON::Value value = JSON::Parser::Parse(BytesOf(data, size));
    (void)value.ToString();
  } catch (const JSON::ParseError&) {
  } catch (const FormatError&) {
  }
  return 0;
}
