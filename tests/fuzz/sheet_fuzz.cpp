// Reads the bytes as a sheet and asks every cell for every type.
#include <cstdlib>

#include "foundation/csv/io.h"
#include "foundation/text/unicode.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnsureFuzzWorld();
  TextAssetFile file("fuzz.csv");
  file.Reader = TextReader(DecodeTextFile(std::string(BytesOf(data, size))));
  const CSV::Sheet sheet = CSV::IO::Read(file);
  // A sheet is shown as text, so it must be whole UTF-8 whatever the bytes were.
  const std::string table = sheet.ToString();
  if (EncodeUtf8(DecodeUtf8(table)) != table) std::abort();
  for (const CSV::Row& row : sheet.GetRows()) {
    for (const auto& [name, cell] : row.GetCells()) {
      (void)cell.AsInt();
      (void)cell.AsFloat();
      (void)cell.AsBool();
      (void)cell.AsValue();
    }
  }
  return 0;
}
