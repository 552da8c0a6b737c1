/*
 * Holds the small world's accumulated value to the ceiling of its level. Changes go through Set,
 * which ends in VerifyMaximum but queues no row, so that is left to the caller.
 */
#include "data/records/small_world.h"

#include "data/records/sum_save.h"

namespace yunxu {
namespace {

int at_level(const std::vector<int>& list, int level) {
  // With five entries, level 7 reads index 4; an empty list gives 0.
  return list.empty() ? 0 : list[std::clamp(level, 0, count_of(list) - 1)];
}

}  // namespace

Columns user_world_vo::columns() {
  const auto read = [this](const std::string& text) {
    // A text without '&' leaves no values, and Set then starts them afresh.
    value_lists = contains(text, "&") ? split(text, '&') : Texts();
  };
  return {
      uid_column(), YUNXU_COLUMN(World_Lv), {"user_value", [this] { return join(value_lists, "&"); }, read}};
}

void user_world_vo::InitValue() { value_lists = {SumSave::nowtime.text(), "0"}; }

void user_world_vo::Set(int value, bool exist) {
  if (value_lists.size() < 2) InitValue();
  if (exist) value_lists[0] = SumSave::nowtime.text();
  value_lists[1] = to_text(value);
  VerifyMaximum();
}

void user_world_vo::VerifyMaximum() {
  if (value_lists.size() < 2) return;
  const auto value = try_parse<int>(value_lists[1]);
  if (value && *value >= ceiling()) value_lists[1] = to_text(ceiling());
}

void user_world_vo::AddValue_lists(int value, bool exist) {
  // A missing or unreadable value counts as 0. With 990 held and a ceiling of 1000, adding 25
  // gives 1015, which Set cuts to 1000.
  Set(saturating_add(try_parse<int>(ArrayHelper::SafeGet(value_lists, 1)).value_or(0), value), exist);
}

void open_small_world() {
  if (SumSave::crt_world) return;
  user_world_vo& world = SumSave::crt_world.emplace();
  world.InitValue();
  // An insert, since the player has no row for the world until now.
  world.queue_insert();
  if (SumSave::crt_plant.user_plants.empty())
    SumSave::crt_plant.Set_data({{Plot::nothing, SumSave::nowtime}});
}

int user_world_vo::income() const { return at_level(SumSave::db_lvs.world_offect_list, World_Lv); }
int user_world_vo::ceiling() const { return at_level(SumSave::db_lvs.word_lv_max_value, World_Lv); }

}  // namespace yunxu
