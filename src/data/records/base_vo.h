#pragma once

#include <functional>

#include "data/db/tables.h"
#include "platform/core/date_time.h"
#include "platform/core/ordered_map.h"

namespace yunxu {

/// One column of a record's table: how its text is made from the record, and how the record reads it.
struct Column {
  std::string_view name;
  std::function<std::string()> write;
  std::function<void(const std::string&)> read;
  bool updated = true;

  /// The same column, written with the new row only.
  Column fixed() && {
    updated = false;
    return std::move(*this);
  }
};

using Columns = std::vector<Column>;
/// A material, currency or other name with how many of it.
using NamedCount = std::pair<std::string, int>;

/// A column that is one field: a text, a number or a DateTime.
template <class T>
Column column(std::string_view name, T& field) {
  return {name, [&field] { return to_text(field); },
          [&field](const std::string& text) { field = parse<T>(text); }};
}

/// A column that is a list of numbers or texts, joined by a separator. Empty pieces are skipped.
template <class T>
Column column(std::string_view name, std::vector<T>& list, char separator) {
  return {name, [&list, separator] { return join(list, std::string(1, separator)); },
          [&list, separator](const std::string& text) { list = parse_list<T>(text, separator); }};
}

/// A column that is a list of numbers whose places mean something (an attribute code, a level): every piece
/// must be a number, so that none can move. Blanks around the whole text are allowed.
template <class T>
Column numbers(std::string_view name, std::vector<T>& list, char separator) {
  return {name, [&list, separator] { return join(list, std::string(1, separator)); },
          [&list, separator](const std::string& text) {
            list.clear();
            const std::string_view body = trim(text);
            if (body.empty()) return;
            for (const auto& piece : split(body, separator)) list.push_back(parse<T>(piece));
          }};
}

/// A column that is only read, by code of its own.
inline Column parsed(std::string_view name, std::function<void(const std::string&)> read) {
  return {name, {}, std::move(read)};
}

/// A column that is only read, as its pieces with the empty ones kept.
inline Column pieces(std::string_view name, Texts& list, char separator) {
  return parsed(name, [&list, separator](const std::string& text) { list = split(text, separator); });
}

/// The same column, also keeping its text as it was read.
inline Column kept(std::string& text, Column column) {
  column.read = [&text, read = std::move(column.read)](const std::string& value) {
    text = value;
    read(value);
  };
  return column;
}

/// The columns that say whose row it is.
Column uid_column();
Column zone_column();

/// A column named like its field.
#define YUNXU_COLUMN(field) column(#field, field)

/// "name count" entries joined by a separator. Entries without a count are skipped.
template <class Count>
std::vector<std::pair<std::string, Count>> parse_counts(std::string_view text, char separator) {
  std::vector<std::pair<std::string, Count>> counts;
  for (const auto& entry : split(text, separator)) {
    const Texts fields = split(entry, ' ');
    if (fields.size() >= 2) counts.emplace_back(fields[0], parse<Count>(fields[1]));
  }
  return counts;
}

template <class Entries>
std::string join_counts(const Entries& entries, std::string_view separator) {
  return join(entries, separator,
              [](const auto& entry) { return fmt::format("{} {}", entry.first, entry.second); });
}

/// A column that is a dictionary of "name count" entries. A name that stands twice keeps its first count.
template <class Count>
Column column(std::string_view name, OrderedMap<std::string, Count>& counts, char separator) {
  return {name, [&counts, separator] { return join_counts(counts, std::string(1, separator)); },
          [&counts, separator](const std::string& text) {
            counts.clear();
            for (const auto& entry : split_nonempty(text, separator)) {
              const Texts fields = split_fields(entry, ' ', 2);
              counts.add(fields[0], parse<Count>(fields[1]));
            }
          }};
}

/// The base of every database record. A record lists its columns once, in the table's order and without the
/// automatic key; its new row, its update and its reader all follow from that list.
class Base_VO {
 public:
  virtual ~Base_VO() = default;

  virtual Columns columns() = 0;
  /// The table that the record is written to. Configuration records have none.
  virtual std::optional<Mysql_Table_Name> table() const { return std::nullopt; }

  /// The values of a new row; the leading 0 asks for an automatic key.
  Texts Set_Instace_String();
  /// The values of the update columns, and their names in the same order.
  Texts Set_Uptade_String();
  Texts Get_Update_Character();

  /// Queues the update of the record's row for the next batch. Call it after changing a record in place.
  void MysqlData();
  /// Queues the insert of the record's row.
  void queue_insert();

  /// The numbers of a space-separated text; a text of one part gives the single number 0. Throws ParseError.
  static std::vector<int> Data_Decrypt(std::string_view base_value);
  /// The numbers joined by single spaces.
  static std::string data_combination(const std::vector<int>& base_value) { return join(base_value, " "); }

 protected:
  Base_VO() = default;
  Base_VO(const Base_VO&) = default;
  Base_VO& operator=(const Base_VO&) = default;
};

/// A record that is written to a table.
template <Mysql_Table_Name Table>
class StoredIn : public Base_VO {
 public:
  std::optional<Mysql_Table_Name> table() const override { return Table; }
};

/// Queues a write for the loaded character.
void queue_write(Mysql_Type type, Mysql_Table_Name table, Texts values, Texts names = {});

}  // namespace yunxu
