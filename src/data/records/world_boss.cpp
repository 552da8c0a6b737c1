/*
 * Turns the zone's boss into columns, and lets hits wear down its life or add to a player's total,
 * stamping the time. Neither Set nor CauseDamage queues a row, so saving is left to the caller.
 */
#include "data/records/world_boss.h"

#include "data/records/sum_save.h"

namespace yunxu {

Columns db_world_boos::columns() {
  const auto read_levels = [this](const std::string& text) {
    // A new record already holds default levels, which would otherwise stay in front of the stored
    // ones.
    DamageLevel_List.clear();
    for (const auto& entry : split_nonempty(text, '|')) {
      const Texts fields = split_fields(entry, ' ', 2);
      DamageLevel_List.emplace_back(parse<int>(fields[0]), parse<int64_t>(fields[1]));
    }
  };
  return {zone_column(),
          column("boos_Name", name).fixed(),
          YUNXU_COLUMN(maxHp),
          YUNXU_COLUMN(number),
          Column{"DamageLevel", [this] { return join_counts(DamageLevel_List, "|"); }, read_levels}.fixed(),
          YUNXU_COLUMN(UpTime)};
}

void db_world_boos::Set(int64_t finalDamage) {
  // 3000 damage on 1000000 leaves 997000; the product and the sum stop at the bounds of int64_t.
  maxHp = saturating_add(maxHp, saturating_mul<int64_t>(finalDamage, -1));
  UpTime = SumSave::nowtime.text();
}

void user_world_boss::CauseDamage(int64_t dealt) {
  damage = saturating_add(damage, dealt);
  datetime = SumSave::nowtime;
}

}  // namespace yunxu
