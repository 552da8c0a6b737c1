// What a restart keeps of one action. Each row starts from a character set up by SQL, does one action of
// the pets, the farm, the rewards or the bag that changes the player's records, and puts the game away at
// once, so that no later action can queue the same row by the way. The saved row is read, and a new start
// of the game must show what the action did: nothing paid twice, nothing lost.
#include "support/client.h"

namespace yunxu {
namespace {

using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Matcher;
using testing::Not;
using testing::StartsWith;

/// A level-1 灵狐 hatched an hour before the play, in a state: "0" at home, "1" guarding, "2" away.
std::string fox(const std::string& state) {
  // The third of the lists that share the pet's sixth field. It has the same form as the two
  // before it: a space follows each number, the last one too, and a bar or comma ends the list.
  const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
  // Commas part the fields, and the state comes after the last one. BringingAPetHome rests on
  // that: it starts from fox("2"), whose record ends in ",2", and the saved record must end in
  // ",0".
  return "灵狐,2030-01-01 11:00:00,1,1,0,239 0 0 0 0 0 13 0 0 0 0 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 |"
         "13 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 |" +
         zeros + "," + state;
}

// Replaces the whole list of materials, so what the character had before is gone. There is no
// WHERE, so it changes every row of the table. The list goes between the quotes as it stands and
// must hold no single quote.
std::string materials(const std::string& list) {
  // An entry is a name, a space and a count, as in "宠物口粮 2". The closing semicolon lets a row join
  // statements with a plus, as Feeding does with pets(...) + materials(...).
  return "UPDATE mo_user_value SET material_value = '" + list + "';";
}
// Sets the whole pet record. In ReceivingAPet the value is "&灵狐,2030-01-01 11:00:00", a name and a
// time behind an ampersand. Once the pet is received the record must start with "灵狐," and hold no
// ampersand.
std::string pets(const std::string& value) { return "UPDATE mo_user_pet SET user_value = '" + value + "';"; }
/// Two pieces of the first map's loot in the bag.
const std::string loot =
    "UPDATE mo_user_value SET bag_value = '凡铁护腕 0 1 7 60 0;凡铁发冠 0 4 3,9,12,24 6,50,4,5 0;';";

// Without a WHERE this gives one character's list only while the table holds one character. Rows
// start from a count that the action changes: Feeding goes from 宠物口粮 2 to 1, and the mail adds
// five to one and must leave 6.
const std::string saved_materials = "SELECT material_value FROM mo_user_value";
// Rows add "/#0" and the like to reach one tile. Equipment, 消耗品 and 材料 share these tiles, so the
// tab pressed before the tap decides what "#0" is, and `look` must press that tab again after the
// restart.
const std::string bag_tiles = "panel_bag/bg_main/show_bag/Scroll View/Viewport/Content";
// Shows places taken and places there are. With the two pieces of `loot`, wearing or selling one
// leaves "1/120" and selling all leaves "0/120". Taking a piece off beside one already in the bag
// gives "2/120".
const std::string bag_count = "panel_bag/bg_main/show_bag/function_list/page_info";
// The text below this path has a line for each plot. An empty one reads 可播种, so buying a second
// plot must show that word twice, and a sown one shows a time that starts with "00:".
const std::string plots = "show_plant/Scroll View";
// ClaimingAPassTask taps "#1" here, and the second field of the saved state goes from 1 to -1:
// "120|1|10|10|1|1" becomes "120|-1|10|10|1|1". The other fields must stay as they were.
const std::string pass_tasks = "panel_pass/bg_main/task/task_list/Viewport/Content";
// A reward lies two steps below: the level, then its place in info_value. Tapping a claimed one
// again shows no toast, so ClaimingAPassLevel expects an empty text after the restart.
const std::string pass_levels = "panel_pass/bg_main/Scroll View/Viewport/Content";
// This list is in a window of its own, opened by a tap on the pass panel's task info, so both
// `act` and `look` go through that panel first. The row sets the task count to 100, just what tier
// "#3" asks for.
const std::string tiers = "Panel_Accumulatedrewards/bg/Scroll View/Viewport/Content";
// The places in this list are those under the 成长成就 tab, so that tab has to be pressed before "#3"
// is tapped, in `act` and again in `look`.
const std::string achievements = "panel_achievement/achievementList/Viewport/Content";
// Tapped once in `act` and once more after the restart. The second tap must be refused with
// 未达到领取条件; that refusal is the row's one check, as it has neither a toast nor a query.
const std::string achievement_claim = "panel_achievement/show_offect/btn_list/btn_item";
// The receive button acts on the mail that is open, so a mail is tapped here first. The second try
// after the restart must say 当前邮件已领取.
const std::string mails = "offect_emial/offect/Scroll View/Viewport/Content";

// One case of the table: what to set up, what to do, and up to three checks, on the toasts, the
// saved row and the view after a restart. Designated initializers must follow the order of the
// fields here, and a field left out keeps its default, which for `says`, `query` and `path` means
// empty.
struct Kept {
  // Becomes the last part of the test's name, so it must be unique among the rows and made of
  // letters, digits and underscores, as GoogleTest demands.
  const char* name;
  /// The character before the action, on top of a small world of level 1 with one empty plot.
  std::string rows;
  /// The views that lead to the action, and the action itself.
  Texts act;
  /// A toast that tells that the action was done; none for an action that shows none.
  std::string says;
  /// A saved row once the game is put away, and what it holds.
  std::string query;
  // Looked at only when `query` is set. A plain string asks for the exact text, so "" in TakingOff
  // means that the column must have become empty; the default accepts any text.
  Matcher<const std::string&> saved = _;
  /// After the restart: the views to open, and the text below a path there; without a path, the toasts of
  /// the last command, one a line.
  Texts look;
  // When set, the text is read after the last command of `look`, and the toasts of those commands
  // are not compared.
  std::string path;
  // A plain string must match in full, as "0/121" does after a bag place is bought on top of 120.
  // The default accepts any text, as in Locking, where the saved bag value carries the check.
  Matcher<const std::string&> shows = _;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of Kept. Without
// it a failure would print the raw bytes of the struct, pointers included, instead of the row's
// name.
void PrintTo(const Kept& row, std::ostream* out) { *out << row.name; }

// The path strings above are joined into these rows while the program starts, so they must be
// defined before this table. Starting values are picked so that the result differs from them:
// BuyingAPlot starts with 1500 in the last field of mo_user's value and must end with 1000, a
// price of 500.
const Kept rows[] = {
    // The pets.
    {.name = "ReceivingAPet",
     .rows = pets("&灵狐,2030-01-01 11:00:00"),
     .act = {"open hatching_progress", "tap hatching_progress/btn_list/#1",
             "tap hatching_progress/Pet_list/Viewport/items/#0",
             "tap hatching_progress/Pet_info/pet_receive"},
     .query = "SELECT user_value FROM mo_user_pet",
     .saved = AllOf(StartsWith("灵狐,"), Not(HasSubstr("&"))),
     .look = {"open hatching_progress", "tap hatching_progress/btn_list/#0"},
     .path = "hatching_progress/Pet_list",
     .shows = HasSubstr("灵狐lv:1\n数量：1/6")},
    {.name = "Feeding",
     .rows = pets(fox("0")) + materials("宠物口粮 2"),
     .act = {"open hatching_progress", "press 喂养"},
     .says = "喂养成功,宠物 灵狐等级lv：2经验：0/20",
     .query = saved_materials,
     .saved = HasSubstr("宠物口粮 1"),
     .look = {"open hatching_progress"},
     .path = "hatching_progress/Pet_list",
     .shows = HasSubstr("灵狐lv:2")},
    {.name = "Guarding",
     .rows = pets(fox("0")),
     .act = {"open hatching_progress", "press 守护"},
     .says = "当前宠物已开始守护",
     .look = {"open show_plant"},
     .path = "show_plant/pet_guard",
     .shows = HasSubstr("灵狐lv:1")},
    {.name = "ReleasingAPet",
     .rows = pets(fox("1")),
     .act = {"open hatching_progress", "press 丢弃"},
     .says = "宠物灵狐已丢弃",
     .look = {"open hatching_progress"},
     .path = "hatching_progress/Pet_list",
     .shows = AllOf(HasSubstr("数量：0/6"), Not(HasSubstr("灵狐")))},
    {.name = "SendingAPetAway",
     .rows = pets(fox("0")),
     .act = {"open hatching_progress", "press 探险"},
     .says = "当前宠物已开始探险",
     .query = "SELECT user_value FROM mo_user_pet_explore",
     .saved = StartsWith("灵狐 2030-01-01 11:00:00|"),
     .look = {"open Pet_explore"},
     .path = "Pet_explore/explore",
     .shows = HasSubstr("灵狐lv:1")},
    {.name = "BringingAPetHome",
     .rows = pets(fox("2")) + "UPDATE mo_user_pet_explore SET user_value ="
                              " '灵狐 2030-01-01 11:00:00|2030-01-01 10:00:00,2030-01-01 10:00:00,';",
     .act = {"open Pet_explore", "press 收获"},
     .query = "SELECT user_value FROM mo_user_pet",
     .saved = EndsWith(",0"),
     .look = {"open Pet_explore"},
     .path = "Pet_explore/explore",
     .shows = HasSubstr("空位")},
    // The farm.
    {.name = "Sowing",
     .rows = materials("灵谷种子 2"),
     .act = {"open show_plant", "set show_plant/plant_Dropdown 灵谷种子",
             "tap show_plant/Scroll View/Viewport/Content/#0"},
     .says = "播种成功",
     .query = saved_materials,
     .saved = HasSubstr("灵谷种子 1"),
     .look = {"open show_plant"},
     .path = plots,
     .shows = AllOf(Not(HasSubstr("可播种")), StartsWith("00:"))},
    {.name = "BuyingAPlot",
     .act = {"open show_plant", "press 扩容", "confirm"},
     .query = "SELECT value FROM mo_user",
     .saved = EndsWith(",1000,"),
     .look = {"open show_plant"},
     .path = plots,
     .shows = "可播种\n可播种"},
    // The rewards.
    {.name = "SigningIn",
     .rows = "UPDATE mo_user_signin SET now_time = '2029-12-31', number = 1, max_number = 1;",
     .act = {"open signIn", "press 签到", "confirm"},
     .says = "签到成功",
     .look = {"open signIn", "press 签到"},
     .shows = "今日已签到"},
    {.name = "ClaimingASignInDay",
     .rows = "UPDATE mo_user_signin SET now_time = '2030-01-01', number = 3, max_number = 3;",
     .act = {"open signIn", "tap signIn/Scroll View/Viewport/Content/#2", "confirm"},
     .says = "领取成功",
     .look = {"open signIn", "tap signIn/Scroll View/Viewport/Content/#2"},
     .shows = "已领取奖励"},
    {.name = "ClaimingAPassTask",
     .rows = "UPDATE mo_user_pass SET day_state_value = '120|1|10|10|1|1';",
     .act = {"open panel_pass", "tap " + pass_tasks + "/#1", "confirm"},
     .query = "SELECT day_state_value FROM mo_user_pass",
     .saved = "120|-1|10|10|1|1",
     .look = {"open panel_pass", "tap " + pass_tasks + "/#1"},
     .shows = "任务已完成"},
    {.name = "ClaimingAPassLevel",
     .rows = "UPDATE mo_user_pass SET pass_lv = 1;",
     .act = {"open panel_pass", "tap " + pass_levels + "/#0/info_value/#0"},
     .says = "领取成功",
     .query = "SELECT user_value FROM mo_user_pass",
     .saved = StartsWith("0,1,"),
     .look = {"open panel_pass", "tap " + pass_levels + "/#0/info_value/#0"},
     .shows = ""},
    // A tier of items only, so that no glory points save the same row.
    {.name = "ClaimingAnAccumulatedTier",
     .rows = "UPDATE mo_user_pass SET Max_task_number = 100;",
     .act = {"open panel_pass", "tap panel_pass/bg_main/task/info", "tap " + tiers + "/#3/bg/reward",
             "tap Alert_Icon/close_button"},
     .query = saved_materials,
     .saved = HasSubstr("白泽蛋 1"),
     .look = {"open panel_pass", "tap panel_pass/bg_main/task/info"},
     .path = tiers,
     .shows = HasSubstr("累积需求 100次\n1\n已领取")},
    {.name = "ClaimingAnAchievement",
     .rows = "UPDATE mo_user_achieve SET achieve_exp = '击杀怪物 100';",
     .act = {"open panel_achievement", "press 成长成就", "tap " + achievements + "/#3",
             "tap " + achievement_claim},
     .look = {"open panel_achievement", "press 成长成就", "tap " + achievements + "/#3",
              "tap " + achievement_claim},
     .shows = "未达到领取条件"},
    {.name = "BuyingInTheShop",
     .act = {"open panel_store", "press 限购", "tap panel_store/store_item/Viewport/Content/#4",
             "set panel_store/store_item_buy/inputField 1", "tap panel_store/store_item_buy/buy_btn"},
     .query = saved_materials,
     .saved = HasSubstr("下品噬心魔种 1"),
     .look = {"open panel_store", "press 限购", "tap panel_store/store_item/Viewport/Content/#4"},
     .path = "panel_store/store_item_buy/buy_text",
     .shows = "购买数量:\n9/10"},
    {.name = "BuyingInTheGloryShop",
     .rows = "UPDATE mo_user_rewards_state SET sum_recharge = 300;",
     .act = {"open panel_store", "press 荣耀商店", "tap panel_store/store_item/Viewport/Content/#3",
             "set panel_store/store_item_buy/inputField 1", "tap panel_store/store_item_buy/buy_btn"},
     .query = saved_materials,
     .saved = HasSubstr("绝世碎片 1"),
     .look = {"open panel_store", "press 荣耀商店", "tap panel_store/store_item/Viewport/Content/#3"},
     .path = "panel_store/store_item_buy/buy_text",
     .shows = "购买数量:\n19/20"},
    {.name = "BuyingInTheTrialShop",
     .rows = "UPDATE mo_user SET value = '10000,0,1000,0,1000,1500,';",
     .act = {"open panel_store", "press 试炼商店", "tap panel_store/store_item/Viewport/Content/#2",
             "set panel_store/store_item_buy/inputField 1", "tap panel_store/store_item_buy/buy_btn"},
     .query = saved_materials,
     .saved = HasSubstr("灵物碎片 1"),
     .look = {"open panel_store", "press 试炼商店", "tap panel_store/store_item/Viewport/Content/#2"},
     .path = "panel_store/store_item_buy/buy_text",
     .shows = "购买数量:\n4/5"},
    {.name = "DrawingAFate",
     .rows = materials("命运金币 10"),
     .act = {"open panel_fatePalace", "tap panel_fatePalace/Single_draw", "tap Alert_Icon/close_button"},
     .look = {"open panel_fatePalace", "tap panel_fatePalace/Lottery_attribute"},
     .path = "panel_fatePalace/LotteryAttribute",
     .shows = HasSubstr("当前已开启:1次")},
    // The welcome mail that every new character finds, with five 宠物口粮 among its gifts.
    {.name = "ReceivingAMail",
     .rows = materials("宠物口粮 1"),
     .act = {"open offect_emial", "tap " + mails + "/#0", "tap offect_emial/offect/show_offect/receive"},
     .says = "领取成功",
     .query = saved_materials,
     .saved = HasSubstr("宠物口粮 6"),
     .look = {"open offect_emial", "tap " + mails + "/#0", "tap offect_emial/offect/show_offect/receive"},
     .shows = "当前邮件已领取"},
    // The bag and the warehouse.
    {.name = "Wearing",
     .rows = loot,
     .act = {"open panel_bag", "tap " + bag_tiles + "/#0", "press 穿戴"},
     .query = "SELECT equip_value FROM mo_user_value",
     .saved = StartsWith("凡铁"),
     .look = {"open panel_bag"},
     .path = bag_count,
     .shows = "1/120"},
    {.name = "TakingOff",
     .rows = "UPDATE mo_user_value SET bag_value = '凡铁发冠 0 4 3,9,12,24 6,50,4,5 0;',"
             " equip_value = '凡铁发冠 0 3 5,11,12 8,5,3 0;';",
     .act = {"open panel_bag", "tap " + bag_tiles + "/#0", "press 卸下"},
     .query = "SELECT equip_value FROM mo_user_value",
     .saved = "",
     .look = {"open panel_bag"},
     .path = bag_count,
     .shows = "2/120"},
    {.name = "Locking",
     .rows = loot,
     .act = {"open panel_bag", "tap " + bag_tiles + "/#0", "press 锁定"},
     .query = "SELECT bag_value FROM mo_user_value",
     .saved = testing::ContainsRegex(" 1;"),
     .look = {"open panel_bag", "texts " + bag_tiles + "/#0/icon/lock"}},
    {.name = "Selling",
     .rows = loot,
     .act = {"open panel_bag", "tap " + bag_tiles + "/#0", "press 出售"},
     .says = "出售成功",
     .look = {"open panel_bag"},
     .path = bag_count,
     .shows = "1/120"},
    {.name = "SellingAtOneStroke",
     .rows = loot,
     .act = {"open panel_bag", "press 一键出售", "confirm"},
     .look = {"open panel_bag"},
     .path = bag_count,
     .shows = "0/120"},
    {.name = "Storing",
     .rows = loot,
     .act = {"open panel_warehouse", "tap panel_warehouse/Equipment/Viewport/Content/#0", "press 存入"},
     .query = "SELECT house_value FROM mo_user_value",
     .saved = StartsWith("凡铁"),
     .look = {"open panel_warehouse"},
     .path = "panel_warehouse/Warehouse/Warehouse_quantity",
     .shows = "1/60"},
    {.name = "TakingOutOfTheWarehouse",
     .rows = "UPDATE mo_user_value SET house_value = '凡铁护腕 0 1 7 60 0;';",
     .act = {"open panel_warehouse", "tap panel_warehouse/Warehouse/Viewport/Content/#0", "press 取出"},
     .query = "SELECT house_value FROM mo_user_value",
     .saved = "",
     .look = {"open panel_warehouse"},
     .path = "panel_warehouse/Equipment/Equipment_quantity",
     .shows = "1/120"},
    {.name = "BuyingABagPlace",
     .act = {"open panel_warehouse", "tap panel_warehouse/Equipment/Equipment_title", "confirm"},
     .says = "扩容成功",
     .look = {"open panel_warehouse"},
     .path = "panel_warehouse/Equipment/Equipment_quantity",
     .shows = "0/121"},
    {.name = "BuyingAWarehousePlace",
     .act = {"open panel_warehouse", "tap panel_warehouse/Warehouse/Warehouse_title", "confirm"},
     .says = "扩容成功",
     .look = {"open panel_warehouse"},
     .path = "panel_warehouse/Warehouse/Warehouse_quantity",
     .shows = "0/61"},
    {.name = "TakingAPill",
     .rows =
         "UPDATE mo_user_seed SET user_value = '培元丹,2030-01-01 11:00:00,8&培元丹,2030-01-01 11:00:00,9';",
     .act = {"open panel_bag", "press 消耗品", "tap " + bag_tiles + "/#0", "press 使用"},
     .says = "使用成功",
     .query = "SELECT user_use_value FROM mo_user_seed",
     .saved = "培元丹,1|8",
     .look = {"open panel_bag", "press 消耗品", "tap " + bag_tiles + "/#0"},
     .path = "panel_equip/bg_main/Show_Material/base_info",
     .shows = HasSubstr("剩余次数 1/10")},
    {.name = "ThrowingAPillAway",
     .rows = "UPDATE mo_user_seed SET user_value = '培元丹,2030-01-01 11:00:00,8';",
     .act = {"open panel_bag", "press 消耗品", "tap " + bag_tiles + "/#0", "press 丢弃"},
     .says = "丢弃成功",
     .query = "SELECT user_value FROM mo_user_seed",
     .saved = "",
     .look = {"open panel_bag", "press 消耗品"},
     .path = bag_count,
     .shows = StartsWith("0/")},
    {.name = "ThrowingABookAway",
     .rows = materials("逍遥游 2"),
     .act = {"open panel_bag", "press 材料", "tap " + bag_tiles + "/#0", "press 丢弃"},
     .says = "丢弃成功",
     .query = saved_materials,
     .saved = Not(HasSubstr("逍遥游")),
     .look = {"open panel_bag", "press 材料"},
     .path = bag_count,
     .shows = StartsWith("0/")},
};

// PlayTest brings the database and the game, and the parameter is one row of the table. GoogleTest
// builds a new fixture object for each row, so no member carries anything from one action to the
// next.
class Restarts : public PlayTest, public testing::WithParamInterface<Kept> {};

// The order carries the meaning: act, put the game away, read the saved row, then start again and
// look. Were the row read after the second start, that start could have written it anew and hidden
// a loss.
TEST_P(Restarts, KeepWhatOneActionChanged) {
  const Kept& row = GetParam();
  // The row's own statements come last, so they can override this common world:
  // BuyingInTheTrialShop sets mo_user's value again to have 1000 in the fifth field. The
  // character's rows must be there already, since on empty tables the updates would change nothing
  // and the INSERT ... SELECT would add nothing.
  enter_with(
      "UPDATE mo_user SET value = '10000,0,1000,0,0,1500,';"
      "INSERT INTO mo_user_world (uid, World_Lv, user_value) SELECT uid, 1, '2030-01-01 11:00:00&0' FROM "
      "mo_user;"
      "UPDATE mo_user_plant SET user_value = '0|2030-01-01 11:00:00';" +
      row.rows);
  // Gathered over all commands of `act`, because the telling toast need not come from the last
  // one: SigningIn presses 签到 and then still sends "confirm".
  Texts toasts;
  for (const std::string& command : row.act) {
    const Texts shown = game.send(command).toasts;
    toasts.insert(toasts.end(), shown.begin(), shown.end());
  }
  // An empty `says` must skip the check. HasSubstr("") matches any toast, but Contains still wants
  // at least one, so an action that shows none would fail.
  if (!row.says.empty()) {
    // One fitting toast is enough, and others may stand beside it. The check does not end the
    // test, so the saved row and the restart are still examined when it fails.
    EXPECT_THAT(toasts, Contains(HasSubstr(row.says)));
  }
  // Comes before the query and the second start: the action has to reach the database through this
  // quit, with no later play to save it.
  game.quit();
  // Rows without a query, such as Guarding and Selling, are judged by what the game shows after
  // the restart.
  if (!row.query.empty()) {
    EXPECT_THAT(db.sql(row.query), row.saved) << row.query;
  }

  // The same hour, so that no day starts over and no offline income comes in between.
  game.enter("2030-01-01 12:00:30");
  // Overwritten by each command, unlike `toasts` above, so that only the answer to the last one
  // counts. In ClaimingASignInDay that is the second tap on the day, which must say 已领取奖励.
  Texts last;
  for (const std::string& command : row.look) last = game.send(command).toasts;
  // With no path and no toast the joined text is empty, which is just what ClaimingAPassLevel
  // expects.
  const std::string shown = row.path.empty() ? join(last, "\n") : game.text(row.path);
  EXPECT_THAT(shown, row.shows);
}

// Naming the tests after their rows lets a filter pick one, as in
// EachAction/Restarts.KeepWhatOneActionChanged/Feeding; by default they would carry numbers that
// shift when a row is put in between. A new row in the table is run without any change here.
INSTANTIATE_TEST_SUITE_P(EachAction, Restarts, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Kept>& info) { return info.param.name; });

}  // namespace
}  // namespace yunxu
