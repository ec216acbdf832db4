// Reading sheets from text: `CSV::IO::Read(TextAssetFile("Inventory/weapons.csv"))`.
//
// The dialect is simpler than the common one: quotes only switch a mode and are never kept, white space
// outside them is dropped everywhere, and "#" ends the line, taking the unfinished field with it.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/csv/sheet.h"
#include "foundation/data/text_asset_file.h"

namespace CSV::IO {

Fields Split(std::string_view line);
// Comment lines vanish; a blank line is a row of one empty field.
std::vector<Fields> ReadLines(TextAssetFile& file);

// An empty sheet for a file that is not open.
inline Sheet Read(TextAssetFile& file) { return Sheet(file.Path, ReadLines(file)); }
inline Sheet Read(TextAssetFile&& file) { return Read(file); }

}  // namespace CSV::IO
