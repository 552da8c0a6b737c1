/*
 * Holds the numbers behind the battle loop: wave sizes, waiting times, the choice of monster row
 * and the pay of dungeons and tower floors. The functions work out answers from their arguments
 * and the loaded save tables, and leave granting to the caller. Apart from the random draw in
 * monster_row, they change nothing.
 */
#include "rules/battle/map_loop.h"

#include <algorithm>

#include "data/records/sum_save.h"
#include "platform/core/random.h"

namespace yunxu {
namespace {

constexpr int normal_wave = 100;
constexpr int ten_wave = 10;
constexpr float longest_respawn = 5;
constexpr float shortest_respawn = 1;

int64_t needed_experience(int Lv) { return ArrayHelper::SafeGet(SumSave::db_lvs.hero_lv_list, Lv); }

}  // namespace

int wave_size(int map_type) {
  switch (map_type) {
    case MapKind::ten_monsters:
      return ten_wave;
    case MapKind::boss:
    case MapKind::daily_dungeon:
    case MapKind::trial_tower:
      return 1;
    default:
      return normal_wave;
  }
}

float respawn_seconds(const std::vector<int>& bufflist) {
  const int code = to_int(enum_skill_attribute_list::寻怪间隔);
  // A list too short to hold this attribute counts as no points, so the wait is the full 5
  // seconds.
  if (count_of(bufflist) <= code) return longest_respawn;
  const float b = static_cast<float>(bufflist[code]);
  // 25 points give 5 - 2.5 = 2.5 seconds. From 40 points on the wait stays at 1.
  return std::clamp(longest_respawn - b / 10.f, shortest_respawn, longest_respawn);
}

int monster_row(int rows, int number, int size, int trial_storey) {
  if (rows <= 0) return -1;
  // The tower goes round the rows again when its floors outnumber them: floor 7 with 5 rows takes
  // row 2.
  if (trial_storey >= 0) return trial_storey % rows;
  const int drawn = Random::range(0, rows);
  // The last of a wave takes the last row, so a wave of one does so at once. The draw above has
  // been made by then, even when its result goes unused.
  if (number == size) return rows - 1;
  if (size == ten_wave) return 0;
  return drawn;
}

std::optional<DungeonReward> dungeon_reward(int map_index, int64_t H, int64_t d, int Lv) {
  // The part of the full pay that matches the damage dealt: 300 of 1000 life earns 30 percent. A
  // boss with no life pays 0 instead of dividing by zero.
  const auto share = [&](int64_t full) { return H == 0 ? 0 : scale(full, d, H); };
  DungeonReward reward;
  const std::string dealt = fmt::format("副本战斗结束,造成伤害 {}", d);
  switch (map_index) {
    case 32: {
      const auto* world = SumSave::db_lvs.world_lv_list_dic.find(0);
      // Without an entry to name the item there is no reward at all, not even a text.
      if (!world || world->empty()) return std::nullopt;
      reward.kind = DungeonReward::Kind::item;
      reward.item = world->front().first;
      reward.amount = share(int64_t{Lv} + 50);
      reward.text = fmt::format("{}\n获得 {} * {}", dealt, reward.item, reward.amount);
      return reward;
    }
    // Kind and unit keep their defaults here, currency and 灵珠, so changing those defaults changes
    // this dungeon's pay.
    case 33:
      reward.amount = share(saturating_mul<int64_t>(Lv, 1'000'000));
      reward.text = fmt::format("{}\n获得灵珠 {}", dealt, reward.amount);
      return reward;
    case 34:
      reward.kind = DungeonReward::Kind::experience;
      reward.amount = share(needed_experience(Lv) / 5);
      reward.text = fmt::format("{}\n获得经验 {}", dealt, reward.amount);
      return reward;
    case 35:
      if (!SumSave::crt_world) return std::nullopt;
      reward.unit = currency_unit::灵气;
      reward.amount = share(int64_t{SumSave::crt_world->World_Lv} * 100 + 100);
      reward.text = fmt::format("{}\n获得灵气 {}", dealt, reward.amount);
      return reward;
    case 36:
      reward.unit = currency_unit::魔丸;
      // The level is divided in whole numbers: level 63 gives 12 + 20 = 32 for full damage.
      reward.amount = share(int64_t{Lv} / 5 + 20);
      reward.text = fmt::format("{}\n获得魔丸 {}", dealt, reward.amount);
      return reward;
    case 37:
      reward.unit = currency_unit::历练;
      reward.amount = share(int64_t{Lv} * 1000);
      reward.text = fmt::format("{}\n获得历练 {}", dealt, reward.amount);
      return reward;
    default:
      return std::nullopt;
  }
}

// The division comes first and drops the remainder, so pay rises every ten floors: floor 25 gives
// 2 * 10,000 + 10,000 = 30,000.
int64_t tower_point(int storey) { return int64_t{storey} / 10 * 10'000 + 10'000; }
// Floor 0 would also divide by ten, hence the first test.
bool tower_bonus_floor(int storey) { return storey > 0 && storey % 10 == 0; }

}  // namespace yunxu
