#pragma once

#include "data/db/tables.h"
#include "platform/core/date_time.h"
#include "platform/sql/connection.h"

namespace yunxu {

/// One session with the database, and the few shapes of statement that the game uses. Values are always
/// bound; column names come from the game's own code. Rows come in the order of their keys. Failures throw
/// sql::Error.
class MysqlDbAccess {
 public:
  /// `for_update` keeps other clients off the selected rows until the transaction ends.
  enum class Lock { none, for_update };

  /// Sessions share one connection underneath. `patient` waits for a server that has been slow.
  explicit MysqlDbAccess(const sql::Settings& settings, bool patient = false);

  DateTime QueryTime();
  sql::Rows ReadFullTable(Mysql_Table_Name table) { return SelectWhere(table, {}, {}); }
  sql::Rows Select(Mysql_Table_Name table, const std::string& column, const std::string& value,
                   Lock lock = Lock::none) {
    return SelectWhere(table, {column}, {value}, lock);
  }
  /// The rows in which every named column equals its value.
  sql::Rows SelectWhere(Mysql_Table_Name table, const Texts& columns, const Texts& values,
                        Lock lock = Lock::none);
  /// Takes one value for every column of the table, and gives the new row's key.
  int64_t InsertInto(Mysql_Table_Name table, const Texts& values);
  /// Gives the number of rows matched.
  int64_t UpdateInto(Mysql_Table_Name table, const Texts& columns, Texts values,
                     const std::string& key_column, const std::string& key_value);
  void Delete(Mysql_Table_Name table, const Texts& columns, const Texts& values);

  sql::Connection& conn;
};

}  // namespace yunxu
