// The rewards and services played as a player plays them, from the main screen, across restarts and days:
// the sign-in that starts each day over, the shop's tabs and quotas, mail sent by an operator, the battle
// pass with both tracks, the accumulated rewards, the achievements and the fate palace.
#include "support/client.h"

namespace yunxu {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr const char* tasks = "panel_pass/bg_main/task/task_list/Viewport/Content";
constexpr const char* levels = "panel_pass/bg_main/Scroll View/Viewport/Content";
constexpr const char* offers = "panel_store/store_item/Viewport/Content";
constexpr const char* mails = "offect_emial/offect/Scroll View/Viewport/Content";
constexpr const char* tiers = "Panel_Accumulatedrewards/bg/Scroll View/Viewport/Content";

/// The saved wallet's amount of a currency, by its place: 灵珠 0, 历练 1, 魔丸 2, 离线积分 3, 试炼积分 4,
/// 灵气 5.
int64_t saved_amount(TestDatabase& db, int place) {
  return parse<int64_t>(split(db.sql("SELECT value FROM mo_user"), ',').at(static_cast<std::size_t>(place)));
}

/// How often a text holds another.
int occurrences(std::string_view text, std::string_view part) {
  int found = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
    ++found;
  return found;
}

/// Opens a shop tab and the buy dialog of its offer at a place, and gives the dialog's quota text.
std::string open_offer(Client& game, const std::string& tab, int place) {
  game.send("open panel_store");
  // The dialog of the offer chosen last stays open with the shop.
  if (game.sees("panel_store/store_item_buy")) game.send("press 取消");
  game.send("press " + tab);
  game.send(fmt::format("tap {}/#{}", offers, place));
  return game.text("panel_store/store_item_buy/buy_text");
}

/// Buys the offer of the open dialog in a quantity, as typed, and gives the toasts of both.
Texts buy(Client& game, int quantity) {
  Texts toasts = game.send(fmt::format("set panel_store/store_item_buy/inputField {}", quantity)).toasts;
  const Texts bought = game.send("tap panel_store/store_item_buy/buy_btn").toasts;
  toasts.insert(toasts.end(), bought.begin(), bought.end());
  return toasts;
}

/// In the open accumulated rewards window, claims the first tier, whose prize box must name both amounts,
/// and checks that the tier is gone and that the second is not yet due.
void claim_first_tier(Client& game, const std::string& amount, const std::string& other_amount) {
  SCOPED_TRACE("the first accumulated tier, of " + amount + " and " + other_amount);
  game.send(fmt::format("tap {}/#0/bg/reward", tiers));
  EXPECT_THAT(game.text("Alert_Icon"), AllOf(HasSubstr(amount), HasSubstr(other_amount)));
  game.send("tap Alert_Icon/close_button");
  EXPECT_FALSE(game.sees(fmt::format("{}/#0/bg/reward", tiers)));
  EXPECT_THAT(game.send(fmt::format("tap {}/#1/bg/reward", tiers)).toasts, ElementsAre("未满足领取条件"));
}

/// Claims a daily task of the pass and closes the box that tells so; gives the toasts.
Texts claim_task(Client& game, int task) {
  const Answer answer = game.send(fmt::format("tap {}/#{}", tasks, task));
  game.send("confirm");
  return answer.toasts;
}

class RewardsPlay : public PlayTest {};

TEST_F(RewardsPlay, EachSignInStartsTheDaysCountersOverWhileTheGameRunsAndAfterARestart) {
  // Signed in today already, late in a day of play: the quota of fate coins half used, a daily dungeon
  // entered, stamina spent and the pass's tasks done, one of them claimed.
  enter_with(
      "UPDATE mo_user_hero SET hero_lv = 30;"
      "UPDATE mo_user SET value = '10000,0,1000,0,0,0,';"
      "UPDATE mo_user_signin SET now_time = '2030-01-01', number = 1, max_number = 1;"
      "UPDATE mo_user_needlist SET store_value = '命运金币 2', map_value = '历练副本 1',"
      " user_value = '40 100,0,0,0,0';"
      "UPDATE mo_user_pass SET day_state_value = '119|1|10|10|1|-1';",
      "2030-01-01 23:57:00");
  game.send("open signIn");
  EXPECT_THAT(game.send("press 签到").toasts, ElementsAre("今日已签到"));

  EXPECT_EQ(open_offer(game, "限购", 2), "购买数量:\n3/5");
  EXPECT_THAT(buy(game, 9), AllOf(Contains("超过最大购买数量"), Contains("命运金币X3 购买成功(限购物品) ")));
  EXPECT_EQ(game.text("panel_store/store_item_buy/buy_text"), "购买数量:\n0/5");
  EXPECT_THAT(buy(game, 1), ElementsAre("超过最大购买数量", "限购商品 命运金币 无购买次数 "));

  // A minute online finishes the online task; every task is claimed.
  game.send("wait 61");
  game.send("open panel_pass");
  for (int task = 0; task < 5; ++task) EXPECT_THAT(claim_task(game, task), IsEmpty()) << task;
  EXPECT_THAT(claim_task(game, 5), ElementsAre("任务已完成"));
  EXPECT_THAT(game.text(tasks), AllOf(HasSubstr("进度:120/120"), Not(HasSubstr("进度:0/"))));
  game.send("open Daily_copies");
  EXPECT_THAT(game.text("Daily_copies"), HasSubstr("历练副本(1/1)"));

  // Midnight passes while the game runs: nothing starts over until the player signs in.
  game.send("wait 120");
  game.send("open panel_pass");
  EXPECT_THAT(game.text(tasks), Not(HasSubstr("进度:0/")));
  game.send("open signIn");
  EXPECT_THAT(game.send("press 签到").toasts, ElementsAre("签到成功"));
  EXPECT_THAT(game.send("confirm").boxes.at(0).text,
              AllOf(HasSubstr("灵珠 * 200万"), HasSubstr("通行证已重置"), HasSubstr("每日副本已重置")));
  EXPECT_THAT(game.text("signIn/bg/info"), HasSubstr("累积签到天数 * 2 天"));
  EXPECT_EQ(open_offer(game, "限购", 2), "购买数量:\n5/5");
  game.send("open panel_pass");
  for (const std::string task : {"0/120", "0/1", "0/10", "0/10", "0/1", "0/1"})
    EXPECT_THAT(game.text(tasks), HasSubstr("进度:" + task));
  game.send("open Daily_copies");
  EXPECT_THAT(game.text("Daily_copies"), HasSubstr("历练副本(0/1)"));
  EXPECT_THAT(game.send("open signIn").toasts, IsEmpty());
  EXPECT_THAT(game.send("press 签到").toasts, ElementsAre("今日已签到"));
  let_save(game);
  EXPECT_EQ(db.sql("SELECT store_value, map_value, user_value FROM mo_user_needlist"), "\t\t100 100,0,0,0,0");
  EXPECT_EQ(db.sql("SELECT now_time, number, max_number FROM mo_user_signin"), "2030-01-02 00:00:00\t2\t2");
  game.quit();

  // The same day after a restart stays signed in; the next day opens again, and its cells are claimable.
  game.enter("2030-01-02 08:00:00");
  game.send("open signIn");
  EXPECT_THAT(game.send("press 签到").toasts, ElementsAre("今日已签到"));
  game.quit();
  game.enter("2030-01-03 08:00:00");
  game.send("open signIn");
  EXPECT_THAT(game.send("press 签到").toasts, ElementsAre("签到成功"));
  game.send("confirm");
  game.send("tap signIn/Scroll View/Viewport/Content/#2");
  EXPECT_THAT(game.send("confirm").toasts, ElementsAre("领取成功"));
  EXPECT_THAT(game.send("tap signIn/Scroll View/Viewport/Content/#2").toasts, ElementsAre("已领取奖励"));
  EXPECT_THAT(game.send("tap signIn/Scroll View/Viewport/Content/#3").toasts, ElementsAre("未满足领取条件"));
  // Three days signed in pay the first accumulated tier, the newcomer's pack, and not the second.
  game.send("press 累积签到奖励");
  EXPECT_EQ(game.text("Panel_Accumulatedrewards/bg/base_info"), "累积签到天数 3");
  claim_first_tier(game, "300", "100");
  let_save(game);
  EXPECT_EQ(db.sql("SELECT number FROM mo_user_signin"), "3");
  // Two glory points for each of the two sign-ins played, and the pack's hundred.
  EXPECT_EQ(db.sql("SELECT sum_recharge, accumulated_rewards FROM mo_user_rewards_state"), "104\t2,1");
}

TEST_F(RewardsPlay, EveryShopTabSellsForItsCurrencyUpToItsQuotaAndTheCountsStayAfterARestart) {
  // A long play's wallet, and the glory points of level 4, at which the glory tab opens.
  enter_with(
      "UPDATE mo_user SET value = '1000000,0,100000,5000,5000,0,';"
      "UPDATE mo_user_rewards_state SET sum_recharge = 300;");
  struct Case {
    std::string tab;
    int place;
    std::string name;
    int quota;  // 0 for none
    int wallet_place;
    int64_t price;
  };
  const std::vector<Case> cases{{"道具", 9, "灵谷种子", 0, 0, 1000},
                                {"限购", 4, "下品噬心魔种", 10, 2, 20},
                                {"离线", 2, "妖兽内丹", 0, 3, 50},
                                {"荣耀商店", 3, "绝世碎片", 20, 2, 50},
                                {"试炼商店", 2, "灵物碎片", 5, 4, 300}};
  for (const Case& offer : cases) {
    SCOPED_TRACE(offer.tab);
    let_save(game);
    const int64_t before = saved_amount(db, offer.wallet_place);
    const int held = saved_count(db, offer.name);
    const std::string quota = open_offer(game, offer.tab, offer.place);
    EXPECT_EQ(game.text("panel_store/store_item_buy/buy_item_Title"), offer.name);
    const int bought = offer.quota > 0 ? offer.quota : 12;
    if (offer.quota > 0) {
      EXPECT_EQ(quota, fmt::format("购买数量:\n{0}/{0}", offer.quota));
      EXPECT_THAT(buy(game, offer.quota + 1), Contains("超过最大购买数量"));
      EXPECT_THAT(buy(game, 1),
                  ElementsAre("超过最大购买数量", fmt::format("限购商品 {} 无购买次数 ", offer.name)));
    } else {
      EXPECT_EQ(quota, " ");
      EXPECT_THAT(buy(game, bought), ElementsAre(fmt::format("购买{} * {} 成功", offer.name, bought)));
    }
    let_save(game);
    // The hero earns 灵珠 as it fights, so only the other currencies are compared.
    if (offer.wallet_place != 0) {
      EXPECT_EQ(saved_amount(db, offer.wallet_place), before - bought * offer.price);
    }
    EXPECT_EQ(saved_count(db, offer.name), held + bought);
  }
  game.quit();

  // The next start of the game, the same day, keeps the counts: the quotas stay used up.
  game.enter("2030-01-01 18:00:00");
  for (const Case& offer : cases) {
    if (offer.quota > 0) {
      EXPECT_EQ(open_offer(game, offer.tab, offer.place), fmt::format("购买数量:\n0/{}", offer.quota))
          << offer.tab;
    }
  }
  game.send("press 取消");
  EXPECT_FALSE(game.sees("panel_store/store_item_buy"));
}

TEST_F(RewardsPlay, MailAsAnOperatorSendsItPaysEveryAttachmentOnceAndUnlocksThePassesUpgradedTrack) {
  // A day's tasks done, with the pass's experience one task short of the next level.
  enter_with("UPDATE mo_user_pass SET pass_exp = 9, day_state_value = '120|1|10|10|1|1';");
  const std::string hero = game.text("monitor_info/base_info/role_name");
  // The operator's statements, as typed at the server.
  const std::string to_hero = fmt::format(
      " FROM mo_user_hero WHERE hero_name = '{}' AND uid IN (SELECT uid FROM mo_user_tap WHERE par = 1 UNION "
      "SELECT uid FROM mo_user_iphone WHERE par = 1);",
      hero);
  db.sql(
      "INSERT INTO server_mail (mail_time, mail_par, uid, user_value, `dec`, moeny)"
      " VALUES ('2030-01-01 12:00:00', -1, '-1', '1 魔丸 200,1 历练 50,2 命运金币 5', "
      "'新春快乐，众道友共贺佳节。', 0);"
      "INSERT INTO server_mail (mail_time, mail_par, uid, user_value, `dec`, moeny)"
      " SELECT '2030-01-01 12:00:00', 1, uid,"
      " '1 灵珠 5000,1 离线积分 30,1 试炼积分 40,1 灵气 60,2 宠物口粮 3,3 1 1,4 符修 1,5 月卡 1,6 至尊卡 1',"
      " '<b>感谢</b>道友支持，<color=red>月卡</color>已送达。', 300" +
      to_hero +
      "INSERT INTO server_mail (mail_time, mail_par, uid, user_value, `dec`, moeny)"
      " SELECT '2030-01-01 12:00:00', 1, uid, '', '两封同一秒的信，这封没有附件。', 0" +
      to_hero);
  game.send("open offect_emial");
  EXPECT_EQ(
      game.text(mails),
      "系统邮件\n" + db.sql("SELECT mail_time FROM server_mail ORDER BY id LIMIT 1") +
          "\n系统邮件\n2030-01-01 12:00:00\n玩家邮件\n2030-01-01 12:00:00\n玩家邮件\n2030-01-01 12:00:00");
  // The text stands as the operator wrote it, but for its colour tags.
  game.send(fmt::format("tap {}/#2", mails));
  EXPECT_THAT(game.text("offect_emial/offect/show_offect"), HasSubstr("<b>感谢</b>道友支持，月卡已送达。"));
  // A received personal mail leaves the list, and the next one takes its place.
  for (const int place : {0, 1, 2, 2}) {
    game.send(fmt::format("tap {}/#{}", mails, place));
    EXPECT_THAT(game.send("tap offect_emial/offect/show_offect/receive").toasts, ElementsAre("领取成功"));
  }
  EXPECT_EQ(game.text(mails), "系统邮件\n" + db.sql("SELECT mail_time FROM server_mail ORDER BY id LIMIT 1") +
                                  "\n已领取\n系统邮件\n2030-01-01 12:00:00\n已领取");
  game.send(fmt::format("tap {}/#1", mails));
  EXPECT_THAT(game.send("tap offect_emial/offect/show_offect/receive").toasts, ElementsAre("当前邮件已领取"));
  let_save(game);
  EXPECT_EQ(db.sql("SELECT COUNT(*) FROM server_mail"), "2");
  EXPECT_EQ(db.sql("SELECT `dec`, moeny FROM history_server_mail ORDER BY id"),
            "<b>感谢</b>道友支持，<color=red>月卡</color>已送达。\t300\n两封同一秒的信，这封没有附件。\t0");
  EXPECT_EQ(db.sql("SELECT Real_recharge, sum_recharge FROM mo_user_rewards_state"), "300\t300");
  EXPECT_THAT(db.sql("SELECT hero_value FROM mo_user_hero"), HasSubstr(",符修"));
  EXPECT_EQ(saved_count(db, "宠物口粮"), 3 + 5);
  EXPECT_EQ(saved_amount(db, 3), 30);
  EXPECT_EQ(saved_amount(db, 4), 40);
  game.quit();

  // After a restart: the system mails are marked received, the cards run, and the upgraded track is owned.
  game.enter("2030-01-01 13:00:00");
  game.send("open offect_emial");
  game.send(fmt::format("tap {}/#1", mails));
  EXPECT_THAT(game.send("tap offect_emial/offect/show_offect/receive").toasts, ElementsAre("当前邮件已领取"));
  game.send("open panel_pass");
  EXPECT_THAT(game.send(fmt::format("tap {}/#1/info_value/#0", levels)).toasts, ElementsAre("等级不足"));
  for (int task = 0; task < 6; ++task) EXPECT_THAT(claim_task(game, task), IsEmpty()) << task;
  EXPECT_THAT(game.text("panel_pass/bg_main/pass_lvExp"), HasSubstr("通行证等级：1"));
  EXPECT_EQ(game.text("panel_pass/bg_main/task/info"), "累计完成任务：12")
      << "the upgraded track counts twice";
  for (const std::string cell :
       {"#0/info_value/#0", "#0/upinfo_value/#0", "#1/info_value/#0", "#1/upinfo_value/#0"})
    EXPECT_THAT(game.send(fmt::format("tap {}/{}", levels, cell)).toasts, ElementsAre("领取成功")) << cell;
  EXPECT_THAT(game.send(fmt::format("tap {}/#1/upinfo_value/#0", levels)).toasts, IsEmpty())
      << "a claimed cell no longer answers";
  // The accumulated pass rewards: the first tier needs ten claimed tasks.
  game.send("tap panel_pass/bg_main/task/info");
  EXPECT_EQ(game.text("Panel_Accumulatedrewards/bg/base_info"), "累积通行证次数 12");
  claim_first_tier(game, "200", "50");
  let_save(game);
  // One flag per level of the season, 0 to 29, on each track: the upgraded one came first, by mail.
  std::string unclaimed;
  for (int level = 2; level < 30; ++level) unclaimed += "0,";
  EXPECT_EQ(db.sql("SELECT pass_lv, pass_exp, Max_task_number, user_value FROM mo_user_pass"),
            fmt::format("1\t5\t12\t1,1,1,{0}|0,1,1,{0}", unclaimed));
  EXPECT_EQ(db.sql("SELECT sum_recharge, accumulated_rewards FROM mo_user_rewards_state"), "350\t1,1");
  game.quit();

  // With both cards, the next sign-in pays their part too.
  game.enter("2030-01-02 09:00:00");
  game.send("open signIn");
  game.send("press 签到");
  EXPECT_THAT(game.send("confirm").boxes.at(0).text, AllOf(HasSubstr("月卡奖励"), HasSubstr("至尊卡奖励")));
  game.send("open panel_pass");
  EXPECT_THAT(game.send(fmt::format("tap {}/#0/upinfo_value/#0", levels)).toasts, IsEmpty());
  let_save(game);
  EXPECT_EQ(db.sql("SELECT sum_recharge FROM mo_user_rewards_state"), "354");
}

TEST_F(RewardsPlay, AnIssueIsDrawnEmptyAndEachPrizeShowsOnAnotherPlayersBanner) {
  enter_with("UPDATE mo_user_value SET material_value = '命运金币 60';");
  Client other{db};
  other.enter();
  game.send("open panel_fatePalace");
  // Issue 1 holds 57 prizes in all: five draws of ten, then single ones.
  for (int ten = 0; ten < 5; ++ten) {
    game.send("tap panel_fatePalace/Ten_consecutive_draws");
    game.send("tap Alert_Icon/close_button");
  }
  EXPECT_THAT(game.send("tap panel_fatePalace/Ten_consecutive_draws").toasts, ElementsAre("该期数奖励不足"));
  for (int single = 0; single < 7; ++single) {
    game.send("tap panel_fatePalace/Single_draw");
    game.send("tap Alert_Icon/close_button");
  }
  EXPECT_THAT(game.send("tap panel_fatePalace/Single_draw").toasts, ElementsAre("该期数奖励不足"));
  const std::string prizes = game.text("panel_fatePalace/fale_items");
  EXPECT_EQ(occurrences(prizes, "\n10/10"), 5) << prizes;
  EXPECT_EQ(occurrences(prizes, "\n1/1"), 2) << prizes;
  EXPECT_EQ(occurrences(prizes, "\n5/5"), 1) << prizes;
  game.send("tap panel_fatePalace/Lottery_attribute");
  EXPECT_THAT(game.text("panel_fatePalace/LotteryAttribute"), HasSubstr("当前已开启:57次"));
  game.send("tap panel_fatePalace/LotteryAttribute/CloseAttribute");
  let_save(game);
  EXPECT_EQ(saved_count(db, "命运金币"), 60 - 57 + 3 * 10) << "the coins drawn back count too";
  EXPECT_THAT(db.sql("SELECT hero_value FROM mo_user_hero WHERE hero_value LIKE '%符修%'"),
              HasSubstr("符修"));

  // Issue 2 is drawn on its own count.
  game.send("tap panel_fatePalace/designatedTime_items/Viewport/Content/#1");
  game.send("tap panel_fatePalace/Single_draw");
  game.send("tap Alert_Icon/close_button");
  EXPECT_THAT(game.text("panel_fatePalace/fale_items"), HasSubstr("1/"));
  game.quit();

  // Every prize of the shipped issues is rare, so the other player's banner tells of them.
  const std::string hero =
      split(db.sql("SELECT prizedraw_value FROM user_message_window LIMIT 1"), ' ').at(1);
  other.send("wait 30");
  other.send("tap BayWindow/Button");
  EXPECT_THAT(other.text("BayWindow"), HasSubstr("恭喜玩家 " + hero + " 获得"));
  other.quit();
}

TEST_F(RewardsPlay, AchievementStagesAreClaimedOnceByWhatAPlayEarnedAndStayClaimed) {
  enter_with("UPDATE mo_user_achieve SET achieve_exp = '击杀怪物 100|在线时间 59';");
  // The growth group's rows follow its button in table order: level, online time, monsters killed.
  const std::string online = "panel_achievement/achievementList/Viewport/Content/#2";
  const std::string kills = "panel_achievement/achievementList/Viewport/Content/#3";
  const std::string claim = "panel_achievement/show_offect/btn_list/btn_item";
  game.send("open panel_achievement");
  game.send("press 成长成就");
  EXPECT_EQ(game.text(online + "/info"), "闭关初试 (0/60)") << "no stage is claimed yet";
  game.send("tap " + kills);
  EXPECT_THAT(game.text("panel_achievement/show_offect"), HasSubstr("Lv1.成就阶段 0/100"))
      << "a counter with no stage claimed reads 0";
  const Texts gained = game.send("tap " + claim).toasts;
  ASSERT_THAT(gained, ElementsAre(StartsWith("获得 ")));
  EXPECT_THAT(game.text(kills + "/info"), StartsWith("斩千妖 ("));
  game.send("tap " + online);
  EXPECT_THAT(game.send("tap " + claim).toasts, ElementsAre("未达到领取条件"));
  game.send("tap panel_achievement/show_offect/btn_list/close_card");
  // A minute of play reaches the first stage of the online time.
  game.send("wait 61");
  game.send("open panel_achievement");
  game.send("tap " + online);
  EXPECT_THAT(game.send("tap " + claim).toasts, ElementsAre("领取 命运金币X1 成功"));
  game.send("tap " + online);
  EXPECT_THAT(game.text("panel_achievement/show_offect"), HasSubstr("(已领取)获得 命运金币X1"));
  let_save(game);
  game.quit();

  game.enter("2030-01-01 12:30:00");
  game.send("open panel_achievement");
  game.send("press 成长成就");
  game.send("tap " + kills);
  EXPECT_THAT(game.text("panel_achievement/show_offect"), HasSubstr("(已领取)" + gained.at(0)));
  EXPECT_THAT(game.send("tap " + claim).toasts, ElementsAre("未达到领取条件"));
  EXPECT_EQ(saved_count(db, "命运金币"), 1);
}

}  // namespace
}  // namespace yunxu
