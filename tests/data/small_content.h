#pragma once

#include "support/in_process.h"

namespace yunxu {

/// A few rows in place of the shipped content, so that these tests can state exact results.
inline constexpr const char* small_content = R"(
  DELETE FROM db_heros; INSERT INTO db_heros (show_name, hero_type) VALUES ('剑修', 1), ('法修', 2);
  DELETE FROM db_map; INSERT INTO db_map (map_index, map_name, map_type) VALUES (1, '山门', 1), (2, '后山', 1);
  DELETE FROM db_stditems; INSERT INTO db_stditems (Name, StdMode) VALUES ('木剑', '武器'), ('灵草', '材料');
  DELETE FROM db_magic; INSERT INTO db_magic (skill_name, skill_cd, skill_pos_type, skill_max_lv) VALUES ('灵珠', 90, '6', 9);
  DELETE FROM db_pet; INSERT INTO db_pet (petName, pet_explore) VALUES ('灵狐', '灵草 1 1/2');
  DELETE FROM db_basetask; INSERT INTO db_basetask (taskid, tasktype) VALUES (1005, '击杀怪物'), (1001, '0');
  DELETE FROM db_signin; INSERT INTO db_signin (`index`) VALUES (1), (2);
  DELETE FROM db_vip; INSERT INTO db_vip (vip_lv, vip_exp, upperLimitOfSpiritualEnergy) VALUES (1, 10, 7);
  DELETE FROM db_lv; INSERT INTO db_lv (word_lv_max_value, word_lv_exp, limitation_value, unit_value)
    VALUES ('100 200', '灵草 1,灵气 2&&灵草 3', '0,0,0,1000,', '5000000000,');
  DELETE FROM server_mail;
)";

class Saves : public DataTest {
 protected:
  Saves() { db.sql(small_content); }

  /// One or more columns of the only row of a table.
  std::string stored(const std::string& table, const std::string& columns) {
    return db.sql(fmt::format("SELECT {} FROM {}", columns, table));
  }
};

}  // namespace yunxu
