// Every window, panel and view that a player can reach from the main screen, each by the name that the
// driver's `open` takes. The whole-game window test opens them all, and the random player goes to each.
#pragma once

#include <array>
#include <string_view>

namespace yunxu {

struct ReachableWindow {
  /// What `open` takes: a main-screen button's `select_panel`, or a line of tools/driver/routes.tsv.
  std::string_view name;
  /// A path that is visible while it is open.
  std::string_view seen;
  /// What a character that has just been made gets instead: nothing when the window opens for it too, the
  /// toast that refuses it, or `nothing_to_open` when the way there needs what it does not have yet.
  std::string_view new_character = {};
};

/// The way to a window leads through something that a new character does not have, such as an item.
inline constexpr std::string_view nothing_to_open = "-";

inline constexpr auto reachable_windows = std::to_array<ReachableWindow>({
    // The main screen's bottom row, and the battle behind it.
    {"panel_hero", "panel_hero"},
    {"select_hero", "panel_hero/bg_main/select_hero"},
    {"panel_bag", "panel_bag"},
    {"panel_equip", "panel_equip", nothing_to_open},
    {"Show_Material", "panel_equip/bg_main/Show_Material", nothing_to_open},
    {"panel_skill", "panel_skill"},
    {"panel_map", "panel_map"},
    {"base_show_info", "panel_map/bg_main/base_info"},
    {"Reward_map", "panel_map/bg_main/Reward_map"},
    {"battle_on_map", "panel_fight/battle_pos/map_name"},
    {"panel_fight", "panel_fight/battle_pos/map_name"},
    {"panel_smallWorld", "panel_smallWorld", "小世界未激活"},
    {"show_plant", "panel_smallWorld/small_World/show_plant", nothing_to_open},
    {"hatching_progress", "panel_smallWorld/small_World/hatching_progress", nothing_to_open},
    {"Pet_explore", "panel_smallWorld/small_World/Pet_explore", nothing_to_open},
    {"panel_hall", "panel_hall"},
    {"panel_Buff", "panel_Buff"},
    {"panel_setting", "panel_setting"},
    // The feature windows, from the main screen's grid and the hall's lists.
    {"signIn", "offect_list/signIn"},
    {"Panel_Accumulatedrewards", "Panel_Accumulatedrewards"},
    {"offect_rank", "offect_list/offect_rank"},
    {"panel_store", "offect_list/panel_store"},
    {"store_item_buy", "panel_store/store_item_buy"},
    {"panel_pass", "offect_list/panel_pass"},
    {"Alchemy", "offect_list/Alchemy"},
    {"offect_strengthen", "offect_list/offect_strengthen"},
    {"offect_Artifact", "offect_list/offect_Artifact"},
    {"artifact_offect", "offect_Artifact/bg_main/artifact_offect"},
    {"panel_achievement", "offect_list/panel_achievement"},
    {"panel_collect", "offect_list/panel_collect"},
    {"offect_emial", "offect_list/offect_emial"},
    {"panel_fatePalace", "offect_list/panel_fatePalace"},
    {"LotteryAttribute", "panel_fatePalace/LotteryAttribute"},
    {"panel_vip", "offect_list/panel_vip"},
    {"Chemical_furnace", "offect_list/Chemical_furnace"},
    {"panel_warehouse", "offect_list/panel_warehouse"},
    {"panel_AstrologyPlatform", "offect_list/panel_AstrologyPlatform"},
    {"panel_destinyTower", "offect_list/panel_destinyTower"},
    // The ways into battle, each with the battle it leads to.
    {"Daily_copies", "offect_list/Daily_copies", "副本开启等级为30级"},
    {"battle_in_dungeon", "panel_fight/battle_pos/map_name", nothing_to_open},
    {"Trial_Tower", "offect_list/Trial_Tower", "试炼塔开启等级为40级"},
    {"battle_in_tower", "panel_fight/battle_pos/map_name", nothing_to_open},
    {"Endless_Battle", "offect_list/Endless_Battle", "无尽深渊开启等级为40级"},
    {"battle_in_abyss", "panel_fight/battle_pos/map_name", nothing_to_open},
    {"world_Boss", "offect_list/world_Boss", "世界Boss开启等级为20级"},
    {"panel_TrialTower", "world_Boss/panel_TrialTower", nothing_to_open},
    {"battle_in_demon_hall", "panel_fight/battle_pos/map_name", nothing_to_open},
});

}  // namespace yunxu
