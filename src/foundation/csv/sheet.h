// A parsed sheet, which guesses whether its first line is a header. Bad data never throws.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/csv/row.h"

namespace CSV {

using Fields = std::vector<std::string>;

class Sheet {
 public:
  Sheet() = default;
  Sheet(std::string filename, std::vector<Fields> rows);

  Fields Header;
  std::vector<Fields> Rows;
  bool UseFirstRowAsHeader = false;
  std::string FileName;

  // That of the first data row.
  int Width() const { return Rows.empty() ? 0 : static_cast<int>(Rows.front().size()); }
  int Height() const { return static_cast<int>(Rows.size()); }
  bool IsEmpty() const { return Rows.empty(); }

  // For a sheet whose header the guess would miss; nothing happens when it has one already.
  void SetFirstRowAsHeader();

  // A row without entries for an index out of range.
  Row GetRow(int row) const;
  std::vector<Row> GetRows() const;
  Cell Get(int col, int row) const;
  // Logs an error for a name that is no column.
  Cell Get(std::string_view col, int row) const;
  // -1 when there is no such column.
  int GetColumnIndex(std::string_view col) const;
  // How many rows hold each text of a column.
  std::map<std::string, int> ValueCounts(std::string_view columnName) const;

  // False, with an error in the log, when a row is wider or narrower than the first.
  bool Check() const;
  std::string ToString() const;

  // True for a single row, and when the first two differ in the type of some field.
  static bool GuessHasHeaderRow(const std::vector<Fields>& rows);

 private:
  // The header's name, or a generated one beyond its end.
  std::string ColumnName(int col) const;
};

}  // namespace CSV
