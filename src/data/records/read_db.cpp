/*
 * Fills records from rows through their columns' read functions, and turns a ParseError into an
 * error that names the table, row and column.
 */
#include "data/records/read_db.h"

namespace yunxu {

MalformedRow::MalformedRow(Mysql_Table_Name table, const sql::Row& row, std::string_view column,
                           std::string_view reason)
    : std::runtime_error(fmt::format("table {}, row {}, column {}: {}", table,
                                     row.values().empty() ? std::string() : row.values().front(), column,
                                     reason)),
      table(table),
      column(column) {}

void ReadDb::Read(Mysql_Table_Name table, const sql::Row& row, const Columns& columns) {
  for (const Column& column : columns) {
    try {
      // A column without a reader is skipped. When one fails, those before it are already filled.
      if (column.read) column.read(row[column.name]);
    } catch (const ParseError& error) {
      throw MalformedRow(table, row, column.name, error.what());
    }
  }
}

}  // namespace yunxu
