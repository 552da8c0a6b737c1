/*
 * Runs a window of two layers: the info text with its buttons, and small_World_bg with the views
 * on top. Select_Btn switches the ground on and opens a view; Hide goes back one layer at a time.
 * Whether the ground is active is the only record of which layer is showing, so every way out of a
 * view has to switch it off. Base_Show then redraws the info, which a view may have changed.
 */
#include "smallworld/hub/panel_small_world.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"
#include "smallworld/farm/show_plant.h"
#include "smallworld/hub/world_rules.h"
#include "smallworld/pets/hatching_progress.h"
#include "smallworld/pets/pet_explore.h"

namespace yunxu {
namespace {

constexpr int world_guide_task = 1086;

}  // namespace

YUNXU_COMPONENT(panel_smallWorld);

void panel_smallWorld::on_attach() {
  // Lets a view below redraw the info by name; show_Plant does so after adding a plot.
  expose("Base_Show", [this] { Base_Show(); });
}

void panel_smallWorld::Initialize() {
  small_World_bg = Find("small_World");
  _explore = Find<Pet_explore>("small_World/Pet_explore");
  base_info = Find<Text>("bg_main/Scroll View/Viewport/base_info/info");
  hatching_progress_ = Find<hatching_progress>("small_World/hatching_progress");
  close_hatching = Find<Button>("small_World/hatching_progress/but");
  show_plant = Find<show_Plant>("small_World/show_plant");
  on_click(close_hatching, [this] { CloseHatching(); });
  const Node buttons = Find("bg_main/btn_list");
  for (int i = 0; i < count_of(btn_list); ++i) {
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(buttons);
    if (!button) break;
    button->Show(i, btn_list[static_cast<std::size_t>(i)]);
    button->node().set("primary", i == 0);
    on_click(button->node(), [this, i] { Select_Btn(i); });
  }
}

void panel_smallWorld::Show() {
  Base_Mono::Show();
  if (!SumSave::crt_world) {
    Alert_Dec::Show("小世界未激活");
    // Calls the base class directly, since this class's own Hide would close only the ground if it
    // were still active.
    return Panel_Base::Hide();
  }
  tool_Categoryt::Base_Task(world_guide_task);
  Base_Show();
}

void panel_smallWorld::Hide() {
  // The first call closes the view and switches the ground off, so the next one gets here and
  // closes the window.
  if (!small_World_bg.active_self()) return Panel_Base::Hide();
  if (show_plant && show_plant->node().active_self()) show_plant->node().set_active(false);
  if (_explore && _explore->node().active_self()) _explore->Hide();
  // Closes views by their component. hatching_progress is left to the block below, which also has
  // to hide its separate close button.
  for (const Node& view : small_World_bg.children()) {
    if (view.component<Base_Mono>() && view.active_self() && !view.component<hatching_progress>())
      view.set_active(false);
  }
  if (hatching_progress_ && hatching_progress_->node().active_self()) {
    hatching_progress_->node().set_active(false);
    close_hatching.set_active(false);
  }
  small_World_bg.set_active(false);
  Base_Show();
}

void panel_smallWorld::Select_Btn(int button) {
  small_World_bg.set_active(true);
  const std::string& action = btn_list[static_cast<std::size_t>(button)];
  if (action == "升级") {
    // A rise in level has no view. If the ground stayed on, the next Hide would close it instead
    // of the window.
    small_World_bg.set_active(false);
    return uplv();
  }
  if (action == "农庄" && show_plant) {
    // The node goes on before Show, because show_Plant::tick draws nothing while its node is
    // inactive.
    show_plant->node().set_active(true);
    return show_plant->Show();
  }
  if (action == "灵宠" && hatching_progress_) {
    hatching_progress_->node().set_active(true);
    close_hatching.set_active(true);
    return hatching_progress_->Show();
  }
  if (action == "探险" && _explore) return _explore->Show();
}

void panel_smallWorld::CloseHatching() {
  small_World_bg.set_active(false);
  if (hatching_progress_) hatching_progress_->node().set_active(false);
  close_hatching.set_active(false);
  Base_Show();
}

void panel_smallWorld::uplv() {
  if (!SumSave::crt_world) return;
  switch (world::raise(*SumSave::crt_world)) {
    case world::Rise::highest:
      return Alert_Dec::Show("已达最高等级");
    case world::Rise::too_poor:
      return Alert_Dec::Show("材料不足");
    case world::Rise::raised:
      break;
  }
  // Reached only after a paid rise; both refusals leave the info as it was.
  Base_Show();
}

void panel_smallWorld::Base_Show() {
  if (SumSave::crt_world) base_info.set_text(world::info_text(*SumSave::crt_world));
}

}  // namespace yunxu
