/*
 * Stores the hero's class together with its destiny platform, and the text that lists the owned
 * classes. The played class and its platform share one column as name|0 1 2 3 4, so reading
 * hero_pos also sets tianming_Platform. Entries of hero_value can have the same form, and
 * Merge_hero_value brings the current class's entry up to date.
 */
#include "data/records/hero.h"

#include <algorithm>

#include "platform/core/random.h"

namespace yunxu {

Columns db_hero_vo::columns() {
  return {column("show_name", hero_name), YUNXU_COLUMN(hero_type), numbers("crate_value", crate_value, ' '),
          numbers("up_base_value", up_base_value, ' '), numbers("up_value", up_value, ' ')};
}

Columns Hero_VO::columns() {
  const auto read_class = [this](const std::string& text) {
    const Texts parts = split(text, '|');
    hero_pos = parts[0];
    // A stored class without '|' gets the default platform.
    parts.size() > 1 ? InitDestinyTower(parts[1]) : InitTianming_Platform();
  };
  return {uid_column(),
          YUNXU_COLUMN(hero_name),
          column("hero_lv", hero_Lv),
          column("hero_exp", hero_Exp),
          {"hero_pos", [this] { return with_platform(hero_pos); }, read_class},
          YUNXU_COLUMN(hero_value),
          column("hero_material", hero_material_list, ' ')};
}

std::string Hero_VO::with_platform(const std::string& class_name) const {
  return class_name + "|" + join(tianming_Platform, " ");
}

void Hero_VO::append_class(const std::string& entry) {
  hero_value += (hero_value.empty() ? "" : ",") + entry;
}

void Hero_VO::InitDestinyTower(const std::string& str) {
  const auto values = parse_list<int>(str, ' ');
  const auto is_element = [](int value) { return value >= 0 && value < element_count; };
  // The check precedes the first assignment, so a faulty text throws with the old platform still
  // in place.
  if (values.size() > tianming_Platform.size() || !std::ranges::all_of(values, is_element)) {
    throw ParseError(fmt::format("\"{}\" is no destiny platform", str));
  }
  // Zeroing first fills what the text lacks: "3 1" gives 3 1 0 0 0.
  tianming_Platform = {};
  std::ranges::copy(values, tianming_Platform.begin());
}

void Hero_VO::Uptianming_Platform() {
  for (int& element : tianming_Platform) element = Random::range(0, element_count);
}

void Hero_VO::RefreshTianming() {
  Uptianming_Platform();
  MysqlData();
}

void Hero_VO::Merge_hero_value() {
  Texts entries = split(hero_value, ',');
  const auto current =
      std::ranges::find(entries, hero_pos, [](const auto& entry) { return split(entry, '|').front(); });
  // A class not yet listed goes through AddSkin, which resets the platform and queues the row;
  // replacing an entry changes hero_value in memory alone.
  if (current == entries.end()) return AddSkin(hero_pos);
  *current = with_platform(hero_pos);
  hero_value = join(entries, ",");
}

void Hero_VO::AddSkin(const std::string& str) {
  if (str.empty()) return;
  InitTianming_Platform();
  append_class(with_platform(str));
  MysqlData();
}

void Hero_VO::grant_hero(const std::string& name) {
  append_class(name);
  queue_write(Mysql_Type::UpdateInto, *table(), {hero_value}, {"hero_value"});
}

}  // namespace yunxu
