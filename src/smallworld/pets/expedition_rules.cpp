/*
 * Settles pet expeditions by the time that has passed and runs the single tries on a map, which
 * cost stamina. settle does the arithmetic on an Expedition in memory, settle_stored reads and
 * writes the record around it, and bring_home settles a last time before granting the gains. Both
 * kinds of reward table are text, with '&' between entries, spaces between fields and chances
 * written as "p/q".
 */
#include "smallworld/pets/expedition_rules.h"

#include "data/records/sum_save.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "rules/rules/elapsed_time.h"
#include "rules/rules/grants.h"

namespace yunxu::expeditions {
namespace {

constexpr int minutes_per_level = 120;
constexpr int base_minutes = 300;
constexpr int minutes_per_roll = 6;
/// The pet's table widens by one entry for every so many minutes away, up to the longest expedition.
constexpr int minutes_per_entry = 3600;
constexpr int first_entries = 3;
constexpr int most_tries = 1000;
constexpr int full_stamina = 100;

/// A chance "p/q": p in q.
std::optional<std::pair<int, int>> chance(std::string_view text) {
  const Texts parts = split(text, '/');
  if (parts.size() != 2) return std::nullopt;
  const auto p = try_parse<int>(parts[0]);
  const auto q = try_parse<int>(parts[1]);
  // lucky draws below q, so q has to be at least 1.
  if (!p || !q || *q <= 0) return std::nullopt;
  return std::pair{*p, *q};
}

// For "1/4" the draw is 0 to 3 and only 0 wins; a p of 0 never wins, and a p equal to q always
// does.
bool lucky(std::pair<int, int> odds) { return Random::range(0, odds.second) < odds.first; }

int64_t minutes_since(DateTime time) { return Battle_Tool::SettlementTransport(time, Elapsed::minutes); }

// These values are compared with the number in the fourth field of a map's entry, so reordering
// them would change what the table grants.
enum RewardKind { material = 1, currency, hero_skin, spirit_energy };

void grant(const MapReward& reward) {
  switch (reward.kind) {
    case material:
      return Battle_Tool::grant_item(reward.name, reward.amount);
    case currency:
      if (const auto unit = enum_named<currency_unit>(reward.name))
        return Battle_Tool::Obtain_Unit(*unit, reward.amount, GrantState::with_bonus);
      return log_warning(fmt::format("探险奖励的货币未知: {}", reward.name));
    case hero_skin:
      return Battle_Tool::Obtain_result(RewardString{reward.name, 1, to_int(RewardType::hero_skin)}, 1);
    case spirit_energy:
      return Battle_Tool::Obtain_Unit(currency_unit::灵气, reward.amount, GrantState::plain);
    default:
      return;
  }
}

}  // namespace

// Level 3 gives 3 * 120 + 300 = 660 minutes, which is 11 hours.
int longest_minutes(int world_level) { return world_level * minutes_per_level + base_minutes; }

bool settle(Expedition& expedition, const db_pet_vo& pet, int world_level) {
  const int64_t since_settled = minutes_since(expedition.settled);
  // Less than a minute since the last settling earns no roll, so calling this again at once adds
  // nothing.
  if (since_settled < 1) return true;
  const Texts table = split_nonempty(pet.pet_explore, '&');
  if (table.empty()) return false;
  const int64_t away = std::min<int64_t>(longest_minutes(world_level), minutes_since(expedition.start));
  // Three entries are open at first, and one more for each full 3600 minutes away. Level 28 is the
  // first to get there, with a longest time of 3660 minutes and so 4 entries. The table's own size
  // stays the upper bound.
  const int entries = std::min(count_of(table), saturate<int>(away / minutes_per_entry + first_entries));
  // Rounds up, so a begun stretch of six minutes counts in full: 1 minute gives 1 roll, 7 minutes
  // give 2.
  const int64_t rolls = (since_settled + minutes_per_roll - 1) / minutes_per_roll;
  // Collected in a copy, because an unreadable entry ends the loop with false; the expedition then
  // keeps its old gains and its old time.
  OrderedMap<std::string, int> gains = expedition.gains;
  for (int64_t roll = 0; roll < rolls; ++roll) {
    const Texts fields = split(table[static_cast<std::size_t>(Random::range(0, entries))], ' ');
    const auto odds = fields.size() >= 3 ? chance(fields.back()) : std::nullopt;
    const auto count = fields.size() >= 3 ? try_parse<int>(fields[1]) : std::nullopt;
    if (!odds || !count) return false;
    if (lucky(*odds)) gains[fields[0]] = saturating_add(gains[fields[0]], *count);
  }
  expedition.gains = std::move(gains);
  // Moves on by the time the rolls stand for, not to the present. After 7 minutes the 2 rolls move
  // it by 12, so the 5 minutes paid in advance are not paid again.
  expedition.settled = expedition.settled + rolls * minutes_per_roll * seconds_per_minute;
  return true;
}

std::optional<Expedition> settle_stored(const db_pet_vo& pet, int world_level) {
  const std::string* stored = SumSave::crt_explore.dic.find(pet.identity());
  if (!stored) return std::nullopt;
  try {
    Expedition expedition = Expedition::read(*stored);
    const std::string before = *stored;
    if (!settle(expedition, pet, world_level)) return std::nullopt;
    // Compared as text, so that a settling without any change does not queue the row.
    if (expedition.text() != before) {
      SumSave::crt_explore.SetValues(pet.identity(), expedition.text());
      SumSave::crt_explore.MysqlData();
    }
    return expedition;
  } catch (const ParseError& error) {
    log_warning(fmt::format("探险记录无法读取: {}: {}", *stored, error.what()));
    return std::nullopt;
  }
}

OrderedMap<std::string, int> bring_home(const PetPtr& pet, int world_level) {
  OrderedMap<std::string, int> gains;
  // When the record cannot be settled the gains stay empty, but the pet still comes home and its
  // record is still removed.
  if (const auto expedition = settle_stored(*pet, world_level)) gains = expedition->gains;
  if (SumSave::crt_explore.dic.contains(pet->identity())) {
    // The record goes before the gains are granted, so that a second call cannot find it and grant
    // them again.
    SumSave::crt_explore.DeleteValues(pet->identity());
    SumSave::crt_explore.MysqlData();
  }
  for (const auto& [name, count] : gains) Battle_Tool::grant_item(name, count);
  for (const PetPtr& each : SumSave::crt_pet.pet_list) {
    // Matched by identity, as the pet passed in need not be the same object as the one in the
    // list.
    if (each->identity() == pet->identity()) each->pet_state = PetState::idle;
  }
  SumSave::crt_pet.MysqlData();
  return gains;
}

std::pair<int, int> stamina() {
  auto& values = SumSave::crt_needlist.user_value_list;
  // Makes sure that a first row exists, which explore relies on when it writes the new value. A
  // missing or unreadable pair becomes 100 of 100 in memory; nothing is queued here.
  Texts& pair = values.empty() ? values.emplace_back() : values.front();
  const auto current = pair.size() == 2 ? try_parse<int>(pair[0]) : std::nullopt;
  const auto most = pair.size() == 2 ? try_parse<int>(pair[1]) : std::nullopt;
  if (!current || !most) {
    pair = {to_text(full_stamina), to_text(full_stamina)};
    return {full_stamina, full_stamina};
  }
  return {*current, *most};
}

std::optional<MapReward> explore(const std::string& map) {
  const user_pet_explore_vo* row = SumSave::db_pet_explore_dic.value_or(map, nullptr);
  const auto [current, most] = stamina();
  if (!row || current - stamina_per_try < 0) return std::nullopt;
  const Texts entries = split_nonempty(row->petEvent_reward, '&');
  if (entries.empty()) return std::nullopt;
  // Stands as the result if none of the 1000 tries hits, so the search always ends with an entry.
  std::string chosen = entries.front();
  for (int attempt = 0; attempt < most_tries; ++attempt) {
    const std::string& entry = Random::pick(entries);
    const Texts fields = split(entry, ' ');
    // The chance is the third field here, not the last as in settle, because a fourth field may
    // follow with the kind.
    const auto odds = fields.size() >= 3 ? chance(fields[2]) : std::nullopt;
    if (odds && lucky(*odds)) {
      chosen = entry;
      break;
    }
  }
  const Texts fields = split(chosen, ' ');
  const int count = fields.size() >= 2 ? try_parse<int>(fields[1]).value_or(1) : 1;
  // The upper bound is exclusive, hence the + 1: a count of 5 gives 1 to 5, and a count below 1
  // gives 1.
  MapReward reward{fields[0], Random::range(1, std::max(count, 1) + 1),
                   fields.size() >= 4 ? try_parse<int>(fields[3]).value_or(0) : 0};
  // The stamina is taken and queued before the reward is granted, so the reward is never handed
  // out ahead of its price.
  SumSave::crt_needlist.user_value_list.front() = {to_text(current - stamina_per_try), to_text(most)};
  SumSave::crt_needlist.MysqlData();
  grant(reward);
  return reward;
}

}  // namespace yunxu::expeditions
