// The random names that a new character's hero is given.
#include "frame/common/get_name_helper.h"
#include "platform/core/random.h"
#include "support/in_process.h"

namespace yunxu {
namespace {

constexpr std::string_view female_pool =
    "秀娟英华慧巧美娜静淑惠珠翠雅芝玉萍红娥玲芬芳燕彩春菊兰凤洁梅琳素云莲真环雪荣爱妹霞香月莺媛艳瑞凡佳嘉琼勤"
    "珍贞莉桂娣叶璧璐娅琦晶妍茜秋珊莎锦黛青倩婷姣婉娴瑾颖露瑶怡婵雁蓓纨仪荷丹蓉眉君琴蕊薇菁梦岚苑婕馨瑗琰韵融"
    "园艺咏卿聪澜纯毓悦昭冰爽琬茗羽希宁欣飘育滢馥筠柔竹霭凝鱼晓欢霄枫芸菲寒伊亚宜可姬舒影荔枝思丽墨";

TEST(RoleNames, AreASurnameAndOneOrTwoCharactersOfThePool) {
  {
    // The draws come in order: the surname, how many characters, then each character.
    const ScriptedDraws draws{0, 1, 0, 276, 2, 150, 151, 218, 1, 301, 5, 2, 0, 150};
    EXPECT_EQ(GetNameHelper::GetManName(), "牧刚");
    EXPECT_EQ(GetNameHelper::GetManName(), "南宫弘秀");
    EXPECT_EQ(GetNameHelper::GetManName(), "万俟墨");
    EXPECT_EQ(GetNameHelper::GetWomanName(), "侯秀墨");
  }
  // Whatever the draws, the given name comes from the pool alone.
  const Texts female = characters(female_pool);
  const auto from_pool = [&](const Texts& name, std::size_t surname) {
    const std::size_t given = name.size() - std::min(surname, name.size());
    return given >= 1 && given <= 2 && std::all_of(name.begin() + surname, name.end(), [&](const auto& c) {
             return std::ranges::find(female, c) != female.end();
           });
  };
  Random::seed(7);
  for (int i = 0; i < 500; ++i) {
    const Texts name = characters(GetNameHelper::GetWomanName());
    EXPECT_TRUE(from_pool(name, 1) || from_pool(name, 2)) << join(name, "");
  }
}

}  // namespace
}  // namespace yunxu
