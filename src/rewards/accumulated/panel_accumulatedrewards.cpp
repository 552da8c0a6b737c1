/*
 * Shows one accumulated-reward track and lets the player claim its tiers. Init stores the track,
 * writes the header and has GetList build a row for each tier. A press on a row goes up the node
 * tree to the window's exposed "Reward", which claims the tier and, when it is paid, shows the
 * popup and rebuilds the list. Initialize finds the nodes that Init writes to, so it has to run
 * first.
 */
#include "rewards/accumulated/panel_accumulatedrewards.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/alert_icon.h"
#include "frame/ui/material_item.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(Panel_Accumulatedrewards);
YUNXU_COMPONENT(reward_item);

void Panel_Accumulatedrewards::on_attach() {
  // reward_item::Reward calls this by name, so the two strings must stay equal.
  expose<int>("Reward", [this](int index) { Reward(index); });
}

void Panel_Accumulatedrewards::Initialize() {
  list = Find("bg/Scroll View/Viewport/Content");
  title = Find<Text>("bg/type/info");
  count = Find<Text>("bg/base_info/info");
}

void Panel_Accumulatedrewards::Init(int track) {
  type = track;
  if (track == sign_in_track) {
    title.set_text("累积签到奖励");
    count.set_text(fmt::format("累积签到天数 {}", SumSave::crt_signin.max_number));
  } else if (track == pass_track) {
    title.set_text("累积通行证奖励");
    count.set_text(fmt::format("累积通行证次数 {}", SumSave::crt_pass.Max_task_number));
  }
  GetList(track);
}

void Panel_Accumulatedrewards::GetList(int track) {
  ClearObject(list);
  auto& flags = SumSave::crt_accumulatedrewards.accumulated_rewards;
  // A track with no flags yet gets a single 0, which reads as nothing claimed.
  if (!flags.contains(track)) flags.add(track, {0});
  const auto* tiers = accumulated::tiers_of(track);
  if (!tiers) return;
  const Prefab& row_prefab = Battle_Tool::Find_Prefabs("reward_item");
  for (int i = 0; i < count_of(*tiers); ++i) {
    if (const auto row = row_prefab.instantiate<reward_item>(list))
      row->Init(i, tiers->at(static_cast<std::size_t>(i)), !accumulated::claimed(track, i), track);
  }
}

void Panel_Accumulatedrewards::Reward(int index) {
  std::vector<NamedCount> popup;
  switch (accumulated::claim(type, index, popup)) {
    case accumulated::Claim::need_not_met:
      return Alert_Dec::Show("未满足领取条件");
    case accumulated::Claim::paid:
      Alert_Icon::Show(popup);
      // A row takes its claim state only in its Init, so the list is rebuilt to hide the button
      // just used.
      return GetList(type);
    default:
      return;
  }
}

void reward_item::Init(int position, const db_Accumulatedrewards_vo::Tier& tier, bool exist, int track) {
  // The row keeps only its position in the tier table, which is the index that claim expects.
  index = position;
  const Node claim = Find("bg/reward");
  claim.set_active(exist);
  // A tier that cannot be claimed yet still answers its button, with the reason.
  const bool reached = accumulated::progress_of(track) >= tier.need;
  node().set("reached", reached);
  // With a need of 7 and a count of 5, an unclaimed tier shows its button but is not claimable.
  node().set("claimable", exist && reached);
  on_click(claim, [this] { Reward(); });
  Find<Text>("need_info")
      .set_text(fmt::format("累积需求 {}{}", tier.need, track == accumulated::pass_track ? "次" : "天"));
  const Node cells = Find("list");
  const Prefab& cell_prefab = Battle_Tool::Find_Prefabs("material_item");
  for (const auto& entry : accumulated::entries_of(tier.reward)) {
    if (const auto cell = cell_prefab.instantiate<material_item>(cells))
      cell->Init({entry.name, entry.count});
  }
}

// The level count follows the layout: from the row up through Content, Viewport, Scroll View and
// bg to the window is five steps. Moving the list to another depth means changing
// levels_to_window.
void reward_item::Reward() { node().call_ancestor(levels_to_window, "Reward", index); }

}  // namespace yunxu
