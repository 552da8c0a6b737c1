/*
 * Builds random names from a surname and one or two given characters, the latter drawn from a pool
 * chosen by sex. Each list is cut from its text on the first call that needs it and kept for the
 * process.
 */
#include "frame/common/get_name_helper.h"

#include "platform/core/random.h"
#include "platform/core/text.h"

namespace yunxu::GetNameHelper {
namespace {

// clang-format off
constexpr const char* surnames =
    "牧 隗 山 谷 车 侯 宓 蓬 全 郗 班 仰 秋 仲 伊 宫 宁 仇 栾 暴 "
    "甘 斜 厉 戎 祖 武 符 刘 景 詹 束 龙 叶 幸 司 韶 郜 黎 蓟 薄 "
    "印 宿 白 怀 蒲 邰 从 鄂 索 咸 籍 赖 卓 蔺 屠 蒙 池 乔 阴 郁 "
    "胥 能 苍 双 闻 莘 党 翟 谭 贡 劳 逄 姬 申 扶 堵 冉 宰 郦 雍 "
    "郤 璩 桑 桂 濮 牛 寿 通 边 扈 燕 冀 郏 浦 尚 农 温 别 庄 晏 "
    "柴 瞿 阎 充 慕 连 茹 习 宦 艾 鱼 容 向 古 易 慎 戈 廖 庾 终 "
    "暨 居 衡 步 都 耿 满 弘 匡 国 文 寇 广 禄 阙 东 欧 殳 沃 利 "
    "蔚 越 夔 隆 师 巩 厍 聂 晁 勾 敖 融 冷 訾 辛 阚 那 简 饶 空 "
    "曾 毋 沙 乜 养 鞠 须 丰 巢 关 蒯 相 查 后 荆 红 游 竺 权 逑 "
    "盖 益 桓 公 仉 督 晋 楚 阎 法 汝 鄢 涂 钦 岳 帅 缑 亢 况 后 "
    "有 琴 归 海 墨 哈 谯 笪 年 爱 阳 佟 商 牟 佘 佴 伯 赏 万俟 司马 "
    "上官 欧阳 夏侯 诸葛 闻人 东方 赫连 皇甫 尉迟 公羊 澹台 公冶 宗政 濮阳 淳于 单于 太叔 申屠 公孙 仲孙 "
    "轩辕 令狐 锺离 宇文 长孙 慕容 鲜于 闾丘 司徒 司空 丌官 司寇 子车 微生 颛孙 端木 巫马 公西 漆雕 乐正 "
    "壤驷 公良 拓拔 夹谷 宰父 谷梁 段干 百里 东郭 南门 呼延 羊舌 梁丘 左丘 东门 西门 南宫 ";
constexpr const char* male_characters =
    "刚伟勇毅俊峰强军平保东文辉力明永健世广志义兴良海山仁波宁贵福生龙元全国胜学祥才发"
    "武新利清飞彬富顺信子杰涛昌成康星光天达安岩中茂进林有坚和彪博诚先敬震振壮会思群豪"
    "心邦承乐绍功松善厚庆磊民友裕河哲江超浩亮政谦亨奇固之轮翰朗伯宏言若鸣朋斌梁栋维启"
    "克伦翔旭鹏泽晨辰士以建家致树炎德行时泰盛雄琛钧冠策腾楠榕风航弘";
constexpr const char* female_characters =
    "秀娟英华慧巧美娜静淑惠珠翠雅芝玉萍红娥玲芬芳燕彩春菊兰凤洁梅琳素云莲真环雪荣爱妹"
    "霞香月莺媛艳瑞凡佳嘉琼勤珍贞莉桂娣叶璧璐娅琦晶妍茜秋珊莎锦黛青倩婷姣婉娴瑾颖露瑶"
    "怡婵雁蓓纨仪荷丹蓉眉君琴蕊薇菁梦岚苑婕馨瑗琰韵融园艺咏卿聪澜纯毓悦昭冰爽琬茗羽希"
    "宁欣飘育滢馥筠柔竹霭凝鱼晓欢霄枫芸菲寒伊亚宜可姬舒影荔枝思丽墨";
// clang-format on

std::string full_name(int sex) {
  // Drawn in a statement of its own: inside one sum the order of the two draws would be
  // unspecified, and with it the name that a given random sequence yields.
  const std::string surname = GetSurname();
  return surname + GetName(sex);
}

}  // namespace

std::string GetSurname() {
  // Split at spaces and not by character, because some surnames, such as 欧阳, have two characters.
  static const Texts SurnameList = split_nonempty(surnames, ' ');
  return Random::pick(SurnameList);
}

std::string GetName(int sex) {
  // One side must be a std::string, as two character pointers cannot be added.
  static const Texts LastNameMan = characters(std::string(male_characters) + female_characters);
  static const Texts LastNameWoMan = characters(female_characters);
  std::string name;
  // The upper bound is exclusive. The same character may come up twice, and a sex other than 1
  // takes the female pool.
  for (int left = Random::range(1, 3); left > 0; --left)
    name += Random::pick(sex == 1 ? LastNameMan : LastNameWoMan);
  return name;
}

std::string GetManName() { return full_name(1); }
std::string GetWomanName() { return full_name(2); }

}  // namespace yunxu::GetNameHelper
