/*
 * Runs the battle screen as a loop: entering a map places the hero and a first monster, and each
 * later report leads to the next monster, a revival or the home map. The reports arrive through
 * the exposed Game_Next_Map, Game_Over and DailyCopies. Open_Monster_State is their gate:
 * place_monster opens it, and the first report accepted closes it, so repeats do nothing. A
 * trial_storey of 0 or more means the tower, and -1 means elsewhere. The fighters' healths are
 * shared through the lists in SumSave.
 */
#include "rules/battle/panel_fight.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/audio/audio_manager.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert.h"
#include "frame/ui/object_pool_manager.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/random.h"
#include "rules/battle/battle_attack.h"
#include "rules/battle/map_loop.h"
#include "rules/battle/panel_role_health.h"
#include "rules/battle/pight_show_skill.h"
#include "rules/entries/trial_tower.h"
#include "rules/rules/combat_statistics.h"
#include "rules/rules/elapsed_time.h"
#include "rules/rules/grants.h"
#include "rules/rules/monster_generator.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(panel_fight);

namespace {

constexpr std::array<std::string_view, 15> FiveElementSeeds{"牡丹皮", "青蒿",   "苦参",   "葛根", "金银花",
                                                            "黄连",   "薄荷",   "决明子", "芍药", "菊花",
                                                            "桂枝",   "穿心莲", "银翘",   "栀子", "桑叶"};
// Seconds between two updates of a countdown, matching the single decimal it shows.
constexpr float wait_step = 0.1f;
constexpr std::string_view tower_item = "下品噬心魔种";
constexpr int tower_items = 5;
constexpr std::string_view tower_bonus_item = "万鸦壶";

Ref<panel_fight> existing_screen() { return UI_Manager::I().existing_panel<panel_fight>("panel_fight"); }

}  // namespace

void panel_fight::on_create() {
  Combat_statistics::Init();
  // The screen has no close button of its own: closing it only sends it behind, in Close.
  Initialize();
}

// Hiding is the same as closing, so the node stays active and the battle goes on behind the other
// panels.
void panel_fight::Hide() { Close(); }

void panel_fight::Initialize() {
  player_battle_attack_prefabs = Prefab("Prefabs/prefab/player_battle_attck_item");
  monster_battle_attack_prefabs = Prefab("Prefabs/prefab/monster_battle_attck_item");
  pos_player = Find("battle_pos/player_pos");
  pos_monster = Find("battle_pos/monster_pos");
  skill_bar = Find<pight_show_skill>("skill_list");
  role_health = Find<panel_role_health>("panel_role_health");
  map_name = Find<Text>("battle_pos/map_name/info");
  map_time = Find<Text>("battle_pos/map_name/show_time");
  pos_show_info = Find("info_list/Viewport/Content");
  show_info_prefabs = Battle_Tool::Find_Prefabs("show_info_item");
  battle_info_list = Find<Text>("Combat_statistics/info");
  on_click(Find("btn_list/close_btn"), [this] { Close(); });
  // The statistics are cleared from the box's callback, not by the click itself.
  on_click(Find("Combat_statistics"), [] {
    Alert::Show(
        "清空战斗信息", "是否清空战斗信息", [] { Combat_statistics::Init(); }, {}, true);
  });
  // Other code reaches the loop by these names, so they have to stay as they are when a method is
  // renamed.
  expose("Game_Next_Map", [this] { Game_Next_Map(); });
  expose("Game_Over", [this] { Game_Over(); });
  expose("DailyCopies", std::function<void(Ref<BattleHealth>)>(
                            [this](const Ref<BattleHealth>& boss) { DailyCopies(boss); }));
  expose("show_battle_info",
         std::function<void(std::string)>([this](const std::string& text) { show_battle_info(text); }));
}

void panel_fight::Show() {
  Base_Mono::Show();
  AudioManager::ChangeBGM(BGMenum::开启);
}

