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

/// The kinds of statement. A read is never queued.
enum class Mysql_Type { MySqlDataReader, InsertInto, UpdateInto, Delete };

}  // namespace yunxu
