/*
 * Keeps the player's timed buffs in the shared buff record, by name. BuffAcquisition sorts a
 * reward into pill, currency pack or item; a pill passes through grant_pill, which settles the
 * rivalry between grades, and then AddBuff, which starts or extends it. Expiry is noticed only
 * when a buff is looked at, so the functions that rely on a buff drop expired ones first.
 */
#include "rules/rules/timed_buffs.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/mvc/notify.h"
#include "frame/ui/alert_dec.h"
#include "rules/rules/elapsed_time.h"
#include "rules/rules/grants.h"
#include "rules/rules/tool_state.h"

namespace yunxu::Battle_Tool {
namespace {

constexpr int pill_minutes = 60;
constexpr int64_t pearls_per_pack = 100'000'000;
constexpr int64_t insight_per_pack = 2000;

struct Pill {
  const char* name;
  float effect;
};

/// The pills of one kind, weakest first.
struct PillFamily {
  // Grades compete only within one kind; pills of different kinds run side by side.
  State_List kind;
  std::array<Pill, 3> grades;
};

constexpr std::array pill_families{
    PillFamily{State_List::经验丹, {{{"下品经验丹", 1.5f}, {"中品经验丹", 2}, {"上品经验丹", 3}}}},
    PillFamily{State_List::历练丹, {{{"下品历练丹", 1.5f}, {"中品历练丹", 2}, {"上品历练丹", 3}}}},
};

OrderedMap<std::string, TimedBuff>& buffs() { return SumSave::crt_player_buff.player_Buffs; }

/// Drops a buff of that name that has run out. Its row goes with the next write of the buff record.
void drop_if_expired(const std::string& name) {
  if (const TimedBuff* buff = buffs().find(name); buff && !buff_running(*buff)) buffs().erase(name);
}

bool grant_pill(const std::string& name, int count) {
  for (const PillFamily& family : pill_families) {
    const auto grade =
        std::ranges::find_if(family.grades, [&](const Pill& pill) { return pill.name == name; });
    if (grade == family.grades.end()) continue;
    // Expired grades go first, otherwise a stronger pill that has run out would still block this
    // one.
    for (const Pill& pill : family.grades) drop_if_expired(pill.name);
    // A stronger pill that still runs uses this one up without effect.
    if (std::any_of(grade + 1, family.grades.end(),
                    [](const Pill& pill) { return buffs().contains(pill.name); }))
      return true;
    // Only a weaker grade that was really present is announced as ended.
    for (auto weaker = family.grades.begin(); weaker != grade; ++weaker) {
      if (buffs().erase(weaker->name)) Alert_Dec::Show(std::string(weaker->name) + "失效");
    }
    AddBuff(name, grade->effect, family.kind, count);
    return true;
  }
  return false;
}

}  // namespace

bool buff_running(const TimedBuff& buff) {
  // Compared in seconds and in 64 bits: a buff of 60 minutes runs through second 3599 and has
  // ended at 3600.
  return SettlementTransport(buff.start, Elapsed::seconds) < int64_t{buff.minutes} * seconds_per_minute;
}

void AddBuff(const std::string& name, float effect, State_List icon, int count) {
  drop_if_expired(name);
  const int minutes = saturate<int>(int64_t{count} * pill_minutes);
  // The start stays as it was: 60 minutes begun 20 minutes ago become 120, which leaves 100.
  if (TimedBuff* buff = buffs().find(name)) {
    buff->minutes = saturating_add(buff->minutes, minutes);
    buff->effect = effect;
    buff->kind = icon;
  } else {
    buffs().add(name, {SumSave::nowtime, minutes, effect, icon});
  }
  // Both flags go up whichever buff was added; the next self_inspection sets them by the buffs
  // present.
  Tool_State::activation_State(State_List::经验丹);
  Tool_State::activation_State(State_List::历练丹);
  notify(NotiList::Refresh_Max_Hero_Attribute);
  SumSave::crt_player_buff.MysqlData();
}

void BuffAcquisition(const std::string& name, int64_t count, int num) {
  // A count of 2 applied 3 times makes 6 units: 360 minutes of a pill, or 600 million from the
  // pack of 灵珠.
  const int64_t units = saturating_mul<int64_t>(count, num);
  // True also when a stronger pill refused this one, so a refused pill does not end up in the bag
  // as an item.
  if (grant_pill(name, saturate<int>(units))) return;
  if (name == "1亿灵珠") {
    SumSave::crt_user_unit.verify_data(currency_unit::灵珠, saturating_mul(units, pearls_per_pack));
  } else if (name == "2000历练值") {
    SumSave::crt_user_unit.verify_data(currency_unit::历练, saturating_mul(units, insight_per_pack));
  } else {
    grant_item(name, saturate<int>(units));
  }
}

int IsBuff(State_List index) {
  constexpr float whole = 100;
  int percentage = 0;
  for (const auto& [name, buff] : buffs()) {
    if (buff.kind != index) continue;
    if (SettlementTransport(buff.start, Elapsed::minutes) < buff.minutes) {
      // A factor of 1.5 gives 50 and 3 gives 200. If several buffs of the kind run, the last one
      // visited decides.
      percentage = truncate<int>(buff.effect * whole - whole);
      continue;
    }
    buffs().erase(name);
    SumSave::crt_player_buff.MysqlData();
    // The erase changes the table being walked, so the loop cannot go on.
    break;
  }
  return percentage;
}

}  // namespace yunxu::Battle_Tool
