/*
 * Checks basic helpers on the inputs where they could go wrong: numbers past a type's range,
 * stalls, malformed text, enum values without a name, and ties. Most tests run a table of inputs
 * and expected results through one function and need no scene. Two of them first take control of
 * time or chance: the clock is tied to counted frames, and the names are made from scripted draws.
 */
#include <gmock/gmock.h>

#include "data/records/attributes.h"
#include "frame/common/array_helper.h"
#include "frame/common/formats.h"
#include "frame/common/get_name_helper.h"
#include "platform/core/date_time.h"
#include "platform/scene/internal/frame_pacer.h"
#include "platform/storage/json.h"
#include "platform/widgets/rich_text.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

using testing::ElementsAre;

TEST(Numbers, ConversionsAreDefinedAtTheEdges) {
  EXPECT_EQ(truncate<int>(-2.9f), -2);
  EXPECT_EQ(truncate<int>(2147483648.f), INT32_MAX);
  EXPECT_EQ(truncate<int64_t>(-1e30), INT64_MIN);
  EXPECT_EQ(truncate<int>(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(saturating_add(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(saturating_abs(INT64_MIN), INT64_MAX);
  // INT64_MAX × 50 does not fit in 64 bits, yet the scaled result must still be exact.
  EXPECT_EQ(scale(INT64_MAX, 50, 100), INT64_MAX / 2);
  EXPECT_EQ(wrap32(int64_t{1} << 31), INT32_MIN);
}

TEST(Time, CatchUpAfterAStallIsBoundedAndTheDevicesClockCanFollowTheFrames) {
  FramePacer pacer;
  // Each call returns the frames due since the call before, at 60 a second counted from time 0. At
  // 16 ms 0.96 of a frame has passed, so none is due; at 1020 ms the total is 61.2, and 60 were
  // already given, so one is due.
  const std::pair<int64_t, int64_t> frames_at[] = {
      {16, 0},
      {1000, 60},
      {1000, 0},
      {1020, 1},
      // A minute's stall makes up three seconds, then the pace is as before.
      {61000, FramePacer::most_catch_up},
      {61050, 3}};
  for (const auto& [milliseconds, frames] : frames_at)
    EXPECT_EQ(pacer.frames_due(milliseconds), frames) << milliseconds;

  Clock::follow_frames_from(parse<DateTime>("2030-01-01 23:59:59"));
  // Ninety frames are 1.5 seconds, which carries the clock over midnight to 00:00:00.5; the text
  // drops the fraction.
  for (int frame = 0; frame < 90; ++frame) Clock::advance();
  EXPECT_EQ(Clock::now().text(), "2030-01-02 00:00:00");
}

TEST(Text, ParsesNumbersAndDatesOrRefuses) {
  for (const char* bad : {"", "1x", "2147483648", "1 2", "+-1"}) EXPECT_FALSE(try_parse<int>(bad)) << bad;
  EXPECT_FALSE(try_parse<float>("nan"));
  EXPECT_EQ(to_text(parse<float>("1.68")), "1.68");
  for (const char* same : {"2030-01-02 03:04:00", "2030/1/2 3:04", "2030-01-02T03:04:00.123"})
    EXPECT_EQ(parse<DateTime>(same).text(), "2030-01-02 03:04:00");
  // A time before 1970 has to go down to the start of its own day; rounding towards zero would
  // give 1970-01-01.
  EXPECT_EQ(parse<DateTime>("1969-12-31 23:00:00").date().text(), "1969-12-31 00:00:00");
  for (const char* bad : {"", "2030-02-30", "2030-01-01 24:00:00", "0000-00-00 00:00:00"})
    EXPECT_FALSE(try_parse<DateTime>(bad)) << bad;
  // The emoji lies outside the basic plane and takes two UTF-16 units: 1 + 1 + 2 = 4.
  EXPECT_EQ(utf16_length("a云😀"), 4);
}

TEST(Enums, KnowTheirChineseNamesAndValues) {
  EXPECT_EQ(enum_values<enum_attribute_list>().size(), 30u);
  // 300 has no name, so its text is the number itself, and parsing accepts that number back.
  const std::pair<int, const char*> codes[] = {
      {22, "攻击速度"},          {34, "金属性强化"}, {103, "人物历练"},   {107, "装备爆率"},
      {116, "寻怪间隔"},         {205, "金"},        {506, "鞭尸概率"},   {508, "灵气上限"},
      {513, "物品双倍掉落概率"}, {520, "强化费用"},  {525, "试练塔积分"}, {300, "300"}};
  for (const auto& [code, name] : codes) {
    EXPECT_EQ(to_text(enum_skill_attribute_list{code}), name);
    EXPECT_EQ(to_int(parse_enum<enum_skill_attribute_list>(name)), code);
  }
}

TEST(RichText, OnlyColourTagsAreMarkup) {
  // The first closing tag matches the opening one and is removed. The second has nothing left to
  // close, so it stays as text, as do other tags and the malformed colour.
  const std::string text = "<color=red>a  b</color><img src=\"x\">&</color>\n<color=\"><b>";
  EXPECT_EQ(strip_color_tags(text), "a  b<img src=\"x\">&</color>\n<color=\"><b>");
  EXPECT_EQ(to_styled_text(text, [](std::string_view) { return "#f00"; }),
            "<font color=\"#f00\">a &nbsp;b</font>&lt;img "
            "src=\"x\"&gt;&amp;&lt;/color&gt;<br>&lt;color=\"&gt;&lt;b&gt;");
}

TEST(Json, ReadsWhatItWrites) {
  const std::string text = R"({"a":[1.5,true,null,"云\"\\\n\u0001"]})";
  EXPECT_EQ(Json::parse(text).dump(), text);
  // JSON has no notation for infinity or NaN, so both are written as null.
  EXPECT_EQ(Json(Json::Array{std::numeric_limits<double>::infinity(), std::nan("")}).dump(), "[null,null]");
  EXPECT_THROW(Json::parse("{"), ParseError);
}

TEST(Formats, AmountsAndDurations) {
  // The unit is chosen before rounding: 99999999 is under one 亿, so it is shown as 9999.9999万
  // rounded to 10000万. Trailing zeros are dropped, and 0 gives no text.
  const std::pair<int64_t, const char*> amounts[] = {{0, ""},
                                                     {9999, "9999"},
                                                     {10000, "1万"},
                                                     {12345, "1.23万"},
                                                     {-12345, "-1.23万"},
                                                     {10500, "1.05万"},
                                                     {99'999'999, "10000万"},
                                                     {123'456'789, "1.23亿"},
                                                     {INT64_MIN, "-92233720368.55亿"}};
  for (const auto& [amount, text] : amounts) EXPECT_EQ(FormatNumberToChineseUnit(amount), text);
  const std::tuple<int, int, const char*> durations[] = {
      {86399, 2, "23:59:59"}, {86400, 2, "01天"}, {100000, 1, "27:46:40"}, {-1, 1, "00:00:-01"}};
  for (const auto& [seconds, type, text] : durations) EXPECT_EQ(ConvertSecondsToHHMMSS(seconds, type), text);
}

TEST(ArrayHelper, TiesKeepTheirOrder) {
  using Keyed = std::pair<int, char>;
  std::vector<Keyed> list{{3, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}};
  EXPECT_EQ(ArrayHelper::GetMin(list, &Keyed::first)->second, 'b');
  EXPECT_EQ(ArrayHelper::GetMax(list, &Keyed::first)->second, 'a');
  EXPECT_THAT(ArrayHelper::Select(ArrayHelper::Ascending(list, &Keyed::first), &Keyed::second),
              ElementsAre('b', 'd', 'a', 'c'));
  // Descending order is not the ascending one reversed, which would put c before a.
  EXPECT_THAT(ArrayHelper::Select(ArrayHelper::OrderDescding(list, &Keyed::first), &Keyed::second),
              ElementsAre('a', 'c', 'b', 'd'));
  // The last element is followed by the first, and so is a value that is not in the list.
  for (const auto& [from, next] : {std::pair{2, 3}, {3, 1}, {9, 1}})
    EXPECT_EQ(ArrayHelper::ObtainT({1, 2, 3}, from), next);
}

TEST(Names, SurnameIsDrawnFirstAndPoolsAreWhole) {
  // Both names draw from this one script, so a change in how many draws the first takes would
  // shift the second.
  const ScriptedDraws draws{276, 2, 0, 301, 0, 1, 0};
  EXPECT_EQ(GetNameHelper::GetManName(), "南宫刚墨");
  EXPECT_EQ(GetNameHelper::GetWomanName(), "牧秀");
}

}  // namespace

}  // namespace yunxu