void panel_fight::Close() {
  // Leaving during a tower run brings the tower's own panel back.
  if (trial_storey >= 0 && trial_tower) trial_tower->Show();
  if (const Node back = Node::tagged("close_battle")) back.set_active(true);
  node().move_to_back();
}

void panel_fight::Open_Map(const user_map_vo& map, bool isCopies) {
  // Has to be reset before enter, because place_monster would otherwise treat the map as a tower
  // floor.
  trial_storey = -1;
  if (isCopies) {
    // Entering this way gives one random herb, 1 or 2 of it, since the upper bound of the draw is
    // left out.
    const std::string herb(FiveElementSeeds[Random::range(0, count_of(FiveElementSeeds))]);
    const int count = Random::range(1, 3);
    Battle_Tool::grant_item(herb, count);
    Alert::Show(map.map_name, fmt::format("获得 {} * {}", herb, count));
  } else if (map.map_type == MapKind::ordinary) {
    // The field holds the map's name, which home_map looks up. Only ordinary maps are remembered,
    // so leaving a dungeon or the tower leads back to the last ordinary one.
    SumSave::crt_resources.user_map_index = map.map_name;
  }
  enter(map);
}

void panel_fight::Open_Map(const user_map_vo& map, int storey, const Ref<Trial_Tower>& rank) {
  if (!trial_tower) trial_tower = rank;
  // The floor after the given one is opened: 12 starts floor 13. The sum stops at the largest int,
  // as wrapping to a negative number would mean no tower at all.
  trial_storey = saturating_add(storey, 1);
  enter(map);
}

// The order matters: clear_field needs select_map, and place_monster needs the wave size and
// monster rows that clear_field sets.
void panel_fight::enter(const user_map_vo& map) {
  Combat_statistics::isTime = true;
  select_map = map;
  map_name.set_text(map.map_name);
  map_time.set_text("战斗中...");
  clear_field();
  place_hero();
  place_monster();
  // Ends a respawn or revive countdown left from before, which would otherwise place another
  // monster on the new field.
  stop_routines();
}

void panel_fight::clear_field() {
  // place_monster counts up before it uses the number, so the first monster is number 1.
  crt_monster_number = 0;
  maxnumber = wave_size(select_map->map_type);
  for (const Node& side : {pos_monster, pos_player}) {
    // Runs backwards, so that a fighter leaving its side while being cleared does not make the
    // loop skip one.
    for (int i = side.child_count() - 1; i >= 0; --i) {
      const Node fighter = side.child(i);
      if (!fighter.active_self()) continue;
      if (const auto health = fighter.component<BattleHealth>()) health->Clear();
    }
  }
  SumSave::battleMonsterHealths.clear();
  SumSave::battleHeroHealths.clear();
  crt_map_monsters.clear();
  for (const crtMaxHeroVO& row : SumSave::db_monsters) {
    // The tower takes the monsters of all maps, and monster_row then picks one by floor. Other
    // maps keep only their own rows.
    if (select_map->map_type == MapKind::trial_tower || row.index == select_map->map_index)
      crt_map_monsters.push_back(row);
  }
}

void panel_fight::place_hero() {
  // Fetched before the fighter is set up, because Refresh_Skill hands these skills on to it.
  if (skill_bar) battle_skills = skill_bar->Init();
  const Node hero =
      ObjectPoolManager::GetObjectFormPool("hero:" + SumSave::crt_MaxHero.show_name,
                                           player_battle_attack_prefabs, pos_player, pos_player.position());
  const auto fighter = hero.component<player_battle_attck>();
  if (!fighter) return;
  fighter->Data(SumSave::crt_MaxHero);
  fighter->Refresh_Skill(battle_skills);
  SumSave::battleHeroHealths.push_back(fighter->target);
  if (role_health) role_health->SetHealth(fighter->target);
}

