/*
 * Collects unsaved changes in order and folds repeated updates into one entry, so that a batch
 * sends fewer statements.
 */
#include "data/db/write_queue.h"

#include <algorithm>

namespace yunxu {

void WriteQueue::add(const WriteOwner& owner, Mysql_Type type, Mysql_Table_Name table, Texts values,
                     Texts names) {
  if (type != Mysql_Type::InsertInto && (names.empty() || names.size() != values.size())) {
    throw std::logic_error(fmt::format("a write to {} needs one column name for each value", table));
  }
  // Searching from the back finds the owner's latest write to this table. If that is an insert or
  // a delete, the update must stay behind it as a new entry.
  const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
    return entry.tableName == table && entry.owner == owner;
  });
  if (type != Mysql_Type::UpdateInto || last == entries.rend() || last->type != type) {
    entries.push_back({type, table, std::move(names), std::move(values), owner});
    return;
  }
  // A pending a=1, b=2 that meets a=5, c=3 becomes a=5, b=2, c=3: the later value wins and a new
  // column is appended.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::size_t at = std::ranges::find(last->columnNames, names[i]) - last->columnNames.begin();
    if (at == last->columnNames.size()) {
      last->columnNames.push_back(names[i]);
      last->columnValues.emplace_back();
    }
    last->columnValues[at] = std::move(values[i]);
  }
}

void WriteQueue::discard(const std::string& uid) {
  std::erase_if(entries, [&](const auto& entry) { return entry.owner.uid == uid; });
}

}  // namespace yunxu
