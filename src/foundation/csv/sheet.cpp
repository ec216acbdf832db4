/*
 * Settles the header first, then reports rows of uneven width but keeps them. Cells are typed anew
 * from the raw text in `Rows` at each read, so a change there shows at once. Width comes from the
 * first data row, and the readers make up for rows that are shorter.
 */
#include "foundation/csv/sheet.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/text/formatting.h"
#include "foundation/text/unicode.h"

namespace CSV {

Sheet::Sheet(std::string filename, std::vector<Fields> rows)
    : Rows(std::move(rows)), FileName(std::move(filename)) {
  if (GuessHasHeaderRow(Rows)) {
    SetFirstRowAsHeader();
  } else {
    // The header is as long as `col` at each step, so ColumnName generates a name here.
    for (int col = 0; col < Width(); ++col) Header.push_back(ColumnName(col));
  }
  Check();
}

void Sheet::SetFirstRowAsHeader() {
  // The flag keeps a second call from taking a data row as the header.
  if (UseFirstRowAsHeader || Rows.empty()) return;
  UseFirstRowAsHeader = true;
  Header = std::move(Rows.front());
  Rows.erase(Rows.begin());
}

Row Sheet::GetRow(int row) const {
  if (row < 0 || row >= Height()) return {};
  Row::Entries entries;
  // A shorter row is filled up with missing cells, and fields beyond the sheet's width are left
  // out.
  for (int col = 0; col < Width(); ++col) entries.emplace_back(ColumnName(col), Get(col, row));
  return Row(std::move(entries));
}

std::vector<Row> Sheet::GetRows() const {
  std::vector<Row> rows;
  for (int row = 0; row < Height(); ++row) rows.push_back(GetRow(row));
  return rows;
}

Cell Sheet::Get(int col, int row) const {
  if (row < 0 || row >= Height() || col < 0 || col >= std::ssize(Rows[row])) return {};
  return {GuessValueType(Rows[row][col]), Rows[row][col]};
}

Cell Sheet::Get(std::string_view col, int row) const {
  const int index = GetColumnIndex(col);
  if (index < 0) Log::Error("Sheet.Get: no column '{}'", col);
  // An unknown name arrives as -1, which the other overload answers with the missing cell.
  return Get(index, row);
}

int Sheet::GetColumnIndex(std::string_view col) const {
  const std::string key = ColumnKey(col);
  for (int index = 0; index < Width(); ++index) {
    // Where a name repeats, this finds the first such column, whereas a Row holds the cell of the
    // last.
    if (ColumnKey(ColumnName(index)) == key) return index;
  }
  return -1;
}

std::map<std::string, int> Sheet::ValueCounts(std::string_view columnName) const {
  std::map<std::string, int> counts;
  const int col = GetColumnIndex(columnName);
  for (const Fields& fields : Rows) {
    // Rows too short for the column are not counted, and an unknown column gives an empty map.
    if (col >= 0 && col < std::ssize(fields)) ++counts[fields[col]];
  }
  return counts;
}

bool Sheet::Check() const {
  for (int row = 0; row < Height(); ++row) {
    if (std::ssize(Rows[row]) == Width()) continue;
    Log::Error("Sheet.Check: {}:{}\n  line has {} fields, expected {}.", FileName, row + 1, Rows[row].size(),
               Width());
    return false;
  }
  return true;
}

std::string Sheet::ToString() const {
  constexpr std::size_t kColumnGap = 2;
  if (Height() == 0 || Width() == 0) return "Sheet is empty.";

  std::vector<std::u32string> lines(Rows.size() + 1);
  for (int col = 0; col < Width(); ++col) {
    lines[0] += DecodeUtf8(ColumnName(col));
    for (int row = 0; row < Height(); ++row) lines[row + 1] += DecodeUtf8(Get(col, row).StringValue);
    const std::size_t longest = std::ranges::max_element(lines, {}, &std::u32string::size)->size();
    // Padding every line to the same length is what makes the next column start evenly.
    for (std::u32string& line : lines) line.resize(longest + kColumnGap, ' ');
  }

  std::string table;
  for (const std::u32string& line : lines) table += EncodeUtf8(line) + "\n";
  return table;
}

bool Sheet::GuessHasHeaderRow(const std::vector<Fields>& rows) {
  if (rows.size() < 2) return rows.size() == 1;
  // "name,damage" over "sword,12" differs in its second field, so it is a header; "name,kind" over
  // "sword,blade" is not. Rows that differ only in length reach the end of one and count as alike.
  const auto [first, second] = std::ranges::mismatch(rows[0], rows[1], {}, GuessValueType, GuessValueType);
  return first != rows[0].end() && second != rows[1].end();
}

std::string Sheet::ColumnName(int col) const {
  return col < std::ssize(Header) ? Header[col] : FormatText("Column{0:00}", col);
}

}  // namespace CSV
