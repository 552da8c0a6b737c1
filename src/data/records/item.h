// Items, and the tables that give them further use: sets and the collection book.
#pragma once

#include <memory>

#include "data/records/attributes.h"
#include "data/records/base_vo.h"

namespace yunxu {

/// The slots of worn equipment. The first ten are the main slots.
YUNXU_ENUM(EquipTypeList, 武器, 衣服, 头盔, 项链, 护臂, 戒指, 手镯, 扳指, 腰带, 靴子, 护符, 灵宝, 勋章, 饰品,
           玉佩, 披风)
/// The kinds of item. Up to 披风 they are worn; the others live in the material bag.
YUNXU_ENUM(EquipConfigTypeList, 武器, 衣服, 头盔, 项链, 护臂, 戒指, 手镯, 扳指, 腰带, 靴子, 护符, 灵宝, 勋章,
           饰品, 玉佩, 披风, 翅膀, 秘笈, 材料, 宠物蛋, 宠物技能, 消耗品, 战斗技能, 特殊技能, 炼丹材料, 种子,
           门票, 丹药, 宠物口粮, 神器)
YUNXU_ENUM(enum_equip_quality_list, 普通 = 1, 精良, 完美, 史诗, 传说, 神话, 绝世)
YUNXU_ENUM(suit_Type, 地脉套装, 祈愿套装, 回忆套装, 血夜套装, 虚空套装, 冥噬套装, 天启套装, 灭魂套装,
           奥术套装, 雷狱套装, 风息套装, 岩兽套装)

/// A row of the item table, or an owned item: a copy of its row with an owned-item text.
struct Bag_Base_VO : Base_VO {
  struct Affix {
    int id;
    int value;
  };

  Columns columns() override;
  /// None when `StdMode` names no kind.
  std::optional<EquipConfigTypeList> kind() const { return enum_named<EquipConfigTypeList>(StdMode); }
  bool is_equipment() const { return kind() && *kind() <= EquipConfigTypeList::披风; }

  // The fields of the owned-item text. One that is missing or no number reads as 0.
  int strengthen_level() const;
  void set_strengthen_level(int level);
  int quality() const;
  std::vector<Affix> affixes() const;
  /// An item of quality 0 has no lock.
  bool lockable() const;
  bool locked() const;
  void set_locked(bool locked);

  std::string Name;
  std::string StdMode;
  int need_lv = 0, equip_lv = 0, price = 0, hp = 0, mp = 0;
  int defmin = 0, defmax = 0, macdefmin = 0, macdefmax = 0, damgemin = 0, damagemax = 0, magicmin = 0,
      magicmax = 0;
  std::string dec;
  int suit = 0;
  std::string suit_name;
  std::string suit_dec;
  /// Name, strengthen level, quality, affix ids, affix values and lock flag, joined by spaces. Empty for a
  /// table row.
  std::string User_value;
};

/// An owned item is shared, so that a panel can tell whether the one it showed is still in its list.
using ItemPtr = std::shared_ptr<Bag_Base_VO>;
using Items = std::vector<ItemPtr>;

/// The item table's first row of that name, or null.
const Bag_Base_VO* find_item(std::string_view name);
/// The item of an owned-item text; null when the text names no row of the item table.
ItemPtr read_owned_item(const std::string& user_value);

/// An equipment set.
struct db_suit_vo : Base_VO {
  Columns columns() override;
  void Init(const std::string& text);

  std::string suit_name;
  int suit_type = 0;
  int suit_number = 0;
  std::vector<StagedBonus> suit_list;
};

/// An entry of the collection book.
struct db_collect_vo : Base_VO {
  Columns columns() override;

  std::string Name;
  std::string StdMode;  ///< The name of a suit_Type or of an EquipTypeList.
  std::string bonuses_type, bonuses_value;
  std::vector<int> bonuses_types;
  std::vector<int> bonuses_values;
};

/// The items that the player has entered in the collection book.
struct user_collect_vo : StoredIn<Mysql_Table_Name::mo_user_collect> {
  Columns columns() override { return {uid_column(), column("collect_value", user_collect_dic, '|')}; }
  void collect_complete(const std::string& name, int num);

  OrderedMap<std::string, int> user_collect_dic;
};

}  // namespace yunxu
