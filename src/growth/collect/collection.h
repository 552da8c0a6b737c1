// The collection book's rules: what an entry takes from the bag, and how far a set has come.
#pragma once

#include "data/records/item.h"

namespace yunxu {

/// Whether the book holds the entry of this name.
bool collected(const std::string& name);
/// The first unlocked 绝世 item of the name in the bag, which collecting its entry gives up; null if none.
ItemPtr collection_offering(const Items& bag, const std::string& name);
/// Whether a page of the book is a set.
bool is_set_page(const std::string& page);

struct SetProgress {
  int collected;
  int entries;
  bool complete() const { return collected == entries; }
};
/// How many entries of a page the book holds, of how many.
SetProgress set_progress(const std::string& page);

}  // namespace yunxu
