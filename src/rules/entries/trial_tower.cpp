/*
 * Shows the tower ranking with the player's floor, and starts the two kinds of challenge that
 * share this window. Show asks for the ranking, sorts it and picks out the player's entry;
 * challenge then pays through pay_ticket and opens the fight. The trial tower passes the recorded
 * floor and itself to the fight, the abyss neither.
 */
#include "rules/entries/trial_tower.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "frame/widgets/rank_item.h"
#include "rules/battle/panel_fight.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(Trial_Tower);
YUNXU_COMPONENT(Endless_Battle);

void Tower_Ranking::Initialize() {
  up_map = Find<Button>("up_map");
  crt = Find("information/Viewport/Content");
  base_info = Find<Text>("boss_icon/nameText");
  on_click(up_map, [this] { challenge(); });
}

void Tower_Ranking::Show() {
  Base_Mono::Show();
  if (SumSave::crt_MaxHero.Lv < open_level) {
    Alert_Dec::Show(locked_text());
    node().set_active(false);
    return;
  }
  SendNotification(NotiList::Read_Trial_Tower);
  // A reference, so the sort below reorders the shared ranking itself, not a copy.
  auto& ranking = SumSave::crt_Trial_Tower_rank.lists;
  ArrayHelper::OrderDescding(ranking, &mo_world_boss_rank::Entry::value);
  for (const auto& entry : ranking) {
    // Without an entry for the player, user keeps its former value.
    if (entry.uid == SumSave::crt_user.uid) user = entry;
  }
  base_info.set_text(fmt::format("当前进度{}层\n挑战消耗 中品噬心魔种 * 1", user.value));
  ClearObject(crt);
  const Prefab& row = Battle_Tool::Find_Prefabs("rank_item");
  int place = 0;
  for (const auto& entry : ranking) {
    const auto item = row.instantiate<rank_item>(crt);
    if (!item) continue;
    item->Data2(entry);
    item->Show_index2(++place);
  }
}

// Null means that the player has been told why and no fight may open. A map that names no ticket
// is returned free of charge.
const user_map_vo* Tower_Ranking::pay_ticket(int map_type) {
  const user_map_vo* map = ArrayHelper::FindBy(SumSave::db_maps, &user_map_vo::map_type, map_type);
  if (!map) {
    Alert_Dec::Show("此地暂未开启");
    return nullptr;
  }
  if (!map->need_Required.empty()) {
    NeedConsumables(map->need_Required, 1);
    if (!RefreshConsumables()) {
      Alert_Dec::Show(fmt::format("材料 {} 不足", map->need_Required));
      return nullptr;
    }
  }
  return map;
}

void Trial_Tower::challenge() {
  const user_map_vo* map = pay_ticket(MapKind::trial_tower);
  if (!map) return;
  const auto fight = UI_Manager::I().GetPanel<panel_fight>();
  if (!fight) return;
  fight->Show();
  // The floor is 64 bits wide and is clamped to the range of int, not cut off.
  fight->Open_Map(*map, saturate<int>(floor()), this);
}

void Endless_Battle::challenge() {
  const user_map_vo* map = pay_ticket(MapKind::endless_abyss);
  if (!map) return;
  const auto fight = UI_Manager::I().GetPanel<panel_fight>();
  if (!fight) return;
  fight->Show();
  fight->Open_Map(*map, false);
}

}  // namespace yunxu
