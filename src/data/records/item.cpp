/*
 * Reads items from the table and gives owned ones their own state, which lives as space-separated
 * fields in User_value. Getters split that text on each call and setters rewrite one field of it,
 * so the text is the single source and no parsed copy can fall out of step. For "Sword 3 5 1,4
 * 10,20 1" the strengthen level is 3, the quality 5 and the lock is set. The set and collection
 * tables are parsed here too.
 */
#include "data/records/item.h"

#include "data/records/sum_save.h"
#include "frame/common/array_helper.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

// The order is the position of each field in the stored text, so reordering these would misread
// existing items.
enum Field { name_field, strengthen_field, quality_field, affix_ids_field, affix_values_field, lock_field };

std::string field_of(const std::string& text, Field field) {
  return ArrayHelper::SafeGet(split(text, ' '), field);
}

void replace_field(std::string& text, Field field, int value) {
  Texts fields = split(text, ' ');
  // A field that the text lacks is not appended: set_locked leaves a text of five fields as it
  // was.
  if (field < count_of(fields)) fields[field] = to_text(value);
  text = join(fields, " ");
}

}  // namespace

Columns Bag_Base_VO::columns() {
  return {YUNXU_COLUMN(Name),      YUNXU_COLUMN(StdMode),   YUNXU_COLUMN(need_lv),   YUNXU_COLUMN(equip_lv),
          YUNXU_COLUMN(price),     YUNXU_COLUMN(hp),        YUNXU_COLUMN(mp),        YUNXU_COLUMN(defmin),
          YUNXU_COLUMN(defmax),    YUNXU_COLUMN(macdefmin), YUNXU_COLUMN(macdefmax), YUNXU_COLUMN(damgemin),
          YUNXU_COLUMN(damagemax), YUNXU_COLUMN(magicmin),  YUNXU_COLUMN(magicmax),  YUNXU_COLUMN(dec),
          YUNXU_COLUMN(suit),      YUNXU_COLUMN(suit_name), YUNXU_COLUMN(suit_dec)};
}

int Bag_Base_VO::strengthen_level() const {
  return try_parse<int>(field_of(User_value, strengthen_field)).value_or(0);
}
void Bag_Base_VO::set_strengthen_level(int level) { replace_field(User_value, strengthen_field, level); }
int Bag_Base_VO::quality() const { return try_parse<int>(field_of(User_value, quality_field)).value_or(0); }
bool Bag_Base_VO::lockable() const { return count_of(split(User_value, ' ')) > lock_field; }
bool Bag_Base_VO::locked() const { return field_of(User_value, lock_field) == "1"; }
void Bag_Base_VO::set_locked(bool locked) { replace_field(User_value, lock_field, locked ? 1 : 0); }

std::vector<Bag_Base_VO::Affix> Bag_Base_VO::affixes() const {
  const Texts ids = split(field_of(User_value, affix_ids_field), ',');
  const Texts values = split(field_of(User_value, affix_values_field), ',');
  std::vector<Affix> affixes;
  // Ids and values pair up by position, and the longer list's surplus is ignored: "1,4" with
  // "10,20,30" gives {1, 10} and {4, 20}.
  for (std::size_t i = 0; i < std::min(ids.size(), values.size()); ++i) {
    const auto id = try_parse<int>(ids[i]);
    const auto value = try_parse<int>(values[i]);
    // The first pair that is no number ends the list, but the pairs before it are kept.
    if (!id || !value) break;
    affixes.push_back({*id, *value});
  }
  return affixes;
}

const Bag_Base_VO* find_item(std::string_view name) {
  return ArrayHelper::FindBy(SumSave::db_stditems, &Bag_Base_VO::Name, name);
}

ItemPtr read_owned_item(const std::string& user_value) {
  // The space is required, so a bare name gives null even when the table has that item.
  const Bag_Base_VO* row = contains(user_value, " ") ? find_item(field_of(user_value, name_field)) : nullptr;
  if (!row) return nullptr;
  // The item is a copy, so that its text and later changes stay out of the shared table row.
  const auto item = std::make_shared<Bag_Base_VO>(*row);
  item->User_value = user_value;
  return item;
}

Columns db_suit_vo::columns() {
  return {YUNXU_COLUMN(suit_name), YUNXU_COLUMN(suit_number), YUNXU_COLUMN(suit_type),
          parsed("suit_value", [this](const std::string& text) { Init(text); })};
}

void db_suit_vo::Init(const std::string& text) {
  suit_list.clear();
  for (const auto& entry : split(text, '&')) {
    const Texts fields = split(entry, ' ');
    // An entry without exactly three fields is skipped, while the fields of a complete one must be
    // numbers.
    if (fields.size() == 3)
      suit_list.push_back({parse<int>(fields[0]), parse<int>(fields[1]), parse<int>(fields[2])});
  }
}

Columns db_collect_vo::columns() {
  return {YUNXU_COLUMN(Name), YUNXU_COLUMN(StdMode),
          kept(bonuses_type, numbers("Collect bonuses type", bonuses_types, ' ')),
          kept(bonuses_value, numbers("Collect bonuses value", bonuses_values, ' '))};
}

void user_collect_vo::collect_complete(const std::string& name, int num) {
  // A name already in the book is logged, and the row is queued either way.
  if (!user_collect_dic.add(name, num)) log_error("装备重复");
  MysqlData();
}

}  // namespace yunxu