void panel_fight::place_monster() {
  // Weather is settled before each monster: it is added when there is none and replaced when its
  // time is over.
  const auto& buffs = SumSave::crt_player_buff.player_Buffs;
  if (buffs.empty()) {
    AddWeather();
  } else {
    bool running = false;
    bool replaced = false;
    for (const auto& [name, buff] : buffs) {
      if (buff.kind != State_List::天气) continue;
      if (Battle_Tool::SettlementTransport(buff.start, Elapsed::minutes) > buff.minutes) {
        // The name is copied because erasing the entry would destroy the string it is read from.
        const std::string over = name;
        SumSave::crt_player_buff.player_Buffs.erase(over);
        AddWeather();
        replaced = true;
        // The loop has to end here, since the entry it stands on is gone.
        break;
      }
      running = true;
    }
    if (!replaced && !running) AddWeather();
  }
  Combat_statistics::isTime = true;
  // After the last monster of a wave the count starts again at 1, so a map that stays open repeats
  // its waves.
  if (crt_monster_number >= maxnumber) crt_monster_number = 0;
  ++crt_monster_number;
  const int row = monster_row(count_of(crt_map_monsters), crt_monster_number, maxnumber, trial_storey);
  // With no monster rows nothing is placed and no countdown starts, so the field waits until
  // another map is entered.
  if (row < 0) {
    map_time.set_text("此地暂无妖物");
    return;
  }
  // The flag marks the last monster of the wave, the same one for which monster_row takes the last
  // row outside the tower.
  const crtMaxHeroVO monster = Battle_Tool::crate_monster(crt_map_monsters[row], *select_map,
                                                          crt_monster_number == maxnumber, trial_storey);
  const Node node = ObjectPoolManager::GetObjectFormPool(
      "monster:" + monster.show_name, monster_battle_attack_prefabs, pos_monster, pos_monster.position());
  const auto fighter = node.component<monster_battle_attck>();
  if (!fighter) return;
  fighter->Data(monster);
  SumSave::battleMonsterHealths.push_back(fighter->target);
  // Opened only now that a monster stands on the field and its health is in the shared list.
  Open_Monster_State = true;
  map_name.set_text(trial_storey >= 0
                        ? fmt::format("{}({}层)", select_map->map_name, trial_storey)
                        : fmt::format("{}({}/{})", select_map->map_name, crt_monster_number, maxnumber));
}

Routine panel_fight::respawn_wait(float t) {
  // The statistics clock rests during the wait, and place_monster starts it again.
  Combat_statistics::isTime = false;
  // A wait of 2.5 seconds shows 2.5, 2.4 and so on in about 25 steps. Stopping the routines during
  // a step means the monster is never placed.
  while (t > 0) {
    map_time.set_text(fmt::format("刷新时间 {:.1f}s", t));
    t -= wait_step;
    co_await wait_seconds(wait_step);
  }
  map_time.set_text("战斗中...");
  place_monster();
}

void panel_fight::Game_Start() {
  start_routine(respawn_wait(respawn_seconds(SumSave::crt_MaxHero.bufflist)));
}

void panel_fight::Game_Next_Map() {
  // A second report of the same kill ends here, so a floor is paid once and a single countdown
  // starts.
  if (!Open_Monster_State || !select_map) return;
  Open_Monster_State = false;
  // Paid before iSOpenMap, which raises trial_storey to the next floor.
  if (trial_storey >= 0) tower_reward(trial_storey);
  if (iSOpenMap(false)) {
    Game_Start();
  } else {
    enter_home();
  }
}

// Decides whether the fight goes on at the same place, and charges the map's entry cost where one
// is due. With state true, as after a revival, the cost is due whatever the monster's number.
bool panel_fight::iSOpenMap(bool state) {
  if (trial_storey >= 0) {
    trial_storey = saturating_add(trial_storey, 1);
    return true;
  }
  // A daily dungeon never goes on, so the caller takes the hero home.
  const bool dungeon = select_map->map_type == MapKind::daily_dungeon;
  // During play the cost falls due at the end of a wave: after the 100th monster on an ordinary
  // map, but after each kill where a wave is one monster.
  if (!select_map->need_Required.empty() && (state || crt_monster_number >= maxnumber)) {
    NeedConsumables(select_map->need_Required, 1);
    return RefreshConsumables() && !dungeon;
  }
  return !dungeon;
}

