/*
 * Works out what an absence has earned, grants it and describes it in one text. The time away is
 * measured from the possessions stamp and capped, then passed on as seconds or whole minutes to
 * helpers that each grant their gain and append their lines. The stamp must be read before it is
 * moved, and it is moved before the first grant. Products are formed in 64 bits or saturated, so
 * that long absences and high figures do not wrap.
 */
#include "frame/login/offline_income.h"

#include "data/records/sum_save.h"
#include "frame/common/formats.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert.h"
#include "platform/core/random.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/drop_roller.h"
#include "rules/rules/grants.h"
#include "rules/rules/tool_state.h"

namespace yunxu {
namespace {

using enum enum_skill_attribute_list;

/// A shorter absence pays nothing.
constexpr int least_paid_seconds = 300;
/// What every player is paid at most, before the glory level's extra hours.
constexpr int base_cap_seconds = 2 * seconds_per_hour;
constexpr int seconds_per_offline_point = 30;
constexpr int power_per_map = 10000;
constexpr float quickest_kill = 7.f;
constexpr float slowest_kill = 20.f;
/// The share of a kill's experience that a kill away earns.
constexpr double experience_share = 0.6;

std::string hours(int seconds) { return ConvertSecondsToHHMMSS(seconds, 1); }

/// " (+part)" in red, after an amount.
template <class T>
std::string with_part(T part) {
  return Show_Color::Red(fmt::format(" (+{})", part));
}

/// The trial-tower points of the player's entry: its storey for each minute.
void pay_trial_points(int minutes, std::string& text) {
  const mo_world_boss_rank::Entry* entry = SumSave::crt_Trial_Tower_rank.find(SumSave::crt_user.uid);
  // A player without an entry in the ranking gets neither points nor a line in the box.
  if (!entry) return;
  // Storey 40 over 120 minutes gives 4800 points; a product too large for an int is held at its
  // limit.
  const int points = saturate<int>(saturating_mul<int64_t>(entry->value, minutes));
  Battle_Tool::Obtain_Unit(currency_unit::试炼积分, points, GrantState::with_bonus);
  text += fmt::format("\n获得试炼积分 {}", points);
}

void pay_spirit_energy(int minutes, std::string& text) {
  // Without a world there is no income to multiply, and the box leaves the line out.
  if (!SumSave::crt_world) return;
  const int energy = saturate<int>(saturating_mul<int64_t>(minutes, SumSave::crt_world->income()));
  Battle_Tool::Obtain_Unit(currency_unit::灵气, energy, GrantState::with_bonus);
  text += fmt::format("\n获得灵气 {}", energy);
}

/// The kills of the home map: 历练 under the supreme card, the drops, and the 灵珠 and experience of its
/// monster.
void pay_home_map(const user_map_vo& map, int effective, std::string& text) {
  const int kills =
      offline_kills(effective, seconds_per_kill(SumSave::crt_MaxHero.totalPower, map.map_index));
  if (Tool_State::IsState(State_List::至尊卡)) {
    if (SumSave::crt_setting[Setting::offline_chest_off] == 0) Combat_statistics::offline(kills);
    // One roll covers the whole absence, between one and two points a kill: 1000 kills roll from
    // 1000 up to 2000.
    const int64_t trials = Random::range64(kills, saturating_mul<int64_t>(kills, 2));
    Battle_Tool::Obtain_Unit(currency_unit::历练, trials, GrantState::with_bonus);
    text += fmt::format("\n历练收益 {}", trials) + with_part(bonus_part<int64_t>(to_int(人物历练), trials));
  }
  const Texts loot = ConfigBattle::Offline(kills);
  // The map_index that set the pace of the kills also finds the monster. Without such a monster
  // the drops remain, but 灵珠 and experience are skipped.
  const crtMaxHeroVO* monster =
      ArrayHelper::FindBy(SumSave::db_monsters, &crtMaxHeroVO::index, map.map_index);
  text += "\n地图 " + map.map_name + " 收益";
  if (monster) {
    // Each kill is worth five times the monster's level plus one: level 10 gives 51, so 100 kills
    // give 5100. The level is widened before it is multiplied.
    const int pearls =
        saturate<int>(saturating_mul<int64_t>(kills, saturating_add<int64_t>(int64_t{monster->Lv} * 5, 1)));
    Battle_Tool::Obtain_Unit(currency_unit::灵珠, pearls, GrantState::with_bonus);
    text += fmt::format("\n灵珠收益 {}", pearls) + with_part(bonus_part<int>(to_int(灵珠收益), pearls));

    // The product saturates as a whole number before the share is taken: 50 experience over 1000
    // kills is 50000, of which 30000 is granted. Fractions are cut off.
    const auto experience = truncate<int64_t>(
        static_cast<double>(saturating_mul<int64_t>(monster->Exp, kills)) * experience_share);
    Battle_Tool::Obtain_Exp(experience, GrantState::plain);
    text += fmt::format("\n经验收益 {}", experience) +
            with_part(bonus_part<int64_t>(to_int(经验加成), experience));
  }
  // The drops were drawn before the figures above were worked out, but their lines close the map's
  // section.
  for (const std::string& line : loot) text += "\n" + line;
}

}  // namespace

int offline_seconds(DateTime now, DateTime stamp) { return saturate<int>(now - stamp); }

int offline_cap(const db_vip* glory_level) {
  if (!glory_level) return base_cap_seconds;
  // An interval of 3 gives 3 × 3600 + 7200 = 18000 seconds, or five hours. A negative interval can
  // shorten the base, but the result stops at zero.
  const int64_t cap = int64_t{glory_level->offlineInterval} * seconds_per_hour + base_cap_seconds;
  return saturate<int>(std::max<int64_t>(cap, 0));
}

float seconds_per_kill(int power, int map_index) {
  const int threshold = wrapping_mul(map_index, power_per_map);
  float per_kill = quickest_kill;
  if (power < threshold) {
    per_kill = static_cast<float>(wrapping_mul(3, power)) / (static_cast<float>(map_index) * power_per_map) +
               quickest_kill;
  }
  // A negative power can push the figure below the range: power -10000 on map 3 gives -1 + 7 = 6,
  // which is raised to 7. The bounds also keep the divisor of offline_kills away from zero.
  if (per_kill < quickest_kill) per_kill = quickest_kill;
  if (per_kill > slowest_kill) per_kill = slowest_kill;
  return per_kill;
}

int offline_kills(int effective_seconds, float per_kill) {
  // An unfinished kill does not count: 7200 seconds at 7 a kill make 1028 kills, not 1029.
  return truncate<int>(static_cast<float>(effective_seconds) / per_kill);
}

float Show_Buff(int code) {
  return static_cast<float>(ArrayHelper::SafeGet(SumSave::crt_MaxHero.bufflist, code));
}

std::optional<std::string> pay_offline_income() {
  const int away = offline_seconds(SumSave::nowtime, SumSave::crt_resources.now_time);
  // This also turns away a negative absence, from a stamp that lies ahead, before it can reach the
  // divisions and grants below. The stamp is left as it is.
  if (away <= least_paid_seconds) return std::nullopt;
  const int cap = offline_cap(SumSave::crt_accumulatedrewards.level_row());
  const int effective = std::min(away, cap);
  std::string text = "离线时长 " + hours(away) + "\n有效时长 " + hours(effective);
  // The stamp moves up to now as the row is queued, so that the next login counts from here.
  SumSave::crt_resources.MysqlData();

  // Whole units only: 7200 seconds give 240 points. A rest of less than 30 seconds is not carried
  // over, since the stamp has already moved.
  const int points = effective / seconds_per_offline_point;
  Battle_Tool::Obtain_Unit(currency_unit::离线积分, points, GrantState::with_bonus);
  text += fmt::format("\n获得离线积分 {}", points);
  pay_trial_points(effective / seconds_per_minute, text);
  pay_spirit_energy(effective / seconds_per_minute, text);
  const std::string& home = SumSave::crt_resources.user_map_index;
  // With no home map, or a name the map table does not hold, the kills are left out while the
  // gains above stay paid.
  if (!home.empty()) {
    if (const user_map_vo* map = ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, home))
      pay_home_map(*map, effective, text);
  }
  Alert::Show(offline_income_title, text);
  return text;
}

}  // namespace yunxu
