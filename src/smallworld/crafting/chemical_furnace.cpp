/*
 * Lists recipes or breakable items for the chosen tab, and turns a choice and a count into a
 * payment and its yield. A tab click sets `select_type` and runs `Init`, which clears the choice
 * and rebuilds the list; a cell click then stores the choice in `synthesis_item` or, on the
 * break-down tab, in `crt_break`. The typed number becomes `buy_num`, which multiplies the costs
 * and the yield. `Synthesis` works from that shared state, and nothing is granted until
 * `RefreshConsumables` has succeeded.
 */
#include "smallworld/crafting/chemical_furnace.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "rules/rules/equipment_maker.h"
#include "rules/rules/grants.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"
#include "smallworld/crafting/furnace_rules.h"

namespace yunxu {

YUNXU_COMPONENT(Chemical_furnace);

namespace {

constexpr int break_tasks[] = {1082, 1089};
constexpr int make_task = 1085;

// A name without an item row counts as not divine, so the break-down tab leaves it out.
bool is_divine(const std::string& name) {
  const Bag_Base_VO* item = find_item(name);
  return item && item->kind() == EquipConfigTypeList::神器;
}

}  // namespace

void Chemical_furnace::on_attach() {
  show_pos_synthesis = Find("material_Items/Title");
  synthesisinfo = Find<Text>("material_Items/synthesisinfo");
  pos_btn = Find("synthesis_Items/Title/Scroll View/Viewport/Content");
  inputField = Find<InputField>("material_Items/InputField");
  synthesis_Items = Find("synthesis_Items/Viewport/Content");
  synthesisButtom = Find<Button>("material_Items/synthesisButtom");
  btn_info = Find<Text>("material_Items/synthesisButtom/Text");
}

void Chemical_furnace::on_create() {
  inputField.on_submit(this, [this](const std::string& typed) { OnInputChanged(typed); });
  on_click(synthesisButtom, [this] { Synthesis(); });
  const Prefab& button = Battle_Tool::Find_Prefabs("btn_item");
  for (int i = 0; i < count_of(synthesis_item_list); ++i) {
    const auto tab = button.instantiate<btn_item>(pos_btn);
    if (!tab) continue;
    tab->Show(i, synthesis_item_list[static_cast<std::size_t>(i)]);
    on_click(tab->node(), [this, tab] {
      if (tab) Show_Material_Type(*tab);
    });
    tabs.push_back(tab);
  }
  // -1 means that no tab has been opened yet; the first one is opened here so that the list does
  // not start empty.
  if (select_type == -1 && !tabs.empty()) Show_Material_Type(*tabs.front());
}

void Chemical_furnace::Show() {
  Base_Mono::Show();
  // Until a tab is chosen there is no list to rebuild; afterwards each showing rereads the bag and
  // drops the old choice and count.
  if (select_type != -1) Init();
}

void Chemical_furnace::Show_Material_Type(const btn_item& tab) {
  select_type = tab.index + 1;
  for (const auto& each : tabs) {
    if (each) each->Selected(each->index == tab.index);
  }
  Init();
}

void Chemical_furnace::Init() {
  ClearObject(synthesis_Items);
  ClearObject(show_pos_synthesis);
  synthesis_item = nullptr;
  crt_break = {"", 0};
  synthesisinfo.set_text("请选择物品");
  buy_num = 1;
  // A field left empty stays empty, while `buy_num` is 1 all the same.
  if (!inputField.text().empty()) inputField.set_text("1");
  const Prefab& cell = Battle_Tool::Find_Prefabs("material_item");
  if (select_type == break_tab) {
    btn_info.set_text("分解");
    for (const NamedCount& material : SumSave::crt_bag_resources.Set()) {
      if (material.second <= 0 || !is_divine(material.first)) continue;
      const auto item = cell.instantiate<material_item>(synthesis_Items);
      if (!item) continue;
      item->Init(material);
      // The click keeps a copy of the name and count as they were when listed, so the list has to
      // be rebuilt once the bag has changed.
      on_click(item->node(), [this, material] { Show_Material(material); });
    }
    return;
  }
  btn_info.set_text("合成");
  for (const db_formula_vo& recipe : SumSave::db_formula_list) {
    if (recipe.formula_type != select_type) continue;
    const auto item = cell.instantiate<material_item>(synthesis_Items);
    if (!item) continue;
    item->Init({recipe.formula_result_list.name, recipe.formula_result_list.count});
    // The cell and `synthesis_item` point into `SumSave::db_formula_list` itself, so the table
    // must not be moved or reallocated while the furnace holds a choice.
    const db_formula_vo* chosen = &recipe;
    on_click(item->node(), [this, chosen] { ShowMaterial(*chosen); });
    // The first recipe listed becomes the choice, so the maker tabs open ready to use; the
    // break-down tab waits for a click.
    if (!synthesis_item) ShowMaterial(recipe);
  }
}

void Chemical_furnace::show_choice(const NamedCount& shown) {
  ClearObject(show_pos_synthesis);
  if (const auto item =
          Battle_Tool::Find_Prefabs("material_item").instantiate<material_item>(show_pos_synthesis))
    item->Init(shown);
}

void Chemical_furnace::ShowMaterial(const db_formula_vo& recipe) {
  synthesis_item = &recipe;
  const auto& result = recipe.formula_result_list;
  show_choice({result.name, result.count});
  // The count is widened before multiplying, so a large recipe count times `buy_num` does not
  // overflow an int.
  std::string info = "合成信息：" + result.name + "*" + to_text(int64_t{result.count} * buy_num);
  for (const auto& [need, count] : recipe.formula_need_list)
    info += "\n" + need + "*" + to_text(int64_t{count} * buy_num);
  synthesisinfo.set_text(info + "\n合成数量：" + to_text(buy_num));
}

void Chemical_furnace::Show_Material(const NamedCount& divine) {
  crt_break = divine;
  show_choice(divine);
  synthesisinfo.set_text("分解信息：" + divine.first + "*" + to_text(int64_t{divine.second} * buy_num) +
                         "\n分解需求：" + std::string(furnace_rules::break_need) + " * " + to_text(buy_num) +
                         "\n分解数量：" + to_text(buy_num));
}

void Chemical_furnace::OnInputChanged(const std::string& typed) {
  // Only a text that the filter has changed is written back to the field, and the count is then
  // read from the filtered text.
  const std::string digits = furnace_rules::digits_kept(typed);
  if (digits != inputField.text()) inputField.set_text(digits);
  // With nothing chosen there is nothing to count.
  if (select_type == break_tab ? crt_break.second <= 0 : !synthesis_item) return;
  buy_num = furnace_rules::times_of(digits);
  if (select_type == break_tab) {
    // The count cannot exceed what was held at the choice: typing 5 with 3 in the bag gives 3.
    buy_num = std::min(buy_num, crt_break.second);
    if (buy_num != 1) Show_Material(crt_break);
  } else if (buy_num != 1) {
    ShowMaterial(*synthesis_item);
  }
}

void Chemical_furnace::Synthesis() {
  if (select_type == break_tab) return break_down();
  make();
}

void Chemical_furnace::break_down() {
  if (crt_break.second <= 0) return Alert_Dec::Show("请选择分解物品");
  // Both costs are registered before the single `RefreshConsumables`, whose failure leaves the
  // method before anything is granted.
  NeedConsumables(std::string(furnace_rules::break_need), buy_num);
  NeedConsumables(crt_break.first, buy_num);
  if (!RefreshConsumables()) return Alert_Dec::Show("分解失败,材料不足");
  Battle_Tool::grant_item(std::string(furnace_rules::break_gain), buy_num);
  Alert::Show("分解成功", "获得物品 " + std::string(furnace_rules::break_gain) + " *" + to_text(buy_num), {},
              {}, true);
  for (const int task : break_tasks) tool_Categoryt::Base_Task(task);
  // `crt_break` still holds the count from before the payment, so the list and choice are renewed
  // from the bag.
  Init();
}

// Unlike a break-down, this does not run `Init`: the recipe and `buy_num` stay as they are, and
// another click makes the same batch again.
void Chemical_furnace::make() {
  if (!synthesis_item) return Alert_Dec::Show("请选择合成物品");
  const db_formula_vo& recipe = *synthesis_item;
  const auto& result = recipe.formula_result_list;
  // What would come to nothing is refused before it is paid for.
  if (select_type == equipment_tab) {
    const Bag_Base_VO* item = find_item(result.name);
    if (!item || !item->is_equipment()) return Alert_Dec::Show("合成失败,无法炼制" + result.name);
  } else if (result.type == static_cast<int>(RewardType::spirit_energy) && !SumSave::crt_world) {
    return Alert_Dec::Show("小世界未激活");
  }
  // Each need is multiplied by the batch: 3 of a herb at `buy_num` 5 registers 15.
  for (const auto& [need, count] : recipe.formula_need_list) NeedConsumables(need, int64_t{count} * buy_num);
  if (!RefreshConsumables()) return Alert_Dec::Show("合成失败,材料不足");
  if (select_type == equipment_tab) {
    // Paid for, so it goes into the bag even when the bag is full.
    const int64_t made = int64_t{result.count} * buy_num;
    for (int64_t i = 0; i < made; ++i) {
      if (ItemPtr item = tool_Categoryt::crate_equip(result.name, equipment_quality, nullptr))
        SumSave::crt_bag.push_back(std::move(item));
    }
    // One save after the loop covers the whole batch.
    SumSave::crt_resources.save(Emun_Resources_List::bag_value);
  } else {
    // The count per batch and the number of batches go in separately; multiplying them beforehand
    // would apply `buy_num` twice.
    Battle_Tool::Obtain_result(RewardString{result.name, result.count, result.type}, buy_num);
    Alert::Show("合成成功", "获得物品" + result.name + "*" + to_text(int64_t{result.count} * buy_num), {}, {},
                true);
  }
  // Both branches end here, so the task advances once per successful click, whatever `buy_num` is.
  tool_Categoryt::Base_Task(make_task);
}

}  // namespace yunxu
