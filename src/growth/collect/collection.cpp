/*
 * Answers whether the book holds an entry, which bag item the entry would take, and how full a
 * page is.
 */
#include "growth/collect/collection.h"

#include "data/records/sum_save.h"

namespace yunxu {
namespace {

constexpr int top_quality = to_int(enum_equip_quality_list::绝世);

}  // namespace

bool collected(const std::string& name) {
  return SumSave::crt_collect.user_collect_dic.value_or(name, 0) != 0;
}

// The bag's order decides between several matches; items with an empty User_value are passed over.
ItemPtr collection_offering(const Items& bag, const std::string& name) {
  const auto* found = ArrayHelper::Find(bag, [&](const ItemPtr& item) {
    return !item->User_value.empty() && !item->locked() && item->Name == name &&
           item->quality() >= top_quality;
  });
  return found ? *found : nullptr;
}

bool is_set_page(const std::string& page) { return enum_named<suit_Type>(page).has_value(); }

SetProgress set_progress(const std::string& page) {
  // A page without entries gives 0 of 0, which complete() counts as complete.
  SetProgress progress{0, 0};
  for (const db_collect_vo& entry : SumSave::db_collect_vo) {
    if (entry.StdMode != page) continue;
    ++progress.entries;
    if (SumSave::crt_collect.user_collect_dic.value_or(entry.Name, 0) == 1) ++progress.collected;
  }
  return progress;
}

}  // namespace yunxu
