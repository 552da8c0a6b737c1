#pragma once

#include "data/db/tables.h"

namespace yunxu {

/// The character and zone that a write belongs to.
struct WriteOwner {
  std::string uid;
  int par = 0;

  bool operator==(const WriteOwner&) const = default;
};

/// One write that waits for a batch.
struct Base_Wirte_VO {
  Mysql_Type type;
  Mysql_Table_Name tableName;
  /// The columns to update, or the key columns of a delete. An insert has none.
  Texts columnNames;
  Texts columnValues;
  WriteOwner owner;
  /// Armed: not yet known to be in the database.
  bool exist = true;
  /// How often the server has refused the statement.
  int rejections = 0;
  /// The key that the last try of an insert gave its row. It tells whether a batch that got no answer went
  /// through.
  int64_t tried_id = 0;
};

/// The changes that are not saved yet, in the order they were made.
class WriteQueue {
 public:
  /// An update merges, column by column, into the owner's pending update of the table, unless another write
  /// to that table has come between. Every insert and delete is an entry of its own.
  void add(const WriteOwner& owner, Mysql_Type type, Mysql_Table_Name table, Texts values, Texts names = {});
  /// Forgets an owner's entries.
  void discard(const std::string& uid);

  std::vector<Base_Wirte_VO> entries;
};

}  // namespace yunxu
