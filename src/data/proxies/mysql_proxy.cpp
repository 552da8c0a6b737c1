/*
 * Fills the configuration fields of SumSave from the database. Read_Instace empties those fields,
 * lets read_tables load table after table, and moves the earlier values back when anything throws.
 * Most tables become a list of records, and some lists also get an index by name whose values are
 * addresses of list elements. A list must therefore be in its final place before its index is
 * built, and must not grow or shrink afterwards.
 */
#include "data/proxies/mysql_proxy.h"

#include "data/records/read_db.h"
#include "data/records/sum_save.h"
#include "frame/mvc/notify.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace yunxu {
namespace {

template <class Key, class Value>
void add_unique(OrderedMap<Key, Value>& index, const Key& key, Value value, Mysql_Table_Name table,
                std::string_view column) {
  // The map refuses a key that it already holds. The throw then ends the whole load, so a
  // duplicate key in one table brings the previous configuration back rather than silently
  // dropping a row.
  if (index.add(key, std::move(value))) return;
  const std::string message =
      fmt::format("table {}, row {}, column {}: the key stands twice", table, key, column);
  log_error(message);
  throw OperationFailed(message);
}

/// Every field of the configuration. The indexes point into the lists, which keep their elements when moved.
auto configuration() {
  using S = SumSave;
  // A tuple of references, so the same list of fields serves to empty them, to keep their old
  // values and to assign those back. A field that read_tables fills but that is not named here
  // would be neither emptied before a load nor restored after a failed one.
  return std::tie(S::base_setting, S::base_settin_uint, S::db_monsters, S::db_skills, S::db_stditems,
                  S::db_heros, S::db_sttings, S::db_Artifacts, S::db_pass, S::db_plants, S::db_plants_dic,
                  S::db_maps, S::db_pet, S::db_pet_dic, S::db_pet_explore, S::db_pet_explore_dic, S::db_lvs,
                  S::db_halls, S::db_Achievement_dic, S::db_stores_list, S::db_stores_dic, S::db_seeds,
                  S::db_collect_vo, S::db_Signins, S::db_pars, S::GreenhandGuide_TotalTasks,
                  S::db_Accumulatedrewards, S::db_fate_list, S::db_vip_list, S::db_formula_list,
                  S::db_weather_list, S::db_suits, S::db_dec);
}

template <class Record>
OrderedMap<std::string, const Record*> index_by(const std::vector<Record>& rows, std::string Record::*key,
                                                Mysql_Table_Name table, std::string_view column) {
  // Stores the address of each row, so the caller must pass the list that stays in SumSave, not a
  // temporary copy.
  OrderedMap<std::string, const Record*> index;
  for (const Record& row : rows) add_unique(index, row.*key, &row, table, column);
  return index;
}

}  // namespace

template <class Record>
std::vector<Record> MySql_Proxy::read_table(Table table) {
  return ArrayHelper::Select(MysqlDb->ReadFullTable(table), [table](const sql::Row& row) {
    // The choice is made at compile time: a record type that has template_columns() is read by
    // Read_Pass, any other by Read.
    if constexpr (requires(Record record) { record.template_columns(); }) {
      return ReadDb::Read_Pass<Record>(table, row);
    } else {
      return ReadDb::Read<Record>(table, row);
    }
  });
}

template <class Record>
Record MySql_Proxy::read_last_row(Table table) {
  const auto rows = read_table<Record>(table);
  // Later rows win: of three rows the third is returned. An empty table is no error and gives a
  // default record.
  return rows.empty() ? Record() : rows.back();
}

void MySql_Proxy::Read_Instace() {
  with_open_session([this] {
    // Runs while the fields are still untouched, so a failure here leaves nothing to put back.
    QueryTime();
    // A load that fails puts the previous configuration back whole, so that nothing that points into it
    // dangles and no table is left half replaced; what was configured stays so.
    auto previous = std::apply([](auto&... field) { return std::make_tuple(std::exchange(field, {})...); },
                               configuration());
    // Here the configuration fields are empty, and the load relies on it: Read_Db_Lv appends to
    // its lists, and add_unique would take the keys of an earlier load for duplicates.
    try {
      read_tables();
    } catch (...) {
      // Assigning to the tuple of references moves every old value into its field and discards
      // what the failed load had read so far.
      configuration() = std::move(previous);
      throw;
    }
    // The loaded character's glory raises the caps of the new level table as it did the old one's.
    if (SumSave::player_loaded) SumSave::db_lvs.AddUpperLimit();
    // Reached when read_tables has returned normally. User_Login refuses to load a character
    // before this is set.
    SumSave::configured = true;
  });
}

