#pragma once

#include "data/records/base_vo.h"
#include "platform/sql/connection.h"

namespace yunxu {

/// A stored value that its record cannot read.
struct MalformedRow : std::runtime_error {
  MalformedRow(Mysql_Table_Name table, const sql::Row& row, std::string_view column, std::string_view reason);

  Mysql_Table_Name table;
  std::string column;
};

namespace ReadDb {

/// Fills a record from a row, by column name. Throws MalformedRow.
void Read(Mysql_Table_Name table, const sql::Row& row, const Columns& columns);

template <class Record>
Record Read(Mysql_Table_Name table, const sql::Row& row) {
  Record record;
  Read(table, row, record.columns());
  return record;
}

/// The configuration row of a class that also serves as a player record.
template <class Record>
Record Read_Pass(Mysql_Table_Name table, const sql::Row& row) {
  Record record;
  Read(table, row, record.template_columns());
  return record;
}

}  // namespace ReadDb

}  // namespace yunxu
