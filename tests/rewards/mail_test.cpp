// Mail as an operator sends it: system mails received once by each character, personal mails moved into the
// history with their payout in one batch, and mails that cannot be paid as they stand.
#include "data/records/sum_save.h"
#include "frame/ui/material_item.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/clock.h"
#include "rules/rules/tool_state.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* list = "offect_emial/offect/Scroll View/Viewport/Content";

class Mail : public DataTest {
 protected:
  Mail() {
    EXPECT_TRUE(load());
    uid = SumSave::crt_user.uid;
    db.sql("UPDATE server_mail SET mail_time = '2030-01-01 08:00:00'");
  }

  /// Sends a mail as the operator does, and gives its id.
  std::string send_mail(const std::string& to, const std::string& attached,
                        const std::string& text = "道友安好", int money = 0,
                        const std::string& time = "2030-01-01 09:00:00") {
    const bool everybody = to == "-1";
    return db.sql(
        fmt::format("INSERT INTO server_mail (mail_time, mail_par, uid, user_value, `dec`, moeny) VALUES "
                    "('{}', {}, '{}', '{}', '{}', {}); SELECT LAST_INSERT_ID();",
                    time, everybody ? -1 : 1, to, attached, text, money));
  }
  void open() {
    UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
    step();
    send("open offect_emial");
  }
  /// The texts of the list, one line per mail.
  Texts mails() {
    Texts lines;
    const Node cells = Node::named("offect_emial").find("offect/Scroll View/Viewport/Content");
    for (int i = 0; i < cells.child_count(); ++i) {
      if (cells.child(i).active())
        lines.push_back(join(split(text(fmt::format("{}/#{}", list, i)), '\n'), " "));
    }
    return lines;
  }
  /// The cells of the chosen mail's attachments.
  std::string attached() {
    step();
    std::vector<NamedCount> cells;
    for (const Node& cell :
         Node::named("offect_emial").find("offect/show_offect/Scroll View/Viewport/Content").children())
      cells.push_back(cell.component<material_item>()->GetItemData());
    return join_counts(cells, ",");
  }
  /// Chooses the listed mail at a place and receives it.
  Answer receive(int place) {
    send(fmt::format("tap {}/#{}", list, place));
    return send("tap offect_emial/offect/show_offect/receive");
  }
  /// Saves, ends the game and loads the character again, as the next start of the game does.
  void restart(const std::string& at = "") {
    EXPECT_TRUE(save());
    if (!at.empty()) Clock::follow_frames_from(parse<DateTime>(at));
    EXPECT_TRUE(load());
    open();
  }
  static int64_t held(currency_unit unit) { return SumSave::crt_user_unit.amount(unit); }

  std::string uid;
};