void panel_fight::tower_reward(int storey) {
  SendNotification(NotiList::Refresh_Trial_Tower, storey);
  const int64_t point = tower_point(storey);
  Battle_Tool::Obtain_Unit(currency_unit::历练, point, GrantState::plain);
  Battle_Tool::grant_item(std::string(tower_item), tower_items);
  std::string text = fmt::format("通关试练塔{}层\n奖励{}\n奖励{}", Show_Color::Red(storey),
                                 Show_Color::Red(fmt::format("{} * {}", tower_item, tower_items)),
                                 Show_Color::Red(fmt::format("历练值 * {}", point)));
  // Floor 20, for example, pays 30,000 points and the five items, and this extra item on top.
  if (tower_bonus_floor(storey)) {
    Battle_Tool::grant_item(std::string(tower_bonus_item), 1);
    text += "\n进阶奖励" + Show_Color::Red(fmt::format("{} * 1", tower_bonus_item));
  }
  Alert::Show("试炼塔奖励", text);
}

std::optional<user_map_vo> panel_fight::home_map() const {
  const user_map_vo* home =
      ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_name, SumSave::crt_resources.user_map_index);
  // A remembered name that matches no map falls back to the first map. The result is empty only
  // when no maps are loaded.
  if (!home && !SumSave::db_maps.empty()) home = &SumSave::db_maps.front();
  if (!home) return std::nullopt;
  return *home;
}

void panel_fight::enter_home() {
  // Without a home map the field stays as it is.
  if (const auto home = home_map()) Open_Map(*home, false);
}

void panel_fight::Game_Over() {
  // A defeat in the tower ends the run: the hero revives on the home map, and the -1 below keeps
  // iSOpenMap from climbing a floor. When no home map is found, select_map stays unchanged.
  if (trial_storey >= 0) {
    if (const auto home = home_map()) select_map = home;
  }
  trial_storey = -1;
  if (!Open_Monster_State) return;
  Open_Monster_State = false;
  // Clears any earlier countdown, so that the revival is the one left running.
  stop_routines();
  start_routine(revive_wait(revive_seconds));
}

Routine panel_fight::revive_wait(float t) {
  Combat_statistics::AddDead();
  Combat_statistics::isTime = false;
  while (t > 0) {
    map_time.set_text(fmt::format("复活剩余时间 {:.1f}s", t));
    t -= wait_step;
    co_await wait_seconds(wait_step);
  }
  map_time.set_text("战斗中...");
  // A map with an entry cost has to be paid for again. If that fails, or the defeat was in a daily
  // dungeon, the hero goes home instead.
  if (select_map && iSOpenMap(true)) {
    Open_Map(*select_map, false);
  } else {
    enter_home();
  }
}

void panel_fight::DailyCopies(const Ref<BattleHealth>& boss) {
  // One result for each dungeon fight: the report repeats until the field changes.
  if (!Open_Monster_State || !boss || !isMapType(MapKind::daily_dungeon)) return;
  Open_Monster_State = false;
  const int64_t H = boss->maxHP;
  // Damage is the life lost, held to the boss's full life: 300 left of 1000 gives 700, and an
  // overkill at -50 gives 1000, not 1050.
  const int64_t d = std::min(saturating_add(H, -boss->HP), H);
  if (const auto reward = dungeon_reward(select_map->map_index, H, d, SumSave::crt_MaxHero.Lv)) {
    switch (reward->kind) {
      case DungeonReward::Kind::item:
        // The reward is counted in 64 bits and the grant takes an int, so a larger amount is cut
        // to the largest int.
        Battle_Tool::grant_item(reward->item, saturate<int>(reward->amount));
        break;
      case DungeonReward::Kind::experience:
        // Without the bonus, and not counted in the statistics.
        Battle_Tool::Obtain_Exp(reward->amount, 0);
        break;
      case DungeonReward::Kind::currency:
        Battle_Tool::Obtain_Unit(reward->unit, reward->amount, GrantState::plain);
        break;
    }
    Alert::Show(select_map->map_name, reward->text);
  }
  // The dungeon ends here even when it paid nothing, and enter then stops the countdowns.
  enter_home();
}

