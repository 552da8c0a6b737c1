/*
 * Converts the possessions row between its stored texts and the live lists in SumSave. Reading the
 * row fills only the texts and capacities; unpack then builds the lists, for which the skill table
 * must be loaded. After a change, save turns one list back into text, and store queues the row.
 * Entries that match no content wait in unknown_ and rejoin the text at each store.
 */
#include "data/records/possessions.h"

#include "data/records/sum_save.h"
#include "frame/common/array_helper.h"

namespace yunxu {
namespace {

using List = Emun_Resources_List;

Items& items_of(List index) {
  return index == List::bag_value     ? SumSave::crt_bag
         : index == List::house_value ? SumSave::crt_house
                                      : SumSave::crt_euqip;
}

}  // namespace

Columns user_base_Resources_vo::columns() {
  // Runs when the row is written out. The maximum keeps a server time behind the held one from
  // moving it back.
  const auto write_time = [this] {
    now_time = std::max(now_time, SumSave::nowtime);
    return now_time.text();
  };
  const auto read_materials = [this](const std::string& text) {
    // The temporary only takes the parse: if Init throws, the old text stays. SumSave's materials
    // are filled in unpack.
    bag_Resources_vo().Init(text);
    material_value = text;
  };
  const auto read_pages = [this](const std::string& text) {
    pages = parse_list<int>(text, ' ');
    // Both capacities must be there: "120" throws, "120 60" passes.
    if (count_of(pages) <= warehouse_page) throw ParseError("the capacities are missing");
  };
  return {uid_column(),
          {"now_time", write_time, column("", now_time).read},
          YUNXU_COLUMN(user_map_index),
          YUNXU_COLUMN(skill_value),
          YUNXU_COLUMN(house_value),
          YUNXU_COLUMN(bag_value),
          {"material_value", [this] { return material_value; }, read_materials},
          YUNXU_COLUMN(equip_value),
          {"page_value", [this] { return join(pages, " "); }, read_pages}};
}

std::string& user_base_Resources_vo::text_of(List index) {
  // The pointers stand in the order of the enum and must keep to it. page_value is 5, past the
  // end, so at throws.
  return *std::array{&skill_value, &house_value, &bag_value, &material_value, &equip_value}.at(to_int(index));
}

void user_base_Resources_vo::unpack() {
  unknown_ = {};
  for (const List index : {List::bag_value, List::house_value, List::equip_value}) {
    items_of(index).clear();
    for (const auto& text : split_nonempty(text_of(index), ';')) {
      if (const ItemPtr item = read_owned_item(text)) {
        items_of(index).push_back(item);
      } else {
        unknown_[to_int(index)] += text + ";";
      }
    }
  }
  SumSave::crt_skills.clear();
  // A skill that stands twice keeps its first place and takes its last values.
  for (const auto& text : split_nonempty(skill_value, ';')) {
    const SkillPtr skill = read_owned_skill(text);
    if (!skill) {
      unknown_[to_int(List::skill_value)] += text + ";";
    } else if (SkillPtr* twin =
                   ArrayHelper::FindBy(SumSave::crt_skills, &base_skill_vo::skillname, skill->skillname)) {
      *twin = skill;
    } else {
      SumSave::crt_skills.push_back(skill);
    }
  }
  SumSave::crt_bag_resources.Init(material_value);
}

void user_base_Resources_vo::save(List index) {
  switch (index) {
    case List::skill_value:
      return store(index, join_terminated(SumSave::crt_skills, ";",
                                          [](const SkillPtr& skill) { return skill->User_value(); }));
    case List::material_value:
      return store(index, SumSave::crt_bag_resources.GetData());
    case List::page_value:
      return MysqlData();
    default:
      return store(
          index, join_terminated(items_of(index), ";", [](const ItemPtr& item) { return item->User_value; }));
  }
}

void user_base_Resources_vo::store(List index, const std::string& text) {
  // If X is unknown in "A;X;B;", saving the list writes "A;B;X;".
  if (index != List::page_value) text_of(index) = text + unknown_[to_int(index)];
  MysqlData();
}

void user_base_Resources_vo::SetPage(int type) {
  pages.at(type) = saturating_add(pages.at(type), 1);
  MysqlData();
}

}  // namespace yunxu
