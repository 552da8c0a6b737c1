#include "data/records/glory.h"

#include "data/records/sum_save.h"

namespace yunxu {
namespace {

Column tiers(std::string_view name, std::vector<db_Accumulatedrewards_vo::Tier>& list) {
  return parsed(name, [&list](const std::string& text) {
    for (const auto& tier : split_nonempty(text, '*')) {
      const Texts fields = split_fields(tier, '|', 2);
      list.push_back({parse<int>(fields[0]), fields[1]});
    }
  });
}

template <class Test>
const db_vip* last_level(Test test) {
  const auto row = std::find_if(SumSave::db_vip_list.rbegin(), SumSave::db_vip_list.rend(), test);
  return row == SumSave::db_vip_list.rend() ? nullptr : &*row;
}

}  // namespace

Columns db_vip::columns() {
  return {YUNXU_COLUMN(vip_lv),
          YUNXU_COLUMN(vip_name),
          YUNXU_COLUMN(vip_exp),
          YUNXU_COLUMN(experienceBonus),
          YUNXU_COLUMN(lingzhuIncome),
          YUNXU_COLUMN(equipmentExplosionRate),
          YUNXU_COLUMN(characterExperience),
          YUNXU_COLUMN(monsterHuntingInterval),
          YUNXU_COLUMN(hpRecovery),
          YUNXU_COLUMN(manaRegeneration),
          YUNXU_COLUMN(goodFortune),
          YUNXU_COLUMN(strengthenCosts),
          YUNXU_COLUMN(offlineInterval),
          YUNXU_COLUMN(signInIncome),
          YUNXU_COLUMN(whippingCorpses),
          YUNXU_COLUMN(upperLimitOfSpiritualEnergy)};
}

std::vector<std::pair<enum_skill_attribute_list, int>> db_vip::bonuses() const {
  using enum enum_skill_attribute_list;
  return {{经验加成, experienceBonus},
          {灵珠收益, lingzhuIncome},
          {装备爆率, equipmentExplosionRate},
          {人物历练, characterExperience},
          {寻怪间隔, monsterHuntingInterval},
          {生命回复, hpRecovery},
          {法力回复, manaRegeneration},
          {幸运, goodFortune},
          {强化费用, strengthenCosts},
          {离线间隔, offlineInterval},
          {签到收益, signInIncome},
          {鞭尸概率, whippingCorpses},
          {灵气上限, upperLimitOfSpiritualEnergy}};
}

Columns db_Accumulatedrewards_vo::columns() {
  const auto read_milestones = [this](const std::string& text) {
    for (const auto& issue : split_nonempty(text, ';')) {
      const Texts parts = split_fields(issue, '|', 2);
      auto& milestones = fate_dic[parse<int>(parts[0])] = {};
      const Texts entries = split(parts[1], ',');
      for (int position = 0; position < count_of(entries); ++position) {
        if (entries[position].empty()) continue;
        const Texts fields = split_fields(entries[position], ' ', 3);
        milestones.add(position, {parse<int>(fields[0]), parse<int>(fields[1]), parse<int>(fields[2])});
      }
    }
  };
  return {tiers("pass_value", pass_list), tiers("signin_value", signin_list),
          parsed("fate_value", read_milestones)};
}

Columns user_Accumulatedrewards_vo::columns() {
  const auto write = [this] {
    return join(accumulated_rewards, "|",
                [](const auto& track) { return fmt::format("{},{}", track.first, join(track.second, ";")); });
  };
  const auto read = [this](const std::string& text) {
    for (const auto& track : split(text, '|')) {
      const Texts fields = split(track, ',');
      if (fields.size() >= 2) accumulated_rewards[parse<int>(fields[0])] = parse_list<int>(fields[1], ';');
    }
  };
  return {uid_column(),
          {"accumulated_rewards", write, read},
          YUNXU_COLUMN(Real_recharge),
          YUNXU_COLUMN(sum_recharge)};
}

void user_Accumulatedrewards_vo::Set(int index, int value) {
  if (index == recharge) Real_recharge = saturating_add(Real_recharge, value);
  if (index == recharge || index == glory_points) sum_recharge = saturating_add(sum_recharge, value);
  MysqlData();
}

user_Accumulatedrewards_vo::Level user_Accumulatedrewards_vo::SetRecharge() const {
  const db_vip* row = last_level([&](const db_vip& level) { return level.vip_exp <= sum_recharge; });
  return row ? Level{row->vip_lv, row->vip_exp, row->vip_name} : Level();
}

const db_vip* user_Accumulatedrewards_vo::level_row() const {
  const int reached = SetRecharge().vip_lv;
  return reached < 1 ? nullptr : last_level([&](const db_vip& level) { return level.vip_lv == reached; });
}

}  // namespace yunxu
