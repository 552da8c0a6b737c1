#pragma once

#include "data/db/write_queue.h"
#include "data/records/account.h"
#include "data/records/achievements.h"
#include "data/records/alchemy.h"
#include "data/records/artifact.h"
#include "data/records/battle_pass.h"
#include "data/records/buffs.h"
#include "data/records/daily_counters.h"
#include "data/records/farm.h"
#include "data/records/fighter.h"
#include "data/records/glory.h"
#include "data/records/guide.h"
#include "data/records/hero.h"
#include "data/records/item.h"
#include "data/records/levels.h"
#include "data/records/mail.h"
#include "data/records/map.h"
#include "data/records/offers.h"
#include "data/records/pets.h"
#include "data/records/possessions.h"
#include "data/records/rankings.h"
#include "data/records/screens.h"
#include "data/records/settings.h"
#include "data/records/signin.h"
#include "data/records/skill.h"
#include "data/records/small_world.h"
#include "data/records/wallet.h"
#include "data/records/world_boss.h"
#include "platform/scene/ref.h"

namespace yunxu {

class BattleHealth;

/// The state of the running game. Records are changed in place, and saved by queuing their rows.
struct SumSave {
  /// Forgets everything of the character, and of its zone.
  static void clear_player();
  /// 0 when the level table does not give it.
  static int limit(Limit which) { return ArrayHelper::SafeGet(base_setting, to_int(which)); }
  /// The later of the server's time and the device's, to which timed things are measured.
  static DateTime latest_time();

  // Who is logging in. Once loaded, the character is `crt_user`.
  static std::string uid;
  static std::string Tapid;
  static int par;

  /// The server's time at its last reading; it does not advance by itself.
  static DateTime nowtime;
  static user_versions crt_versions;
  static bool OpenGame;
  /// The writes that wait for the next batch.
  static WriteQueue wirtes;

  // The configuration. It does not change once `configured`, so pointers into it stay good.
  static bool configured;
  static std::vector<int> base_setting;
  static std::vector<int64_t> base_settin_uint;  ///< The largest unreported gain of each currency.
  static std::vector<crtMaxHeroVO> db_monsters;
  static std::vector<base_skill_vo> db_skills;
  static std::vector<Bag_Base_VO> db_stditems;
  static std::vector<db_hero_vo> db_heros;
  static std::vector<user_setting_type_vo> db_sttings;
  static std::vector<db_artifact_vo> db_Artifacts;
  static std::vector<user_pass_vo> db_pass;
  static std::vector<user_plant_vo> db_plants;
  static OrderedMap<std::string, const user_plant_vo*> db_plants_dic;
  static std::vector<user_map_vo> db_maps;
  static std::vector<db_pet_vo> db_pet;
  static OrderedMap<std::string, const db_pet_vo*> db_pet_dic;
  static std::vector<user_pet_explore_vo> db_pet_explore;
  static OrderedMap<std::string, const user_pet_explore_vo*> db_pet_explore_dic;
  static db_lv_vo db_lvs;
  static db_hall_vo db_halls;
  static std::vector<db_achievement_VO> db_Achievement_dic;
  static std::vector<db_store_vo> db_stores_list;
  static OrderedMap<std::string, const db_store_vo*> db_stores_dic;  ///< The offers with a quota.
  static std::vector<db_seed_vo> db_seeds;
  static std::vector<yunxu::db_collect_vo> db_collect_vo;
  static std::vector<db_signin_vo> db_Signins;
  static std::vector<db_base_par> db_pars;
  static OrderedMap<int, GreenhandGuide_TotalTaskVO> GreenhandGuide_TotalTasks;
  static db_Accumulatedrewards_vo db_Accumulatedrewards;
  static std::vector<db_fate_vo> db_fate_list;
  static std::vector<db_vip> db_vip_list;
  static std::vector<db_formula_vo> db_formula_list;
  static std::vector<db_weather> db_weather_list;
  static std::vector<db_suit_vo> db_suits;
  static std::vector<yunxu::db_dec> db_dec;

  // The character.
  static bool player_loaded;
  static user_base_vo crt_user;
  static user_vo crt_user_unit;
  static Hero_VO crt_hero;
  static crtMaxHeroVO crt_MaxHero;
  static user_base_Resources_vo crt_resources;
  static Skills crt_skills;
  static Items crt_bag;
  static Items crt_house;
  static Items crt_euqip;
  static bag_Resources_vo crt_bag_resources;
  static user_base_setting_vo crt_setting;
  static user_artifact_vo crt_artifact;
  static user_pass_vo crt_pass;
  static user_plant_vo crt_plant;
  static user_explore_vo crt_explore;
  static user_pet_vo crt_pet;
  static bag_seed_vo crt_seeds;
  static std::optional<user_world_vo> crt_world;  ///< None while the small world is closed.
  static user_achievement_vo crt_achievement;
  static user_needlist_vo crt_needlist;
  static user_collect_vo crt_collect;
  static user_signin_vo crt_signin;
  static user_greenhand_vo crt_greenhand;
  static user_player_Buff crt_player_buff;
  static user_Accumulatedrewards_vo crt_accumulatedrewards;
  static user_mail_vo CrtMail;
  static user_world_boss crt_world_boss_hurt;
  static rank_vo user_ranks;
  static mo_world_boss_rank crt_world_boss_rank;
  static mo_world_boss_rank crt_Trial_Tower_rank;
  static yunxu::db_world_boos db_world_boos;
  /// Every damage row of the zone, as read when a fallen boss is archived.
  static std::vector<user_world_boss> db_world_boss_hurt;
  static std::vector<BroadcastMessage> crt_message_window;
  static std::vector<db_mail_vo> Db_Mails;
  static std::vector<Ref<BattleHealth>> battleMonsterHealths;
  static std::vector<Ref<BattleHealth>> battleHeroHealths;

  static constexpr std::array<std::string_view, element_count> five_element_type{"土", "火", "水", "木",
                                                                                 "金"};
  /// Raises the lower bound of the quality draw.
  static constexpr int titleLucky = 0;
};

}  // namespace yunxu
