/*
 * Shows one material, formula or pill and carries out its use or disposal. An Init method fills
 * the view and records what is shown: `data` for a skill book, `type` and a seed pointer for a
 * formula or pill. Confirm and Discard work from that record, taking a positive data.second to
 * mean a book, and check the player's present holdings before changing them. A finished action
 * ends in hide, which calls "Refresh" on the window.
 */
#include "growth/bag/show_material.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/hub/game_omphalos.h"
#include "frame/ui/alert_dec.h"
#include "growth/bag/panel_equip.h"
#include "rules/rules/alchemy_limit.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/owned_texts.h"
#include "rules/rules/prefabs.h"

namespace yunxu {
namespace {

constexpr int levels_to_window = 2;
constexpr int owned_skill_task = 1003;

/// The kinds of book that teach the skill of their name.
bool teaches_skill(const std::optional<EquipConfigTypeList>& kind) {
  using enum EquipConfigTypeList;
  // An item without a kind equals none of these, so it teaches nothing.
  return kind == 秘笈 || kind == 战斗技能 || kind == 特殊技能;
}

const db_seed_vo* pill_row(const std::string& name) {
  return ArrayHelper::FindBy(SumSave::db_seeds, &db_seed_vo::pill, name);
}

// A pill without a row gets limit 0, so take_pill refuses it even when none has been taken.
int pill_limit(const db_seed_vo* row) { return row ? Battle_Tool::Alchemy_limit(row->limit) : 0; }

/// How many pills of this name the hero has taken.
int pills_taken(const std::string& name) {
  // The first value is the number taken, the second the accumulated effect; a missing entry counts
  // as none taken.
  const auto* taken = SumSave::crt_seeds.useList.find(name);
  return taken ? ArrayHelper::SafeGet(*taken, 0) : 0;
}

}  // namespace

YUNXU_COMPONENT(Show_Material);

void Show_Material::on_attach() {
  show_name = Find<Text>("show_name/info");
  base_info = Find<Text>("base_info/info");
  confirm = Find("btn_list/confirm");
  discard = Find("btn_list/discard");
  pos_icon = Find("iocn");
  on_click(confirm, [this] { Confirm(); });
  on_click(discard, [this] { Discard(); });
}

void Show_Material::show_icon(const std::string& name) {
  if (const auto cell = Battle_Tool::Find_Prefabs("material_item").instantiate<material_item>(pos_icon)) {
    cell->node().set_size(pos_icon.size());
    cell->Init(NamedCount{name, 1});
  }
}

void Show_Material::Init(const NamedCount& material) {
  confirm.set_active(false);
  discard.set_active(false);
  show_icon(material.first);
  const Bag_Base_VO* row = find_item(material.first);
  show_name.set_text(row ? row->Name : material.first);
  base_info.set_text(fmt::format("{}\n存量 ： {}", row ? row->dec : "", material.second));
  const auto kind = row ? row->kind() : std::nullopt;
  if (teaches_skill(kind) || kind == EquipConfigTypeList::宠物技能) {
    // Kept only for books, the only materials that get a button; Confirm and Discard work from
    // this copy.
    data = material;
    // A pet's skill book has no use yet: it can only be thrown away.
    confirm.set_active(teaches_skill(kind));
    discard.set_active(true);
  }
}

void Show_Material::Init(const SeedPtr& formula) {
  confirm.set_active(false);
  discard.set_active(false);
  // A null formula leaves both buttons hidden, so there is nothing to use or discard.
  if (!formula) return;
  show_icon(formula->name);
  data_material = formula;
  type = formula_type;
  discard.set_active(true);
  show_name.set_text(formula->name);
  base_info.set_text(fmt::format("丹方等级Lv.{}\n丹方配表 {}", ArrayHelper::SafeGet(formula->values, 0),
                                 ArrayHelper::SafeGet(formula->values, 1)));
}

void Show_Material::Init_Seed(const SeedPtr& pill) {
  if (!pill) return;
  data_seedmaterial = pill;
  show_icon(pill->name);
  type = pill_type;
  confirm.set_active(true);
  discard.set_active(true);
  show_name.set_text(pill->name);
  const db_seed_vo* row = pill_row(pill->name);
  const std::string kind = row ? row->type : "";
  const int limit = pill_limit(row);
  // The maximum is the second word of pill_effect: "5 20" gives (Max20).
  std::string text = "丹药效果\n" + Show_Color::Red(kind + " " + ArrayHelper::SafeGet(pill->values, 1)) +
                     "(Max" + (row ? ArrayHelper::SafeGet(split(row->pill_effect, ' '), 1) : "") +
                     ")\n丹药创造时间" + ArrayHelper::SafeGet(pill->values, 0);
  const auto* taken = SumSave::crt_seeds.useList.find(pill->name);
  text += fmt::format("\n累积效果 {} {}\n剩余次数 {}/{}", kind, taken ? ArrayHelper::SafeGet(*taken, 1) : 0,
                      taken ? ArrayHelper::SafeGet(*taken, 0) : 0, limit);
  // Without an entry the button stays on. With a limit of 5, 4 taken keeps it and 5 taken hides
  // it.
  if (taken) confirm.set_active(ArrayHelper::SafeGet(*taken, 0) < limit);
  base_info.set_text(text);
}

// A formula without a held count in `data` passes neither test, so confirming it does nothing.
void Show_Material::Confirm() {
  if (type == pill_type && data.second < 1) {
    take_pill();
  } else if (data.second > 0) {
    learn();
  }
}

// The pill must still be in seedList, matched by pointer and not by name. The limit is checked
// again here, because the button only reflects the state at the time the view was filled.
void Show_Material::take_pill() {
  const SeedPtr pill = data_seedmaterial;
  if (!pill || std::ranges::find(SumSave::crt_seeds.seedList, pill) == SumSave::crt_seeds.seedList.end()) {
    Alert_Dec::Show(std::string(item_gone));
    return hide();
  }
  if (pills_taken(pill->name) >= pill_limit(pill_row(pill->name)))
    return Alert_Dec::Show("该丹药已达服用上限");
  SumSave::crt_seeds.usedata(pill, pill_type);
  // Passes on one pill and its effect; an effect that does not parse as a number counts as 0.
  SumSave::crt_seeds.Setuse(pill->name,
                            {1, try_parse<int>(ArrayHelper::SafeGet(pill->values, 1)).value_or(0)});
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
  Alert_Dec::Show("使用成功");
  hide();
}

void Show_Material::learn() {
  const std::string& name = data.first;
  const int held = SumSave::crt_bag_resources.count(name);
  const Bag_Base_VO* row = find_item(name);
  if (held < 1 || !row || !teaches_skill(row->kind())) {
    Alert_Dec::Show(std::string(item_gone));
    return hide();
  }
  // A skill already known, or one that crate_skill returns null for, leaves before the bag is
  // changed, so the book is kept and the view is not hidden.
  if (ArrayHelper::FindBy(SumSave::crt_skills, &base_skill_vo::skillname, name)) {
    Alert_Dec::Show("已拥有该技能");
    return tool_Categoryt::Base_Task(owned_skill_task);
  }
  const SkillPtr skill = tool_Categoryt::crate_skill(name, true);
  if (!skill) return Alert_Dec::Show("该技能暂未开放");
  SumSave::crt_skills.push_back(skill);
  Game_Omphalos::Wirte_ResourcesList(Emun_Resources_List::skill_value);
  Alert_Dec::Show("获得技能 " + name);
  // Takes the whole stack: with 3 books held the change is -3.
  SumSave::crt_bag_resources.change({{name, -held}});
  Alert_Dec::Show("使用成功");
  hide();
}

void Show_Material::Discard() {
  if (data.second > 0) {
    const int held = SumSave::crt_bag_resources.count(data.first);
    if (held < 1) {
      Alert_Dec::Show(std::string(item_gone));
      return hide();
    }
    SumSave::crt_bag_resources.change({{data.first, -held}});
  } else {
    const SeedPtr entry = type == pill_type ? data_seedmaterial : data_material;
    // A false result means there was nothing to discard; the record is saved only after a success.
    if (!SumSave::crt_seeds.usedata(entry, type)) {
      Alert_Dec::Show(std::string(item_gone));
      return hide();
    }
    SumSave::crt_seeds.MysqlData();
  }
  Alert_Dec::Show("丢弃成功");
  hide();
}

void Show_Material::hide() { node().call_ancestor(levels_to_window, "Refresh"); }

}  // namespace yunxu
