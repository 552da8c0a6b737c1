/*
 * Fills the leaderboard anew each time it is shown. Show asks for the ranks to be read before
 * GetList draws what SumSave::user_ranks then holds.
 */
#include "rewards/ranks/offect_rank.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/widgets/rank_item.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(offect_rank);

void offect_rank::Initialize() { crt = Find("Scroll View/Viewport/Content"); }

void offect_rank::Show() {
  Base_Mono::Show();
  SendNotification(NotiList::Read_User_Ranks);
  GetList();
}

void offect_rank::GetList() {
  ClearObject(crt);
  const Prefab& row = Battle_Tool::Find_Prefabs("rank_item");
  int place = 0;
  for (const base_rank_vo& entry : SumSave::user_ranks.lists) {
    const auto item = row.instantiate<rank_item>(crt);
    if (!item) continue;
    item->Data(entry);
    // A row that could not be made is skipped before this count, so the places run without a gap.
    item->Show_index(++place);
  }
}

}  // namespace yunxu
