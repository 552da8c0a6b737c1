/*
 * Turns the rows of the settings table into dropdowns and writes the player's choices back into
 * the shared setting record. A change goes from the dropdown through its row, up the node tree by
 * handler name, to Select_Setting, which stores it, announces the record and applies the sound
 * rule. A choice is known only by its row's position, so the table's order and the stored list
 * must stay aligned.
 */
#include "frame/hall/panel_setting.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/audio/audio_manager.h"
#include "frame/common/upcalls.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "rules/rules/guide_counter.h"

namespace yunxu {

namespace {

/// The guide task that asks for a choice of what to sell automatically.
constexpr int guide_task_auto_sell = 1022;

}  // namespace

YUNXU_COMPONENT(panel_setting);
YUNXU_COMPONENT(setting_item);

void panel_setting::on_attach() {
  // The name and the pair of ints must match the call in setting_item::OnValueChange; the handler
  // is found by its text, so the compiler does not notice a mismatch.
  expose<std::pair<int, int>>("Select_Setting",
                              [this](std::pair<int, int> choice) { Select_Setting(choice); });
}

void panel_setting::Initialize() {
  const Node rows = Find("bg_main/Scroll View/Viewport/Content");
  const Prefab row_prefab("Prefabs/prefab/setting_item");
  on_click(Find("bg_main/btn_close"), [this] { Close_Hide(); });
  const auto& choices = SumSave::crt_setting.user_setting;
  for (int i = 0; i < count_of(SumSave::db_sttings); ++i) {
    const user_setting_type_vo& row = SumSave::db_sttings.at(static_cast<std::size_t>(i));
    if (const auto item = row_prefab.instantiate<setting_item>(rows))
      item->Init(i, row.type_setting, split(row.option_setting, ' '), ArrayHelper::SafeGet(choices, i));
  }
}

void panel_setting::Select_Setting(std::pair<int, int> choice) {
  auto& choices = SumSave::crt_setting.user_setting;
  const auto [index, value] = choice;
  if (index < 0) return;
  // The stored list may be shorter than the table. With two stored choices, a change in row 4
  // grows the list to five, and rows 2 and 3 start at zero.
  if (index >= count_of(choices)) choices.resize(static_cast<std::size_t>(index) + 1);
  choices.at(static_cast<std::size_t>(index)) = value;
  SendNotification(NotiList::Refresh_User_Setting, &SumSave::crt_setting);
  // The values of Setting double as row positions, so moving a row in the table would count the
  // guide task for the wrong setting.
  if (index == to_int(Setting::auto_sell_quality)) tool_Categoryt::Base_Task(guide_task_auto_sell);
  AudioManager::apply_sound_rule();
  Alert_Dec::Show("设置成功");
}

void panel_setting::Close_Hide() {
  Alert::Show("删除账户", "请确认是否删除当前区账户", while_alive([this] { Close_Hide1(); }));
}

void panel_setting::Close_Hide1() {
  Alert::Show("删除账户",
              "再次确认是否删除当前区账户,\n删除后将锁定账户,7天内无登录后将直接删除\n"
              "如希望恢复账户,请在7天内直接使用当前账户再次登录既可激活",
              while_alive([this] { Close_Hide2(); }));
}

void panel_setting::Close_Hide2() {
  Hide();
  upcalls.show_login();
}

void setting_item::Init(int row, const std::string& caption, Texts options, int value) {
  index = row;
  Find<Text>("caption").set_text(caption);
  const Dropdown dropdown = Find<Dropdown>("Dropdown");
  dropdown.set_options(std::move(options));
  dropdown.set_value(value);
  // Attached after the stored value is set, so that filling the row cannot come back as a choice
  // of the player.
  dropdown.on_change(this, [this](int option) { OnValueChange(option); });
  AudioManager::apply_sound_rule();
}

void setting_item::OnValueChange(int option) {
  // Counted from the row: Content, Viewport, Scroll View, bg_main, panel. A change to that nesting
  // needs a new levels_to_panel.
  node().call_ancestor(levels_to_panel, "Select_Setting", std::pair{index, option});
}

}  // namespace yunxu