void MySql_Proxy::read_tables() {
  using Save = SumSave;
  Save::db_monsters = read_table<crtMaxHeroVO>(Table::db_monster);
  Read_Db_Magic();
  Save::db_stditems = read_table<Bag_Base_VO>(Table::db_stditems);
  Save::db_heros = read_table<db_hero_vo>(Table::db_heros);
  Save::db_sttings = read_table<user_setting_type_vo>(Table::db_setting);
  Save::db_Artifacts = read_table<db_artifact_vo>(Table::db_artifact);
  Save::db_pass = read_table<user_pass_vo>(Table::db_pass);
  Save::db_plants = read_table<user_plant_vo>(Table::db_plant);
  // Follows the assignment of db_plants, because the index takes addresses from that stored list.
  // The pet and exploration indexes below depend on the same order.
  Save::db_plants_dic = index_by(Save::db_plants, &user_plant_vo::plantName, Table::db_plant, "plantType");
  Save::db_maps = read_table<user_map_vo>(Table::db_map);
  Save::db_pet = read_table<db_pet_vo>(Table::db_pet);
  Save::db_pet_dic = index_by(Save::db_pet, &db_pet_vo::petName, Table::db_pet, "petName");
  Save::db_pet_explore = read_table<user_pet_explore_vo>(Table::db_pet_explore);
  Save::db_pet_explore_dic = index_by(Save::db_pet_explore, &user_pet_explore_vo::petExploreMapName,
                                      Table::db_pet_explore, "petEvent_name");
  Read_Db_Lv();
  // This table gives a single record rather than a list, and its last row is the one used.
  Save::db_halls = read_last_row<db_hall_vo>(Table::db_hall);
  Save::db_Achievement_dic = read_table<db_achievement_VO>(Table::db_achieve);
  Read_Db_Store();
  Save::db_seeds = read_table<db_seed_vo>(Table::db_seed);
  Save::db_collect_vo = read_table<db_collect_vo>(Table::db_collect);
  Save::db_Signins = read_table<db_signin_vo>(Table::db_signin);
  Save::db_pars = read_table<db_base_par>(Table::db_pars);
  Read_Guide_TotalTask();
  Save::db_Accumulatedrewards = read_last_row<db_Accumulatedrewards_vo>(Table::db_accumulatedrewards);
  Save::db_fate_list = read_table<db_fate_vo>(Table::db_fate);
  Save::db_vip_list = read_table<db_vip>(Table::db_vip);
  Save::db_formula_list = read_table<db_formula_vo>(Table::db_formula);
  Save::db_weather_list = read_table<db_weather>(Table::db_weather);
  Save::db_suits = read_table<db_suit_vo>(Table::db_suit);
  Save::db_dec = read_table<db_dec>(Table::db_dec);
}

void MySql_Proxy::Read_Db_Magic() {
  SumSave::db_skills = read_table<base_skill_vo>(Table::db_magic);
  for (const auto& skill : SumSave::db_skills) {
    // A missing icon is logged and the load goes on, unlike a duplicate key, which ends it.
    if (!Resources::sprite("icon/" + skill.skillname))
      log_error("Resources/icon 中没有：" + skill.skillname + "技能图标");
  }
}

void MySql_Proxy::Read_Db_Lv() {
  const auto rows = read_table<db_lv_vo>(Table::db_lv);
  // The last row becomes the level table, while the loop below collects the limits and units of
  // all rows, in table order. With two rows of three limits each, base_setting gets six entries,
  // the first row's three in front.
  SumSave::db_lvs = rows.empty() ? db_lv_vo() : rows.back();
  for (const db_lv_vo& row : rows) {
    std::ranges::copy(row.limitation_value, std::back_inserter(SumSave::base_setting));
    std::ranges::copy(row.unit_value, std::back_inserter(SumSave::base_settin_uint));
  }
}

void MySql_Proxy::Read_Db_Store() {
  SumSave::db_stores_list = read_table<db_store_vo>(Table::db_store);
  for (const db_store_vo& offer : SumSave::db_stores_list) {
    // Offers with a maximum of 0 or less stay in the list but get no index entry. Their names may
    // therefore repeat, whereas two offers with a positive maximum and the same name end the load.
    if (offer.ItemMaxQuantity > 0)
      add_unique(SumSave::db_stores_dic, offer.ItemName, &offer, Table::db_store, "ItemName");
  }
}

void MySql_Proxy::Read_Guide_TotalTask() {
  for (const auto& task : read_table<GreenhandGuide_TotalTaskVO>(Table::db_basetask)) {
    // The tasks are copied into the map, since the vector they are read into lives no longer than
    // this loop. The other indexes hold pointers instead.
    add_unique(SumSave::GreenhandGuide_TotalTasks, task.taskid, task, Table::db_basetask, "taskid");
  }
}

}  // namespace yunxu