TEST_F(Mail, EveryAttachmentIsPaidOnceAcrossRestartsAndStepsOfDays) {
  const std::string welcome = db.sql("SELECT id FROM server_mail");
  const std::string to_all =
      send_mail("-1", "1 灵珠 500,1 历练 60,1 魔丸 7,1 离线积分 3,1 试炼积分 4,1 灵气 9,2 命运金币 5");
  const std::string personal =
      send_mail(uid, "2 宠物口粮 3,3 1 1,4 符修 1,5 月卡 1,6 至尊卡 2", "感谢道友支持", 300);
  send_mail("someone_else", "1 魔丸 999");
  open();
  EXPECT_THAT(mails(), ElementsAre("系统邮件 2030-01-01 08:00:00", "系统邮件 2030-01-01 09:00:00",
                                   "玩家邮件 2030-01-01 09:00:00"));
  // The first mail is chosen when the window opens.
  EXPECT_THAT(text("offect_emial/offect/show_offect"), HasSubstr("道友初临云墟"));

  const int64_t pearls = held(currency_unit::灵珠);
  const int coins = SumSave::crt_bag_resources.count("命运金币");
  send(fmt::format("tap {}/#1", list));
  EXPECT_EQ(attached(), "灵珠 500,历练 60,魔丸 7,离线积分 3,试炼积分 4,灵气 9,命运金币 5");
  EXPECT_THAT(receive(1).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 500);
  EXPECT_EQ(held(currency_unit::历练), 60);
  EXPECT_EQ(held(currency_unit::离线积分), 3);
  EXPECT_EQ(held(currency_unit::试炼积分), 4);
  EXPECT_EQ(held(currency_unit::灵气), 9);
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins + 5);
  EXPECT_THAT(receive(1).toasts, ElementsAre("当前邮件已领取"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins + 5);
  EXPECT_EQ(SumSave::crt_accumulatedrewards.sum_recharge, 0) << "a system mail's money is never credited";

  send(fmt::format("tap {}/#2", list));
  EXPECT_EQ(attached(), "宠物口粮 3,进阶通行证 1,符修 1,月卡 1,至尊卡 2");
  EXPECT_THAT(receive(2).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("宠物口粮"), 3);
  EXPECT_TRUE(SumSave::crt_pass.dic_user_values.contains(1));
  EXPECT_THAT(SumSave::crt_hero.hero_value, HasSubstr(",符修"));
  EXPECT_EQ(SumSave::crt_accumulatedrewards.Real_recharge, 300);
  EXPECT_EQ(SumSave::crt_accumulatedrewards.sum_recharge, 300);
  const auto& buffs = SumSave::crt_player_buff.player_Buffs;
  EXPECT_EQ(buffs.at("月卡").minutes, 30 * 24 * 60);
  EXPECT_EQ(buffs.at("至尊卡").minutes, 2 * 30 * 24 * 60);
  EXPECT_TRUE(Tool_State::IsState(State_List::月卡));
  EXPECT_EQ(mails().size(), 2u) << "a received personal mail leaves the list";

  // What the mails gave is in the database after the next batch, and the personal mail is in the history.
  restart();
  EXPECT_EQ(db.sql("SELECT id FROM server_mail ORDER BY id"),
            fmt::format("{}\n{}\n{}", welcome, to_all, std::stoi(personal) + 1));
  EXPECT_EQ(
      db.sql("SELECT mail_time, mail_par, uid, user_value, `dec`, moeny FROM history_server_mail"),
      fmt::format(
          "2030-01-01 09:00:00\t1\t{}\t2 宠物口粮 3,3 1 1,4 符修 1,5 月卡 1,6 至尊卡 2\t感谢道友支持\t300",
          uid));
  EXPECT_EQ(db.sql("SELECT user_value FROM user_emial"), to_all);
  EXPECT_THAT(mails(), ElementsAre("系统邮件 2030-01-01 08:00:00", "系统邮件 2030-01-01 09:00:00 已领取"));
  EXPECT_THAT(receive(1).toasts, ElementsAre("当前邮件已领取"));
  EXPECT_EQ(SumSave::crt_accumulatedrewards.sum_recharge, 300);
  EXPECT_EQ(held(currency_unit::灵珠), pearls + 500);

  // Twenty days on, a second month of the card runs on from the first one's start.
  restart("2030-01-21 12:00:00");
  send_mail(uid, "5 月卡 1");
  open();
  EXPECT_THAT(receive(2).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(buffs.at("月卡").start, parse<DateTime>("2030-01-01 12:00:00"));
  EXPECT_EQ(buffs.at("月卡").minutes, 2 * 30 * 24 * 60);
  // Two months of either card run for sixty days.
  restart("2030-03-02 11:00:00");
  EXPECT_TRUE(Tool_State::IsState(State_List::月卡));
  EXPECT_TRUE(Tool_State::IsState(State_List::至尊卡));
  restart("2030-03-02 12:00:00");
  EXPECT_FALSE(Tool_State::IsState(State_List::月卡));
  EXPECT_FALSE(Tool_State::IsState(State_List::至尊卡));
}

TEST_F(Mail, TwoPersonalMailsOfOneSecondAreTwoMailsAndAreSavedTogether) {
  send_mail(uid, "2 命运金币 1");
  send_mail(uid, "2 命运金币 2");
  const std::string others = send_mail("someone_else", "2 命运金币 4");
  open();
  const int coins = SumSave::crt_bag_resources.count("命运金币");
  EXPECT_THAT(receive(1).toasts, ElementsAre("领取成功"));
  EXPECT_THAT(receive(1).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins + 3);
  // Read again before the batch, the table still holds them: they are listed, and paid no more.
  send("tap offect_list/close_button");
  open();
  EXPECT_EQ(mails().size(), 3u);
  EXPECT_THAT(receive(1).toasts, ElementsAre("当前邮件已领取"));
  EXPECT_THAT(receive(2).toasts, ElementsAre("当前邮件已领取"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins + 3);

  EXPECT_TRUE(save());
  EXPECT_EQ(db.sql("SELECT id FROM server_mail WHERE id > 1"), others);
  EXPECT_EQ(db.sql("SELECT user_value FROM history_server_mail ORDER BY id"), "2 命运金币 1\n2 命运金币 2");
  EXPECT_THAT(db.sql("SELECT material_value FROM mo_user_value"),
              HasSubstr(fmt::format("命运金币 {}", coins + 3)));
  // Nothing received is left to be received again.
  send("tap offect_list/close_button");
  open();
  EXPECT_EQ(mails().size(), 1u);
}

TEST_F(Mail, AMailWithoutAttachmentsIsReceivedAndAFaultyOneStaysForTheOperator) {
  db.sql("DELETE FROM server_mail");
  const std::string bare = send_mail("-1", "", "<b>粗</b> <color=red>红字</color> &amp;");
  const Texts faulty = {"2 命运金币", "1 金币 5", "x 灵珠 1", "2 命运金币 1,2 命运金币 2", "2 命运金币 -3"};
  for (const std::string& attached : faulty) send_mail(uid, attached);
  const std::string unpaid = send_mail("-1", "7 命运金币 9,2 命运金币 1");
  send_mail("someone_else", "2 命运金币 4");
  db.sql("INSERT INTO server_mail (mail_par, uid, user_value) VALUES (-1, 'someone_else', '1 魔丸 1')");

  UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
  step();
  const Answer opened = attempt("open offect_emial");
  ASSERT_TRUE(opened.ok) << opened.error;
  const int coins = SumSave::crt_bag_resources.count("命运金币");
  const int64_t pills = held(currency_unit::魔丸);
  EXPECT_EQ(mails().size(), 8u) << "every system mail and each faulty mail is listed";
  // The text stands as written, but for its colour tags.
  EXPECT_EQ(text("offect_emial/offect/show_offect/content"), "<b>粗</b> 红字 &amp;");
  EXPECT_EQ(attached(), "");
  EXPECT_THAT(receive(0).toasts, ElementsAre("领取成功"));
  for (int place = 1; place <= count_of(faulty); ++place) {
    const Answer refused = receive(place);
    EXPECT_THAT(refused.toasts, ElementsAre("邮件附件有误，暂不可领取")) << faulty[place - 1];
  }
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins);

  // An attachment of a type that gives nothing is shown; its mail is received all the same.
  send(fmt::format("tap {}/#6", list));
  EXPECT_EQ(attached(), "命运金币 9,命运金币 1");
  EXPECT_THAT(receive(6).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins + 1);
  // A mail to every player names anybody in its uid: it is a system mail.
  EXPECT_THAT(receive(7).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(held(currency_unit::魔丸), pills + 1);

  EXPECT_TRUE(save());
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM server_mail WHERE uid = '" + uid + "'"), "5");
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM history_server_mail"), "0");
  EXPECT_THAT(db.sql("SELECT user_value FROM user_emial"), HasSubstr(bare + "," + unpaid));
}

TEST_F(Mail, WithTheServerOutOfReachTheListReadLastStands) {
  send_mail(uid, "2 命运金币 1");
  open();
  EXPECT_EQ(mails().size(), 2u);
  send("tap offect_list/close_button");
  const int coins = SumSave::crt_bag_resources.count("命运金币");
  db.stop();
  const Answer reopened = attempt("open offect_emial");
  db.start();
  ASSERT_TRUE(reopened.ok) << reopened.error;
  EXPECT_EQ(mails().size(), 2u);
  EXPECT_THAT(receive(1).toasts, ElementsAre("领取成功"));
  EXPECT_EQ(SumSave::crt_bag_resources.count("命运金币"), coins + 1);
  EXPECT_TRUE(save());
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM history_server_mail"), "1");
}

TEST_F(Mail, AnEmptyBoxSaysSoAndReceivesNothing) {
  db.sql("DELETE FROM server_mail");
  open();
  EXPECT_THAT(mails(), IsEmpty());
  EXPECT_THAT(text("offect_emial"), HasSubstr("暂无邮件"));
  EXPECT_THAT(send("tap offect_emial/offect/show_offect/receive").toasts, ElementsAre("当前暂无可领取邮件"));
  EXPECT_THAT(text("offect_emial"), Not(HasSubstr("系统邮件")));
}

}  // namespace
}  // namespace yunxu
