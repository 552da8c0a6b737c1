/*
 * Holds the single copy of the game's state, which other code changes in place. clear_player
 * returns the character and its zone to their starting values and leaves the configuration loaded.
 * The definitions are initialised from top to bottom, but in no set order against statics of other
 * source files, whose initialisers must not rely on them.
 */
#include "data/records/sum_save.h"

#include "platform/core/clock.h"

namespace yunxu {

std::string SumSave::uid;
std::string SumSave::Tapid;
int SumSave::par = 1;
// Starts from the device's clock, so there is a time to work with before the server's is first
// read.
DateTime SumSave::nowtime = Clock::now();
user_versions SumSave::crt_versions;
bool SumSave::OpenGame;
WriteQueue SumSave::wirtes;
bool SumSave::configured;
std::vector<int> SumSave::base_setting(4);
std::vector<int64_t> SumSave::base_settin_uint;
std::vector<crtMaxHeroVO> SumSave::db_monsters;
std::vector<base_skill_vo> SumSave::db_skills;
std::vector<Bag_Base_VO> SumSave::db_stditems;
std::vector<db_hero_vo> SumSave::db_heros;
std::vector<user_setting_type_vo> SumSave::db_sttings;
std::vector<db_artifact_vo> SumSave::db_Artifacts;
std::vector<user_pass_vo> SumSave::db_pass;
std::vector<user_plant_vo> SumSave::db_plants;
// The map holds plain pointers and owns nothing. Adding to the vector that holds the rows may move
// them and leave the pointers dangling, so the vector must be complete first. The same goes for
// the other maps of pointers below.
OrderedMap<std::string, const user_plant_vo*> SumSave::db_plants_dic;
std::vector<user_map_vo> SumSave::db_maps;
std::vector<db_pet_vo> SumSave::db_pet;
OrderedMap<std::string, const db_pet_vo*> SumSave::db_pet_dic;
std::vector<user_pet_explore_vo> SumSave::db_pet_explore;
OrderedMap<std::string, const user_pet_explore_vo*> SumSave::db_pet_explore_dic;
db_lv_vo SumSave::db_lvs;
db_hall_vo SumSave::db_halls;
std::vector<db_achievement_VO> SumSave::db_Achievement_dic;
std::vector<db_store_vo> SumSave::db_stores_list;
OrderedMap<std::string, const db_store_vo*> SumSave::db_stores_dic;
std::vector<db_seed_vo> SumSave::db_seeds;
std::vector<db_collect_vo> SumSave::db_collect_vo;
std::vector<db_signin_vo> SumSave::db_Signins;
std::vector<db_base_par> SumSave::db_pars;
OrderedMap<int, GreenhandGuide_TotalTaskVO> SumSave::GreenhandGuide_TotalTasks;
db_Accumulatedrewards_vo SumSave::db_Accumulatedrewards;
std::vector<db_fate_vo> SumSave::db_fate_list;
std::vector<db_vip> SumSave::db_vip_list;
std::vector<db_formula_vo> SumSave::db_formula_list;
std::vector<db_weather> SumSave::db_weather_list;
std::vector<db_suit_vo> SumSave::db_suits;
std::vector<db_dec> SumSave::db_dec;
bool SumSave::player_loaded;
user_base_vo SumSave::crt_user;
user_vo SumSave::crt_user_unit;
Hero_VO SumSave::crt_hero;
crtMaxHeroVO SumSave::crt_MaxHero;
user_base_Resources_vo SumSave::crt_resources;
Skills SumSave::crt_skills;
Items SumSave::crt_bag;
Items SumSave::crt_house;
Items SumSave::crt_euqip;
bag_Resources_vo SumSave::crt_bag_resources;
user_base_setting_vo SumSave::crt_setting;
user_artifact_vo SumSave::crt_artifact;
user_pass_vo SumSave::crt_pass;
user_plant_vo SumSave::crt_plant;
user_explore_vo SumSave::crt_explore;
user_pet_vo SumSave::crt_pet;
bag_seed_vo SumSave::crt_seeds;
// Being empty is what marks the world as closed: open_small_world returns at once when this holds
// a value.
std::optional<user_world_vo> SumSave::crt_world;
user_achievement_vo SumSave::crt_achievement;
user_needlist_vo SumSave::crt_needlist;
user_collect_vo SumSave::crt_collect;
user_signin_vo SumSave::crt_signin;
user_greenhand_vo SumSave::crt_greenhand;
user_player_Buff SumSave::crt_player_buff;
user_Accumulatedrewards_vo SumSave::crt_accumulatedrewards;
user_mail_vo SumSave::CrtMail;
user_world_boss SumSave::crt_world_boss_hurt;
rank_vo SumSave::user_ranks;
mo_world_boss_rank SumSave::crt_world_boss_rank{Mysql_Table_Name::user_world_boss_rank};
mo_world_boss_rank SumSave::crt_Trial_Tower_rank{Mysql_Table_Name::user_trial_towers};
db_world_boos SumSave::db_world_boos;
std::vector<user_world_boss> SumSave::db_world_boss_hurt;
std::vector<BroadcastMessage> SumSave::crt_message_window;
std::vector<db_mail_vo> SumSave::Db_Mails;
std::vector<Ref<BattleHealth>> SumSave::battleMonsterHealths;
std::vector<Ref<BattleHealth>> SumSave::battleHeroHealths;

// The login fields, the server's time and the write queue are not reset, so writes already queued
// stay queued. A new field of the character must join the list below, or the next character
// inherits it.
void SumSave::clear_player() {
  // Assigns each argument a default-built value: crt_resources gets back its 120 and 60 places,
  // crt_setting its nine zeros. Pointers into the old lists do not survive this.
  const auto reset = [](auto&... fields) { ((fields = std::remove_reference_t<decltype(fields)>()), ...); };
  // The boss and tower rankings cannot be default-built, as they need a table, so only their lists
  // are emptied.
  reset(player_loaded, crt_user, crt_user_unit, crt_hero, crt_MaxHero, crt_resources, crt_skills, crt_bag,
        crt_house, crt_euqip, crt_bag_resources, crt_setting, crt_artifact, crt_pass, crt_plant, crt_explore,
        crt_pet, crt_seeds, crt_world, crt_achievement, crt_needlist, crt_collect, crt_signin, crt_greenhand,
        crt_player_buff, crt_accumulatedrewards, CrtMail, crt_world_boss_hurt, user_ranks, db_world_boos,
        db_world_boss_hurt, crt_message_window, Db_Mails, battleMonsterHealths, battleHeroHealths,
        crt_world_boss_rank.lists, crt_Trial_Tower_rank.lists);
}

// With nowtime at 12:00, a device at 12:05 gives 12:05, and one at 11:50 gives 12:00.
DateTime SumSave::latest_time() { return std::max(nowtime, Clock::now()); }

}  // namespace yunxu