void panel_fight::show_battle_info(const std::string& text) {
  Node line;
  if (count_of(show_info_list) < max_log_lines) {
    line = show_info_list.emplace_back(show_info_prefabs.instantiate(pos_show_info));
  } else {
    // Once the log is full, its oldest line is reused for the new text. It moves to the end of
    // both the list and the display, so the front of the list stays the oldest.
    line = show_info_list.front();
    show_info_list.erase(show_info_list.begin());
    line.move_to_front();
    show_info_list.push_back(line);
  }
  Text(line).set_text(" " + text);
}

void panel_fight::Show_Combat_statistics() {
  battle_info_list.set_text(Combat_statistics::Show_Info());
  for (const auto* side : {&SumSave::battleHeroHealths, &SumSave::battleMonsterHealths}) {
    // Loops over a copy, so that a fighter leaving the shared list while being healed does not
    // upset the loop.
    for (const Ref<BattleHealth>& health : std::vector(*side)) {
      if (!health) continue;
      const auto fighter = health->node().component<BattleAttack>();
      if (!fighter) continue;
      const crtMaxHeroVO& record = fighter->Data();
      // Fighters of both sides recover life and mana here, so the pace of healing is that of the
      // calls from battle_second.
      if (record.Heal_Hp > 0 || record.Heal_Mp > 0) health->HealConsumables(record.Heal_Hp, record.Heal_Mp);
    }
  }
}

void panel_fight::Refresh_Max_Hero_Attribute() {
  // Nothing is lost by leaving early: place_hero reads the hero's current totals when a map is
  // next entered.
  if (!node().active()) return;
  if (skill_bar) battle_skills = skill_bar->Init();
  for (const Ref<BattleHealth>& health : SumSave::battleHeroHealths) {
    if (!health) continue;
    const auto fighter = health->node().component<player_battle_attck>();
    if (!fighter) continue;
    // The standing fighter is updated in place, so new attributes or skills do not restart the
    // fight.
    fighter->Refresh(SumSave::crt_MaxHero);
    fighter->Refresh_Skill(battle_skills);
  }
  if (role_health && !SumSave::battleHeroHealths.empty())
    role_health->SetHealth(SumSave::battleHeroHealths.front());
}

void panel_fight::battle_second() {
  Combat_statistics::Time();
  const auto screen = existing_screen();
  // A closed screen is still active behind the others, so its statistics and healing go on. The
  // clock above runs even without a screen.
  if (screen && screen->node().active()) screen->Show_Combat_statistics();
}

void panel_fight::set_out() {
  const auto screen = UI_Manager::I().GetPanel<panel_fight>();
  // A chosen map means that a battle has already been started, so calling this again does not
  // restart it.
  if (!screen || screen->select_map) return;
  const auto home = screen->home_map();
  if (!home) return;
  screen->node().set_active(true);
  // Sent behind the other panels, so that the first battle starts without covering them.
  screen->node().move_to_back();
  screen->Open_Map(*home, false);
}

void panel_fight::hero_totals_changed() {
  // Without a screen there is nothing to refresh, and place_hero will read the new totals later.
  if (const auto screen = existing_screen()) screen->Refresh_Max_Hero_Attribute();
}

}  // namespace yunxu
