// The texts of the equipment card, from hand-made items.
#include "frame/widgets/equip_card_text.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::HasSubstr;
using testing::Not;

// Builds equipment by hand and compares the card's finished strings, colour tags included, with
// literal text. item packs name, level and quality into User_value, the space-separated text that
// the tests overwrite when they need other affixes, and main_slots uses it to fill a worn set. The
// worn pieces are passed to full_set_lines and set_text as arguments, so no window has to be
// opened. Level, quality, equip_lv and need_lv are separate inputs, and the expected numbers show
// which of them feeds which line.
ItemPtr item(const std::string& kind, int level, int quality, int equip_lv = 10) {
  auto made = std::make_shared<Bag_Base_VO>();
  made->Name = kind + "样品";
  made->StdMode = kind;
  made->equip_lv = equip_lv;
  made->need_lv = 10;
  made->User_value = fmt::format("{} {} {} 1 1 0", made->Name, level, quality);
  return made;
}

/// The ten main slots, each at that level and quality.
Items main_slots(int level, int quality, int equip_lv) {
  // Takes the kinds whose enum value is below 10 and names each piece after its kind, so the list
  // holds one piece per main slot, in the order enum_values gives.
  Items worn;
  for (const EquipTypeList kind : enum_values<EquipTypeList>()) {
    if (to_int(kind) < 10) worn.push_back(item(enum_name(kind), level, quality, equip_lv));
  }
  return worn;
}

