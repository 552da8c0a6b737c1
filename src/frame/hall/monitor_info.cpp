/*
 * Fills the main screen's status bar with the name, level, experience, currencies, figures, halo
 * and guide task. on_create finds the widgets once, and on_frame copies the SumSave records into
 * them on each frame after a player is loaded, so a changed record shows without a call from
 * whoever changed it. A click on the task opens a box, whose confirmation goes through
 * Claim_Rewards to claim_guide_task and ends in a second box with the rewards.
 */
#include "frame/hall/monitor_info.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/hall/guide_task.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"

namespace yunxu {
namespace {

/// The portrait's first child, its halo ring, stays when the figure is replaced.
constexpr int kept_by_portrait = 1;

/// "128.4万 灵珠"; an empty purse shows 0 rather than nothing.
std::string amount_text(currency_unit unit) {
  const int64_t amount = SumSave::crt_user_unit.amount(unit);
  return fmt::format("{} {}", amount == 0 ? "0" : FormatNumberToChineseUnit(amount, 2), enum_name(unit));
}

}  // namespace

YUNXU_COMPONENT(monitor_info);

void monitor_info::on_create() {
  role_exp = Find<Slider>("base_info/Slider");
  show_exp = Find<Text>("base_info/Slider/exp");
  show_name = Find<Text>("base_info/role_name/info");
  show_moeny = Find<Text>("show_unit/moeny/info");
  show_point = Find<Text>("show_unit/Point/info");
  show_diamond = Find<Text>("show_unit/diamond/info");
  pos_health = HeroFigure(Find("base_info/profile_picture"), kept_by_portrait);
  show_tianming_Platform = HaloRing(Find("base_info/profile_picture/tianming_Platform"));
  hero_figure = HeroFigure(Find("hero/figure"), 0);
  hero_halos = HaloRing(Find("hero/tianming_Platform"));
  show_task = Find<Text>("base_task/task_info");
  on_click(Find("base_task"), [this] { Show_GreenhandGuide(); });
  on_click(Find("base_info/role_name"), [] {
    // The role panel may not be in the game yet.
    if (UI_Manager::I().has_panel(enum_name(Panel_List::panel_Buff)))
      UI_Manager::I().TogglePanel(Panel_List::panel_Buff, true);
  });
  // Comes after the lookups, as it needs pos_health.
  Instance_Skin();
}

void monitor_info::on_frame() {
  if (!SumSave::player_loaded) return;
  const Hero_VO& hero = SumSave::crt_hero;
  // The portrait is placed anew only when hero_pos has changed, since this check runs on each
  // frame.
  if (hero.hero_pos != pos_health.shown()) Instance_Skin();
  hero_figure.show(hero.hero_pos);
  Show_Info_life();
  show_name.set_text(hero.hero_name);
  // A level past the end of the table needs 0, which the next line must not divide by.
  const int64_t need = ArrayHelper::SafeGet(SumSave::db_lvs.hero_lv_list, hero.hero_Lv);
  // Multiplied first, because the whole-number division would give 0 for a level not yet full: 250
  // of 1000 is 25000 / 1000 = 25.
  const int64_t percent = need == 0 ? 0 : saturating_mul(hero.hero_Exp, int64_t{100}) / need;
  show_exp.set_text(fmt::format(" Lv.{}({}%)", hero.hero_Lv, percent));
  role_exp.set_maximum(static_cast<double>(need));
  role_exp.set_value(static_cast<double>(hero.hero_Exp));
  show_moeny.set_text(amount_text(currency_unit::灵珠));
  show_point.set_text(amount_text(currency_unit::历练));
  show_diamond.set_text(amount_text(currency_unit::魔丸));
  base_info_Task();
}

// A class without a figure shows the portrait's ground alone.
void monitor_info::Instance_Skin() { pos_health.place(SumSave::crt_hero.hero_pos); }

void monitor_info::Show_Info_life() {
  show_tianming_Platform.show(SumSave::crt_hero.tianming_Platform);
  hero_halos.show(SumSave::crt_hero.tianming_Platform);
}

void monitor_info::base_info_Task() { show_task.set_text(guide_task_text()); }

void monitor_info::Show_GreenhandGuide() {
  const auto* task = current_guide_task();
  if (!task) return Alert_Dec::Show("任务已完成");
  const std::string progress =
      fmt::format("\n进度({}/{})", SumSave::crt_greenhand.crt_progress, task->progress);
  // The id is captured and not the pointer: the guide may move on while the box is open, and
  // claim_guide_task compares this id with the task that is current by then.
  Alert::Show(task->TaskDesc, task->task_dec_value + Show_Color::Green(progress),
              while_alive([this, taskid = task->taskid] { Claim_Rewards(taskid); }));
}

void monitor_info::Claim_Rewards(int taskid) {
  const GuideClaim claim = claim_guide_task(taskid);
  if (!claim.claimed) {
    // The refusal is empty when there was no current task.
    if (!claim.refusal.empty()) Alert_Dec::Show(claim.refusal);
    return;
  }
  base_info_Task();
  Alert::Show(claim.title, claim.rewards);
}

}  // namespace yunxu
