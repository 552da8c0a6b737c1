/*
 * Drives the sign-in window: the button pays the day through signin::sign_in, and each cell pays
 * for a number of days reached. Initialize ties the cells by position to the rows of db_Signins
 * and the flags in crt_signin.values. A tapped cell is checked in OnClick before the question and
 * again in Confirmreceipt after it, since the state can change in between.
 */
#include "rewards/signin/sign_in.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "rewards/accumulated/panel_accumulatedrewards.h"
#include "rewards/signin/sign_in_day.h"
#include "rules/rules/grants.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"

namespace yunxu {

YUNXU_COMPONENT(signIn);
YUNXU_COMPONENT(signln_item);

namespace {

constexpr int guide_sign_in = 1026;

std::string pay_text(const signin::SignInPay& pay) {
  // The amounts of glory, pills and coins are written out here, while sign_in pays them from its
  // own constants, so both must change together. The month card's 2 glory points come on top of
  // the plain 2, matching the 4 that are paid.
  std::string text =
      fmt::format("\n签到奖励\n灵珠 * {}\n荣耀点 * 2\n", FormatNumberToChineseUnit(pay.pearls));
  if (pay.month_card) text += Show_Color::Red("月卡奖励") + "\n1.魔丸 * 30\n2.荣耀点 + 2\n";
  if (pay.supreme_card) text += Show_Color::Red("至尊卡奖励") + "\n命运金币 + 2\n";
  return text + "通行证已重置\n宝箱已重置\n每日副本已重置\n世界boss已重置\n";
}

}  // namespace

void signIn::Initialize() {
  pos_list = Find("Scroll View/Viewport/Content");
  info = Find<Text>("bg/info");
  btn_signln = Find("btn_signln");
  on_click(btn_signln, [this] { OnClick_signln(); });
  on_click(Find("btn_maxsignln"), [this] { OnClick_maxsignln(); });
  ClearObject(pos_list);
  std::vector<int>& flags = SumSave::crt_signin.values;
  const Prefab& cell_prefab = Battle_Tool::Find_Prefabs("signln_item");
  for (int i = 0; i < count_of(SumSave::db_Signins); ++i) {
    // When the saved list is shorter than the table, the missing flags are added as 0, unclaimed,
    // so that the lookup by position below stays in range.
    if (count_of(flags) <= i) flags.resize(static_cast<std::size_t>(i) + 1);
    const auto cell = cell_prefab.instantiate<signln_item>(pos_list);
    if (!cell) continue;
    cell->Init(i, SumSave::db_Signins.at(static_cast<std::size_t>(i)), flags.at(static_cast<std::size_t>(i)));
    on_click(cell->node(), [this, cell] {
      if (cell) OnClick(*cell);
    });
    cells_.push_back(cell);
  }
}

void signIn::Show() {
  Panel_Base::Show();
  base_show();
}

void signIn::base_show() {
  const int number = SumSave::crt_signin.number;
  // The next sign-in is counted before it is paid, hence number + 1: after 4 days the text
  // promises 5 times pearls_per_day, or 5,000,000.
  info.set_text(fmt::format("签到奖励\n累积签到天数 * {} 天\n签到获得{}* {}", number,
                            enum_name(currency_unit::灵珠),
                            saturating_mul<int64_t>(saturating_add(number, 1), signin::pearls_per_day)));
  // A sign-in may have reached the days of more cells.
  for (const auto& cell : cells_) {
    if (cell) cell->show_claimable();
  }
  show_signed_in();
}

void signIn::show_signed_in() {
  const bool done = !signin::day_open(SumSave::crt_signin.now_time, SumSave::nowtime);
  btn_signln.set("available", !done);
  btn_signln.set("primary", !done);
  btn_signln.set("text", done ? "今日已签到" : "签到");
}

void signIn::OnClick_signln() {
  const auto pay = signin::sign_in();
  if (!pay) return Alert_Dec::Show("今日已签到");
  Alert_Dec::Show("签到成功");
  Alert::Show("签到奖励", pay_text(*pay), {}, {}, true);
  tool_Categoryt::Base_Task(guide_sign_in);
  base_show();
}

void signIn::OnClick_maxsignln() {
  if (const auto window = UI_Manager::I().GetPanel<Panel_Accumulatedrewards>()) {
    window->Show();
    window->Init(Panel_Accumulatedrewards::sign_in_track);
  }
}

void signIn::OnClick(signln_item& item) {
  const int i = item.Set();
  // values is indexed by the cell's position, while row().index is the number of days that the
  // cell needs.
  if (ArrayHelper::SafeGet(SumSave::crt_signin.values, i) == 1) return Alert_Dec::Show("已领取奖励");
  if (SumSave::crt_signin.number < item.row().index) return Alert_Dec::Show("未满足领取条件");
  // The cell is held as a Ref and tested again, as it may be gone by the time the box is answered.
  Alert::Show("领取奖励", "确认是否领取\n" + signin::cell_line(item.row()),
              while_alive([this, cell = Ref<signln_item>(&item)] {
                if (cell) Confirmreceipt(*cell);
              }),
              {}, true);
}

void signIn::Confirmreceipt(signln_item& item) {
  user_signin_vo& signin = SumSave::crt_signin;
  const int i = item.Set();
  // Two boxes may have been asked for one cell: only the first pays.
  if (i >= count_of(signin.values) || signin.values.at(static_cast<std::size_t>(i)) == 1 ||
      signin.number < item.row().index)
    return;
  Battle_Tool::Obtain_result(signin::cell_reward(item.row()), 1);
  Alert_Dec::Show("领取成功");
  signin.Set(i);
  // The 1 passed in draws the cell as claimed, which also takes away its claimable mark.
  item.Init(i, item.row(), 1);
  signin.MysqlData();
}

void signln_item::on_attach() {
  info = Find<Text>("info");
  icon = Find<Image>("icon");
  state = Find("state");
}

void signln_item::Init(int position, const db_signin_vo& row, int claimed) {
  crt_vo = &row;
  index = position;
  info.set_text(fmt::format("{}天奖励", row.index));
  claimed_ = claimed == 1;
  state.set_active(claimed_);
  // The part before the first star names the sprite: 灵珠*100 gives 灵珠.
  const std::string name = split(row.value, '*').front();
  icon.set_sprite(UI_Manager::GetEquipSprite(name));
  node().set("caption", name);
  // Comes last because it reads crt_vo and claimed_, both set above.
  show_claimable();
}

void signln_item::show_claimable() {
  node().set("claimable", crt_vo && !claimed_ && SumSave::crt_signin.number >= crt_vo->index);
}

}  // namespace yunxu
