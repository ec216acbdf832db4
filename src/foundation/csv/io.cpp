/*
 * Splits each line into fields one character at a time, with a single flag for being inside
 * quotes, and gathers the lines that yield fields.
 */
#include "foundation/csv/io.h"

#include "engine/core/log.h"
#include "foundation/text/unicode.h"

namespace CSV::IO {

Fields Split(std::string_view line) {
  Fields fields;
  std::string field;
  bool inQuotes = false;
  while (!line.empty()) {
    const char32_t character = TakeCharacter(line);
    if (character == CSVConfig::Quote) {
      inQuotes = !inQuotes;
    } else if (!inQuotes && character == CSVConfig::Separator) {
      fields.push_back(std::exchange(field, {}));
    } else if (!inQuotes && character == CSVConfig::Comment) {
      // `a,b#c` gives only "a", and `a#c` gives no fields at all, so ReadLines skips that line.
      return fields;
    } else if (inQuotes || !IsWhiteSpace(character)) {
      AppendUtf8(field, character);
    }
  }
  // The last field counts even when empty: `a,` gives two.
  fields.push_back(std::move(field));
  return fields;
}

std::vector<Fields> ReadLines(TextAssetFile& file) {
  std::vector<Fields> rows;
  Guarded([&] {
    while (const std::optional<std::string> line = file.ReadLine()) {
      if (Fields fields = Split(*line); !fields.empty()) rows.push_back(std::move(fields));
    }
  });
  return rows;
}

}  // namespace CSV::IO
