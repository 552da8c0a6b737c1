#pragma once

#include "platform/core/enums.h"

namespace yunxu {

/// The tables of the database; a member's name is the table's.
YUNXU_ENUM(Mysql_Table_Name, db_monster, db_stditems, db_magic, db_map, db_heros, db_setting, db_artifact,
           mo_user_base, mo_user_value, mo_user_hero, mo_user_setting, mo_user_artifact, mo_user, loglist,
           user_login, db_pass, mo_user_pass, mo_user_plant, db_plant, db_pet, mo_user_pet_hatching,
           mo_user_pet_explore, mo_user_pet, db_pet_explore, mo_user_world, db_lv, user_rank, db_hall,
           mo_user_achieve, db_achieve, db_store, db_seed, mo_user_seed, mo_user_needlist, db_collect,
           mo_user_collect, db_signin, mo_user_signin, mo_user_tap, mo_user_iphone, db_pars,
           user_message_window, db_basetask, mo_user_greenhandguide, user_player_buff, user_emial,
           server_mail, history_server_mail, db_accumulatedrewards, mo_user_rewards_state, db_fate, db_vip,
           db_world_boss, user_world_boss_rank, user_world_boss, history_world_boss, db_formula, db_suit,
           db_dec, versions, db_magic_copy1, db_weather, user_trial_towers, user_world_boss_copy1,
           db_collect_copy1)

/// What a table holds, and so how the game reaches it.
enum class TableKind {
  configuration,  ///< Read whole once after start-up, never written.
  player,         ///< One row for each character, read at login and written by uid.
  zone,           ///< One row for each zone, shared by its players and written by `par`.
  account,        ///< Looked up and written at login and binding.
  global,         ///< Shared by every zone.
  written_only,   ///< Rows are added and never read back.
  unused,
};

constexpr TableKind kind_of(Mysql_Table_Name table) {
  using enum Mysql_Table_Name;
  switch (table) {
    case db_monster:
    case db_stditems:
    case db_magic:
    case db_map:
    case db_heros:
    case db_setting:
    case db_artifact:
    case db_pass:
    case db_plant:
    case db_pet:
    case db_pet_explore:
    case db_lv:
    case db_hall:
    case db_achieve:
    case db_store:
    case db_seed:
    case db_collect:
    case db_signin:
    case db_pars:
    case db_basetask:
    case db_accumulatedrewards:
    case db_fate:
    case db_vip:
    case db_formula:
    case db_suit:
    case db_dec:
    case db_weather:
      return TableKind::configuration;
    case user_rank:
    case db_world_boss:
    case user_world_boss_rank:
    case user_trial_towers:
      return TableKind::zone;
    case user_login:
    case mo_user_tap:
    case mo_user_iphone:
      return TableKind::account;
    case versions:
    case user_message_window:
    case server_mail:
      return TableKind::global;
    case loglist:
    case history_server_mail:
    case history_world_boss:
      return TableKind::written_only;
    case mo_user_pet_hatching:
    case user_world_boss:
    case db_magic_copy1:
    case db_collect_copy1:
      return TableKind::unused;
    // The damage rows of the world boss are also read by zone when a boss falls.
    case mo_user_base:
    case mo_user_value:
    case mo_user_hero:
    case mo_user_setting:
    case mo_user_artifact:
    case mo_user:
    case mo_user_pass:
    case mo_user_plant:
    case mo_user_pet_explore:
    case mo_user_pet:
    case mo_user_world:
    case mo_user_achieve:
    case mo_user_seed:
    case mo_user_needlist:
    case mo_user_collect:
    case mo_user_signin:
    case mo_user_greenhandguide:
    case user_player_buff:
    case user_emial:
    case mo_user_rewards_state:
    case user_world_boss_copy1:
      return TableKind::player;
  }
  return TableKind::unused;
}

/// The kinds of statement. A read is never queued.
enum class Mysql_Type { MySqlDataReader, InsertInto, UpdateInto, Delete };

}  // namespace yunxu
