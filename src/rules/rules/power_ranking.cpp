/*
 * Keeps the player's entry in the zone's ranking. validate_rank reloads the shared list and then
 * updates or adds the entry, and both ways end in Refresh_Rank, which sorts, trims and writes.
 */
#include "rules/rules/power_ranking.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/hub/game_omphalos.h"
#include "frame/mvc/notify.h"

namespace yunxu::Battle_Tool {
namespace {

/// The player's entry as the hero stands now; the combat power is computed again.
void update(base_rank_vo& entry) {
  // The totals must be rebuilt before totalPower is read.
  SumSave::crt_MaxHero.Init();
  entry.rank_name = SumSave::crt_hero.hero_name;
  entry.Ranking_value = SumSave::crt_MaxHero.totalPower;
  entry.Ranking_lv = SumSave::crt_hero.hero_Lv;
  entry.rank_type = SumSave::crt_hero.hero_pos;
}

bool is_player(const base_rank_vo& entry) { return entry.Uid == SumSave::crt_user.uid; }

}  // namespace

void validate_rank() {
  // Stopping here keeps a stale list from being written over the stored one.
  if (!notify(NotiList::Read_User_Ranks)) return;
  std::vector<base_rank_vo>& board = SumSave::user_ranks.lists;
  if (board.size() < ranking_places) {
    bool found = false;
    // Does not stop at the first match, so a repeated entry of the player is updated as well.
    for (base_rank_vo& entry : board) {
      if (!is_player(entry)) continue;
      update(entry);
      found = true;
    }
    return found ? Refresh_Rank() : crate_rank();
  }
  if (base_rank_vo* own = ArrayHelper::Find(board, is_player)) {
    update(*own);
    return Refresh_Rank();
  }
  // Equal power does not enter. The added entry makes the list one too long until Refresh_Rank
  // cuts the lowest.
  if (SumSave::crt_MaxHero.totalPower > board.back().Ranking_value) crate_rank();
}

void crate_rank() {
  base_rank_vo entry;
  entry.Uid = SumSave::crt_user.uid;
  entry.rank_type = SumSave::crt_hero.hero_pos;
  entry.rank_name = SumSave::crt_hero.hero_name;
  entry.Ranking_lv = SumSave::crt_hero.hero_Lv;
  entry.Ranking_value = SumSave::crt_MaxHero.totalPower;
  SumSave::user_ranks.lists.push_back(entry);
  Refresh_Rank();
}

void Refresh_Rank() {
  std::vector<base_rank_vo>& board = SumSave::user_ranks.lists;
  ArrayHelper::OrderDescding(board, &base_rank_vo::Ranking_value);
  // The minimum keeps a short list from being padded with blank entries.
  board.resize(std::min(board.size(), ranking_places));
  Game_Omphalos::immediately(Mysql_Table_Name::user_rank);
}

}  // namespace yunxu::Battle_Tool
