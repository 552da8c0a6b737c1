/*
 * Turns the few statement shapes into SQL text and runs them on a connection that outlives the
 * sessions using it. Table and column names are written into the text, while values travel apart
 * from it, one for each question mark and in the same order.
 */
#include "data/db/mysql_db_access.h"

namespace yunxu {
namespace {

// A new connection is made only when the settings differ. That destroys the old one, to which
// earlier sessions still refer, so settings may change only between sessions.
sql::Connection& shared_connection(const sql::Settings& settings) {
  static std::unique_ptr<sql::Connection> connection;
  if (!connection || connection->settings() != settings)
    connection = std::make_unique<sql::Connection>(settings);
  return *connection;
}

// With the columns par and uid and the separator " AND ", this gives `par` = ? AND `uid` = ?.
std::string equalities(const Texts& columns, std::string_view separator) {
  return join(columns, separator, [](const std::string& column) { return "`" + column + "` = ?"; });
}

}  // namespace

MysqlDbAccess::MysqlDbAccess(const sql::Settings& settings, bool patient)
    : conn(shared_connection(settings)) {
  conn.open(patient);
}

DateTime MysqlDbAccess::QueryTime() {
  return parse<DateTime>(conn.execute("SELECT NOW()").rows.at(0).values().at(0));
}

sql::Rows MysqlDbAccess::SelectWhere(Mysql_Table_Name table, const Texts& columns, const Texts& values,
                                     Lock lock) {
  // Without columns there is no WHERE, so the whole table is read. ORDER BY 1 sorts by the first
  // column, which lets callers take the last row as the newest.
  const std::string statement =
      fmt::format("SELECT * FROM `{}`{}{} ORDER BY 1{}", table, columns.empty() ? "" : " WHERE ",
                  equalities(columns, " AND "), lock == Lock::for_update ? " FOR UPDATE" : "");
  return conn.execute(statement, values).rows;
}

int64_t MysqlDbAccess::InsertInto(Mysql_Table_Name table, const Texts& values) {
  const std::string marks = join(values, ", ", [](const auto&) { return "?"; });
  return conn.execute(fmt::format("INSERT INTO `{}` VALUES ({})", table, marks), values).new_id;
}

int64_t MysqlDbAccess::UpdateInto(Mysql_Table_Name table, const Texts& columns, Texts values,
                                  const std::string& key_column, const std::string& key_value) {
  // The key's mark stands in the WHERE, after those of the SET, so its value must come last.
  values.push_back(key_value);
  return conn
      .execute(fmt::format("UPDATE `{}` SET {} WHERE `{}` = ?", table, equalities(columns, ", "), key_column),
               values)
      .matched;
}

void MysqlDbAccess::Delete(Mysql_Table_Name table, const Texts& columns, const Texts& values) {
  conn.execute(fmt::format("DELETE FROM `{}` WHERE {}", table, equalities(columns, " AND ")), values);
}

}  // namespace yunxu
