/*
 * Translates the alchemy records between their lists and the delimited texts of their columns, and
 * changes the player's book. Each packed column pairs a function that writes the list as text with
 * one that parses it. Pills and formulas are shared entries that are told apart by identity, not
 * by content.
 */
#include "data/records/alchemy.h"

namespace yunxu {
namespace {

SeedPtr make_entry(const Texts& fields) {
  // The first field is the name and the rest are values, so a lone name gives an entry without
  // values. An empty list of fields makes at(0) throw.
  return std::make_shared<SeedEntry>(SeedEntry{fields.at(0), Texts(fields.begin() + 1, fields.end())});
}

Column entries(std::string_view name, std::vector<SeedPtr>& list) {
  const auto entry_text = [](const SeedPtr& entry) {
    return entry->name + (entry->values.empty() ? "" : ",") + join(entry->values, ",");
  };
  // The text "a,3,5&b" stands for entry a with the values 3 and 5 and entry b with none. The comma
  // is left out when there are no values, so that b is written back as "b".
  return {name, [&list, entry_text] { return join(list, "&", entry_text); },
          [&list](const std::string& text) {
            for (const auto& entry : split_nonempty(text, '&')) list.push_back(make_entry(split(entry, ',')));
          }};
}

}  // namespace

Columns db_formula_vo::columns() {
  const auto read_result = [this](const std::string& text) {
    const Texts fields = split_fields(text, '*', 3);
    // "x*2*1" becomes name x, count 2 and type 1.
    formula_result_list = {fields[0], parse<int>(fields[1]), parse<int>(fields[2])};
  };
  const auto read_needs = [this](const std::string& text) {
    for (const auto& need : split(text, '|')) {
      const Texts fields = split_fields(need, '*', 2);
      formula_need_list.emplace_back(fields[0], parse<int>(fields[1]));
    }
  };
  return {YUNXU_COLUMN(formula_type), kept(formula_result, parsed("formula_result", read_result)),
          kept(formula_need, parsed("formula_need", read_needs))};
}

Columns bag_seed_vo::columns() {
  const auto write_uses = [this] {
    return join(useList, "&", [](const auto& use) { return use.first + "," + join(use.second, "|"); });
  };
  const auto read_uses = [this](const std::string& text) {
    for (const auto& use : split(text, '&')) {
      const Texts fields = split(use, ',');
      // "x,3|40" gives x the numbers 3 and 40. A piece without a comma, such as the one an empty
      // text may yield, is skipped.
      if (fields.size() >= 2) useList.add(fields[0], parse_list<int>(fields[1], '|'));
    }
  };
  return {uid_column(),
          entries("user_value", seedList),
          entries("formula_value", formulalist),
          {"user_use_value", write_uses, read_uses}};
}

void bag_seed_vo::Set(const Texts& split) {
  seedList.push_back(make_entry(split));
  MysqlData();
}

void bag_seed_vo::Setformula(SeedEntry split) {
  formulalist.push_back(std::make_shared<SeedEntry>(std::move(split)));
}

bool bag_seed_vo::usedata(const SeedPtr& split, int index) {
  // Compares pointers, so another entry with equal name and values stays. The copy of split
  // matters when the caller passes a reference to an element of this very list: erasing shifts
  // elements and would change the value being compared.
  return std::erase(index == pill_list ? seedList : formulalist, SeedPtr(split)) > 0;
}

void bag_seed_vo::Setuse(const std::string& name, std::vector<int> values) {
  // A pill taken for the first time starts with an empty list, so its values are stored as given.
  // With 2 and 30 recorded, taking 1 and 15 stores 3 and 45.
  std::vector<int>& taken = useList[name];
  for (std::size_t i = 0; i < std::min(values.size(), taken.size()); ++i)
    values[i] = saturating_add(values[i], taken[i]);
  taken = std::move(values);
  MysqlData();
}

}  // namespace yunxu