TEST(EquipCard, FullSetLinesShowWhatTheTenMainSlotsEarn) {
  struct Case {
    const char* what;
    ItemPtr shown;
    CardPlace place;
    Items worn;
    std::string lines;
  };
  // Level 2 on eight pieces expects +10% and level 4 on ten expects +20%, which is five per level
  // in both. Quality 6 also keeps the 绝世 line out of this case.
  Items eight = main_slots(2, 6, 10);
  eight.resize(8);
  Items one_short = main_slots(4, 7, 120);
  // Swaps a single piece for one of quality 6 at the same level. The strengthening line therefore
  // stays at 10/10 and active, while the 绝世 count falls to 9/10 and its line turns grey.
  one_short[3] = item("项链", 4, 6, 120);
  const Case cases[] = {
      {"a bag item never", item("武器", 5, 7), CardPlace::bag, main_slots(5, 7, 50), ""},
      {"unstrengthened 神话", item("武器", 0, 6), CardPlace::worn, main_slots(0, 6, 10), ""},
      {"a 护符", item("护符", 4, 7), CardPlace::worn, main_slots(4, 7, 50), ""},
      {"eight worn", eight[0], CardPlace::worn, eight,
       "<color=grey>\n[强化加成](8/10)\n</color><color=grey>伤害加成: +10%</color>"},
      {"ten 绝世, the weakest at 4", item("武器", 4, 7, 120), CardPlace::worn, main_slots(4, 7, 120),
       "<color=yellow>\n[强化加成](10/10)\n</color><color=red>伤害加成: +20%</color>"
       "<color=yellow>\n[绝世加成](10/10)<color=red>\n五行加成 100</color></color>"},
      {"ten worn, one 神话", one_short[0], CardPlace::worn, one_short,
       "<color=yellow>\n[强化加成](10/10)\n</color><color=red>伤害加成: +20%</color>"
       "<color=grey>\n[绝世加成](9/10)<color=grey>\n五行加成 100</color></color>"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and the case's name in the message tells which
  // row failed.
  for (const Case& c : cases) EXPECT_EQ(full_set_lines(*c.shown, c.place, c.worn), c.lines) << c.what;
}

TEST(EquipCard, AttributesShowStrengtheningAndEachGroupOfAffixes) {
  ItemPtr weapon = item("武器", 3, 7);
  // need_lv feeds the strengthening bonus: level 3 times 45 gives +135 on attack, and half of
  // that, rounded down from 67.5, gives +67 on defence. The health line gets no bonus.
  weapon->need_lv = 45;
  weapon->damgemin = 10;
  weapon->damagemax = 20;
  // Just the lower end is set, and the card still prints the range, as 1-0.
  weapon->defmin = 1;
  weapon->hp = 50;
  // The fourth field lists affix ids and the fifth their values, paired by position: 2 with 5, 14
  // with 6, 21 with 7, up to 31 with 11. Ids 2, 14 and 21 land under 附加属性, 24, 26 and 27 under
  // 加成属性 with a percent sign, and 31 under 五行加成.
  weapon->User_value = "武器样品 3 7 2,14,21,24,26,27,31 5,6,7,8,9,10,11 0";
  EXPECT_EQ(
      card_attributes(*weapon),
      "<color=yellow>[基础属性]</color>\n"
      "<color=black>物理攻击:10-20</color><color=grey>(+135)</color>\n"
      "<color=black>物理防御:1-0</color><color=grey>(+67)</color>\n"
      "<color=black>生命值:  50</color>\n"
      "<color=yellow>[附加属性]</color>\n"
      "<color=red>物理攻击: 0 -5</color>\n"
      "<color=green>暴击:6</color>\n<color=green>伤害吸收:7</color>\n"
      "<color=yellow>[加成属性]</color>\n"
      "<color=red>生命加成:8%</color>\n<color=red>物攻加成:9%</color>\n<color=red>魔攻加成:10%</color>\n"
      "<color=yellow>[五行加成]</color>\n<color=purple>火属性强化:11</color>");

  // An item of quality 0 has no affixes, and no quality name.
  weapon->User_value = "武器样品 0 0 0";
  EXPECT_THAT(card_attributes(*weapon), Not(HasSubstr("[附加属性]")));
  // The level shown here is equip_lv, still 10 from item, and not the need_lv of 45 set above.
  EXPECT_EQ(card_requirements(*weapon), "品质:0\n类型:武器\n需求:10级");
  // A fixed affix of an unknown id adds no line.
  weapon->User_value = "武器样品 0 1 9 40 0";
  // Id 9 with value 40 is dropped, but the group's heading is still printed, so the text ends
  // right after it with no line break.
  EXPECT_THAT(card_attributes(*weapon), testing::EndsWith("[附加属性]</color>"));
}

// The attack bonus is level times need_lv and the defence bonus is half of it, rounded down: 14
// times 115 gives 1610 and 805, while 1 times 1 gives 1 and 0. What hides the bonus is level 0,
// not a result of 0, so level 1 with need_lv 0 still prints (+0).
TEST(EquipCard, AStrengthenedItemShowsItsBonusOnEveryRangeEvenWhenItIsNothing) {
  struct Case {
    int level, need_lv;
    const char *attack, *defence;
  };
  const Case cases[] = {
      {0, 45, "", ""},
      {1, 1, "(+1)", "(+0)"},
      {1, 0, "(+0)", "(+0)"},
      {3, 45, "(+135)", "(+67)"},
      {14, 115, "(+1610)", "(+805)"},
  };
  for (const Case& c : cases) {
    ItemPtr piece = item("衣服", c.level, 5);
    piece->need_lv = c.need_lv;
    // One end of each range is enough to bring up its line; the other end prints as 0, giving 1-0
    // and 0-2.
    piece->magicmin = 1;
    piece->macdefmax = 2;
    // Replaces the text made by item, and with it the quality of 5. At quality 0 no affix heading
    // follows, so the whole card can be compared.
    piece->User_value = fmt::format("衣服样品 {} 0 0", c.level);
    // An empty text must give no tag at all, because an unstrengthened piece has no empty grey tag
    // after its range.
    const auto bonus = [](const char* text) {
      return *text ? fmt::format("<color=grey>{}</color>", text) : std::string();
    };
    EXPECT_EQ(card_attributes(*piece),
              fmt::format("<color=yellow>[基础属性]</color>\n<color=black>魔法攻击:1-0</color>{}\n"
                          "<color=black>魔法防御:0-2</color>{}",
                          bonus(c.attack), bonus(c.defence)))
        << "level " << c.level << ", need_lv " << c.need_lv;
  }
}

TEST(EquipCard, SetTextCountsTheWornPiecesAndShowsMagnitudes) {
  db_suit_vo set;
  set.suit_name = "地脉套装";
  set.suit_type = 1;
  set.suit_number = 6;
  // Each part between & reads as pieces needed, attribute id and value. Two pieces give 20 of
  // attribute 4, and four give -10 of attribute 28, which the card shows without its sign as 10%.
  // With two pieces worn the first line is active and the second grey.
  set.Init("2 4 20&4 28 -10");
  ItemPtr blade = item("武器", 0, 5);
  blade->suit = 1;
  ItemPtr armour = item("衣服", 0, 5);
  armour->suit = 1;
  EXPECT_EQ(
      set_text(*blade, {blade, armour}, {set}),
      "\n<color=yellow>[套装] 地脉套装</color>(2/6)\n物理防御 : 20\n<color=grey>物防加成 : 10%</color>");
  // A 灵宝 shows its own suit_dec in place of the set's lines, even though its suit number matches
  // the set and nothing is worn.
  ItemPtr treasure = item("灵宝", 0, 5);
  treasure->suit = 1;
  treasure->suit_dec = "护主";
  EXPECT_EQ(set_text(*treasure, {}, {set}),
            "\n<color=yellow>[灵宝]</color>\n<color=black>灵宝特性: 护主</color>");
  // This piece was given no suit number, so the set in the list does not match it and the text
  // stays empty.
  EXPECT_EQ(set_text(*item("武器", 0, 5), {}, {set}), "");
}

}  // namespace
}  // namespace yunxu
