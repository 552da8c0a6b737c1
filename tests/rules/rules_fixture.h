// A loaded character made by hand, for rules that are functions of SumSave's records.
#pragma once

#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "support/in_process.h"

namespace yunxu {

inline const DateTime rules_now = parse<DateTime>("2030-01-01 12:00:00");

class RulesTest : public testing::Test {
 protected:
  RulesTest() {
    SumSave::clear_player();
    clear_configuration();
    SumSave::wirtes.entries.clear();
    SumSave::crt_user.uid = "u";
    SumSave::nowtime = rules_now;
    SumSave::crt_user_unit.Init("0,0,0,0,0,0,");
    Alert_Dec::on_shown = [this](const std::string& text) { toasts.push_back(text); };
  }
  ~RulesTest() override {
    Alert_Dec::on_shown = {};
    SumSave::wirtes.entries.clear();
    SumSave::clear_player();
  }

  /// Every test starts from empty tables, and fills in what it needs.
  static void clear_configuration() {
    const auto reset = [](auto&... tables) { ((tables = std::remove_reference_t<decltype(tables)>()), ...); };
    reset(SumSave::base_setting, SumSave::db_stditems, SumSave::db_maps, SumSave::db_skills,
          SumSave::db_heros, SumSave::db_pet, SumSave::db_pet_dic, SumSave::db_lvs,
          SumSave::db_Achievement_dic, SumSave::db_seeds, SumSave::db_collect_vo,
          SumSave::GreenhandGuide_TotalTasks, SumSave::db_Accumulatedrewards, SumSave::db_vip_list,
          SumSave::db_suits, SumSave::db_Artifacts);
  }
  /// Sets the hero's bonus of a code.
  static void bonus(enum_skill_attribute_list code, int value) {
    auto& list = SumSave::crt_MaxHero.bufflist;
    if (to_int(code) >= count_of(list)) list.resize(to_int(code) + 1);
    list[to_int(code)] = value;
  }
  static int64_t held(currency_unit unit) { return SumSave::crt_user_unit.amount(unit); }
  /// The tables of the queued writes, in order.
  static Texts queued() {
    return ArrayHelper::Select(SumSave::wirtes.entries,
                               [](const Base_Wirte_VO& entry) { return to_text(entry.tableName); });
  }
  static bool is_queued(Mysql_Table_Name table) {
    return ArrayHelper::FindBy(SumSave::wirtes.entries, &Base_Wirte_VO::tableName, table) != nullptr;
  }

  Texts toasts;
};

}  // namespace yunxu
