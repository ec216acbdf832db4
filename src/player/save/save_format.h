// The JSON form of the saved records and of the stage economy.
#pragma once

#include <string>
#include <string_view>

namespace Ostrel::SaveFormat {

enum class ReadResult { Read, Null, Malformed };

// One object without white space, its members in a fixed order.
template <class Record>
std::string Write(const Record& record);

// Assigns the members that the text has and ignores those the record does not know. After Malformed the
// record may be half filled.
template <class Record>
ReadResult Read(std::string_view text, Record& record);

}  // namespace Ostrel::SaveFormat
