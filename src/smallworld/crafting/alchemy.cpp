/*
 * Runs the alchemy window: herbs go into slots, the player confirms, and a small game improves the
 * pill. Slots are filled by hand or from a chosen formula; once all are full, Show_Slider prepares
 * the weighted pills in eighteditems, without which btn_Confirm refuses. Confirming pays, stores a
 * basic pill at once and keeps it in brew. The game then reports through Points_Won and
 * Confirm_Number, and brew_to raises the stored pill. While a brew is open, the handlers that
 * would change the slots return early.
 */
#include "smallworld/crafting/alchemy.h"

#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "rules/rules/alchemy_limit.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"
#include "smallworld/crafting/alchemy_button_pos_item.h"
#include "smallworld/crafting/alchemy_rules.h"
#include "smallworld/crafting/effect_gather.h"

namespace yunxu {

YUNXU_COMPONENT(Alchemy);

namespace {

constexpr std::string_view no_formula = "请选择配方";
// The extra material paid by the slider, one for each whole step.
constexpr std::string_view tianma = "天麻";
/// The pill whose making the novice guide asks for, and its tasks.
constexpr std::string_view guide_pill = "天麻丸";
constexpr int guide_tasks[] = {1029, 1092};

bool is_herb(const std::string& name) {
  // A name that the item table lacks is not a herb.
  const Bag_Base_VO* item = find_item(name);
  return item && item->kind() == EquipConfigTypeList::炼丹材料;
}

}  // namespace

void Alchemy::on_attach() {
  // Makes these three callable by name: slot markers announce themselves through the first, the
  // other two take points.
  expose<Ref<Alchemy_button_pos_item>>(
      "Init_Pos", [this](const Ref<Alchemy_button_pos_item>& marker) { Init_Pos(marker); });
  expose<int>("Confirm_Number", [this](int points) { Confirm_Number(points); });
  expose<int>("Points_Won", [this](int points) { Points_Won(points); });
  pos_materials = Find("Scroll View/Viewport/Content");
  lists = Find<Dropdown>("list");
  confirm = Find<Button>("confirm");
  slider = Find<Slider>("Slider");
  slider_info = Find<Text>("Slider/info");
  show_rate = Find<Button>("offect/show_Success_rate");
  lottery_attribute = Find<Button>("Lottery_attribute");
  // Without this node game stays empty, and btn_Confirm finishes the brew at once with 0 points.
  if (const Node gather = Find("effect_gather")) game = gather.component<effect_gather>();
}

void Alchemy::on_create() {
  on_click(confirm, [this] { btn_Confirm(); });
  slider.on_change(this, [this](double value) { Open_Slider(value); });
  on_click(show_rate, [this] { Show_Success_rate(); });
  on_click(lottery_attribute, [this] { show_info(); });
  lists.on_change(this, [this](int option) { OnValueChange(option); });
  if (game) game->node().set_active(false);
  show_controls(false);
}

void Alchemy::Show() {
  Base_Mono::Show();
  // A game that ended because the window was closed is put away.
  if (game && !game->running()) game->node().set_active(false);
  base_Show();
}

void Alchemy::Init_Pos(const Ref<Alchemy_button_pos_item>& marker) {
  if (!marker) return;
  const std::string key = to_text(marker->index);
  // A marker that reports twice is ignored. Both tables get the same key, so each slot node has an
  // entry in Select_Materials.
  if (pos_list.contains(key)) return;
  pos_list.add(key, marker->node());
  Select_Materials.add(key, {"", 0});
}

void Alchemy::base_Show() {
  if (brewing()) return;
  ClearObject(pos_materials);
  herb_cells.clear();
  for (const auto& [key, _] : pos_list) empty_slot(key);
  Dropdown_lists.clear();
  eighteditems.clear();
  // Option 0 stands for no formula, so option n is entry n - 1 of formulalist.
  Dropdown_lists.emplace_back(no_formula);
  const Prefab& cell = Battle_Tool::Find_Prefabs("material_item");
  for (const NamedCount& material : SumSave::crt_bag_resources.Set()) {
    if (material.second <= 0 || !is_herb(material.first)) continue;
    const auto item = cell.instantiate<material_item>(pos_materials);
    if (!item) continue;
    item->Init(material);
    on_click(item->node(), [this, item] { btn_Select_Material(item); });
    herb_cells.push_back(item);
  }
  for (const SeedPtr& formula : SumSave::crt_seeds.formulalist)
    Dropdown_lists.push_back(alchemy_rules::formula_option(*formula));
  lists.set_options(Dropdown_lists);
  // The list may have become shorter since the choice was made.
  if (select_formula >= count_of(Dropdown_lists)) select_formula = 0;
  lists.set_value(select_formula);
  // A chosen formula keeps its herbs in the slots.
  if (select_formula != 0) Select_Formula();
  // Filled only if the formula just occupied every slot; its slider then stays visible.
  if (!eighteditems.empty()) return;
  show_controls(false);
}

void Alchemy::empty_slot(const std::string& key) {
  if (const Node slot = pos_list.value_or(key, {})) ClearObject(slot);
  slot_cells[key] = {};
  // A count of 0 is what marks a slot as empty; the name does not matter then.
  Select_Materials[key] = {key, 0};
}

void Alchemy::show_controls(bool shown) {
  slider.set_active(shown);
  show_rate.set_active(shown);
}

void Alchemy::btn_Select_Material(const Ref<material_item>& cell) {
  if (brewing() || !cell) return;
  // A formula fixes the herbs, so none can be added by hand.
  if (select_formula != 0) return Alert_Dec::Show("当前已锁定配方");
  const auto empty =
      std::ranges::find_if(Select_Materials, [](const auto& slot) { return slot.second.second == 0; });
  if (empty == Select_Materials.end()) return Alert_Dec::Show("当前材料位已满");
  // The cell shows what is left after earlier picks. The bag itself is not touched until
  // btn_Confirm pays.
  const NamedCount shown = cell->GetItemData();
  if (shown.second <= 0) return Alert_Dec::Show("当前材料不足");
  const std::string key = empty->first;
  empty->second = {shown.first, 1};
  if (const auto placed =
          Battle_Tool::Find_Prefabs("material_item").instantiate<material_item>(pos_list.at(key))) {
    placed->Init({shown.first, 1});
    on_click(placed->node(), [this, key] { close_Select_Material(key); });
    slot_cells[key] = placed;
  }
  // Picking a herb from a cell that shows 3 leaves 2, so the same stock cannot fill more slots
  // than it covers.
  cell->Init({shown.first, shown.second - 1});
  Show_Slider();
}

// Undoes one pick by adding 1 to the count shown for that herb; does nothing when no cell shows
// it.
void Alchemy::give_back(const std::string& herb) {
  for (auto cell = herb_cells.rbegin(); cell != herb_cells.rend(); ++cell) {
    if (!*cell || (*cell)->GetItemData().first != herb) continue;
    (*cell)->Init({herb, (*cell)->GetItemData().second + 1});
    return;
  }
}

void Alchemy::close_Select_Material(const std::string& key) {
  if (brewing() || !Select_Materials.contains(key)) return;
  // A copy, because empty_slot overwrites the entry.
  const NamedCount slot = Select_Materials.at(key);
  if (slot.second > 0) give_back(slot.first);
  empty_slot(key);
  // With a slot open, the old maximum and weights no longer hold, so the controls go and
  // eighteditems is cleared.
  show_controls(false);
  eighteditems.clear();
}

void Alchemy::OnValueChange(int option) {
  if (brewing() || option < 0 || option >= count_of(Dropdown_lists)) return;
  Alert_Dec::Show("当前选择配方" + Dropdown_lists[static_cast<std::size_t>(option)]);
  // Herbs put in by hand go back to the list before the formula takes the slots.
  if (select_formula == 0) {
    // Only for slots filled by hand: a formula's herbs were not taken from the list, and giving
    // them back would show more than the bag holds.
    for (const auto& [key, slot] : Select_Materials) {
      if (slot.second > 0) give_back(slot.first);
    }
  }
  select_formula = option;
  Select_Formula();
}

void Alchemy::Select_Formula() {
  for (const auto& [key, _] : pos_list) empty_slot(key);
  eighteditems.clear();
  show_controls(false);
  if (select_formula <= 0 || select_formula > count_of(SumSave::crt_seeds.formulalist)) return;
  const SeedEntry& formula = *SumSave::crt_seeds.formulalist[static_cast<std::size_t>(select_formula - 1)];
  // The second value of a formula is its herbs, separated by spaces, as brew_to stores them.
  const Texts herbs = split(formula.values.size() > 1 ? formula.values[1] : "", ' ');
  const Prefab& cell = Battle_Tool::Find_Prefabs("material_item");
  for (int i = 0; i < count_of(herbs); ++i) {
    // Herb i goes to the slot whose marker has index i.
    const std::string key = to_text(i);
    const db_seed_vo* seed = alchemy_rules::seed_of_herb(herbs[static_cast<std::size_t>(i)]);
    // An unknown herb leaves its slot empty, and the formula then cannot be confirmed.
    if (!seed || !Select_Materials.contains(key)) continue;
    // Whether the bag holds the herb is not checked here but when btn_Confirm pays.
    Select_Materials[key] = {seed->seed_name, 1};
    if (const auto placed = cell.instantiate<material_item>(pos_list.at(key))) {
      placed->Init({seed->seed_name, 1});
      slot_cells[key] = placed;
    }
  }
  Show_Slider();
}

void Alchemy::Show_Slider() {
  const auto filled = [](const auto& slot) { return slot.second.second > 0; };
  // Does nothing until the last slot is filled, so it can be called after every pick.
  if (Select_Materials.empty() || !std::ranges::all_of(Select_Materials, filled)) return;
  eighteditems.clear();
  int sum = 0;
  for (const auto& [key, slot] : Select_Materials) {
    const db_seed_vo* seed = alchemy_rules::seed_of_herb(slot.first);
    // A herb that the seed table does not know leads to no pill.
    if (!seed) {
      eighteditems.push_back({"", 0});
      continue;
    }
    // The slider's maximum is the sum over the slots: 10, 20 and 30 give 60. A negative number
    // counts as 0.
    sum = saturating_add(sum, std::max(0, seed->seed_number));
    // The same herb in two slots makes two entries, so its pill's weight counts twice.
    eighteditems.push_back({seed->pill, seed->Weight});
  }
  show_controls(true);
  slider.set_maximum(sum);
  slider.set_value(0);
  // Sets the label directly instead of relying on a change event from the slider.
  Open_Slider(0);
}

void Alchemy::Open_Slider(double value) {
  slider_info.set_text(
      alchemy_rules::slider_label(static_cast<float>(value), static_cast<float>(slider.maximum())));
}

const SeedEntry* Alchemy::chosen_formula() const {
  if (select_formula <= 0 || select_formula > count_of(SumSave::crt_seeds.formulalist)) return nullptr;
  return SumSave::crt_seeds.formulalist[static_cast<std::size_t>(select_formula - 1)].get();
}

// Guards btn_Confirm, which uses the drawn seed without a null check. Each pill that can be drawn
// must have a seed and a readable effect.
bool Alchemy::can_yield() const {
  if (const SeedEntry* formula = chosen_formula())
    return alchemy_rules::seed_of_formula(formula->name) != nullptr;
  if (WeightedRandomPicker(eighteditems).total() <= 0) return false;
  const auto known = [](const WeightedItem& item) {
    // An entry of weight 0 is not drawn, so an unknown herb does not spoil the batch while another
    // has weight.
    if (item.Weight <= 0) return true;
    const db_seed_vo* seed = alchemy_rules::seed_of_pill(item.prizedraw);
    return seed && alchemy_rules::pill_amount(seed->pill_effect, 0).has_value();
  };
  return std::ranges::all_of(eighteditems, known);
}

const db_seed_vo* Alchemy::draw_seed() const {
  // A formula makes its pill for certain; weights matter only for herbs chosen by hand.
  if (const SeedEntry* formula = chosen_formula()) return alchemy_rules::seed_of_formula(formula->name);
  const WeightedItem* drawn = WeightedRandomPicker(eighteditems).GetRandomItem();
  return drawn ? alchemy_rules::seed_of_pill(drawn->prizedraw) : nullptr;
}

void Alchemy::btn_Confirm() {
  if (brewing()) return;
  const auto filled = [](const auto& slot) { return slot.second.second > 0; };
  if (Select_Materials.empty() || !std::ranges::all_of(Select_Materials, filled) || eighteditems.empty())
    return Alert_Dec::Show("请选择所有材料");
  // A pill must be possible before anything is paid.
  if (!can_yield()) return Alert_Dec::Show("这炉灵草炼不出丹药");
  // The costs are collected first and paid together by RefreshConsumables; if that fails, nothing
  // has been brewed.
  for (const auto& [key, slot] : Select_Materials) NeedConsumables(slot.first, slot.second);
  const float value = static_cast<float>(slider.value());
  if (value > 0) NeedConsumables(std::string(tianma), truncate<int>(value));
  if (!RefreshConsumables()) return Alert_Dec::Show("材料不足");

  Brew made;
  // Must run before select_formula is reset, since the choice decides between formula and draw.
  made.seed = draw_seed();
  if (const SeedEntry* formula = chosen_formula()) {
    // Read before usedata spends the entry that the pointer refers to. An unreadable level counts
    // as 0.
    made.formula_level = formula->values.empty() ? 0 : try_parse<int>(formula->values[0]).value_or(0);
    SumSave::crt_seeds.usedata(SumSave::crt_seeds.formulalist[static_cast<std::size_t>(select_formula - 1)],
                               0);
  }
  // A used-up formula leaves nothing chosen.
  select_formula = 0;
  lists.set_value(0);
  Texts herbs;
  for (const WeightedItem& item : eighteditems) {
    // The herb's name is found back through its pill and kept for a formula that this brew may
    // earn.
    const db_seed_vo* seed = alchemy_rules::seed_of_pill(item.prizedraw);
    herbs.push_back(seed ? seed->seed_name : "");
  }
  made.herbs = join(herbs, " ");
  SumSave::crt_seeds.Set({made.seed->pill, SumSave::nowtime.text(), "0"});
  // The shared entry is kept, so that brew_to changes the stored pill itself and not a copy.
  made.pill = SumSave::crt_seeds.seedList.back();
  brew = std::move(made);
  // Records the pill at 0 points before the game opens, so leaving the game early does not cost
  // the player the paid brew.
  brew_to(0);
  SumSave::crt_pass.progress(PassTask::pills_made);
  if (brew->seed->pill == guide_pill) {
    for (const int task : guide_tasks) tool_Categoryt::Base_Task(task);
  }
  if (!game) return Confirm_Number(0);
  game->node().set_active(true);
  game->Show();
  game->OpenEffect_Gather(alchemy_rules::tries_for(value, static_cast<float>(slider.maximum())));
}

void Alchemy::brew_to(int points) {
  if (!brew) return;
  // Points never fall and stop at 10: at 4 points a report of 2 leaves 4, and a report of 12 gives
  // 10.
  brew->points = std::clamp(points, brew->points, 10);
  // The level of the formula used counts on top of the points won.
  const int level = alchemy_rules::pill_level(saturating_add(brew->formula_level, brew->points));
  const int amount = alchemy_rules::pill_amount(brew->seed->pill_effect, level).value_or(0);
  brew->pill->values.resize(2);
  brew->pill->values[1] = to_text(amount);
  // Enough points also earn a formula. It is created once and then only updated, so further points
  // raise its level without adding a second one.
  if (brew->points >= alchemy_rules::formula_points) {
    const std::string formula_level = to_text(alchemy_rules::formula_level(level));
    if (!brew->formula) {
      SumSave::crt_seeds.Setformula({brew->seed->seed_formula, {formula_level, brew->herbs}});
      brew->formula = SumSave::crt_seeds.formulalist.back();
    }
    brew->formula->values = {formula_level, brew->herbs};
  }
  SumSave::crt_seeds.MysqlData();
}

void Alchemy::Points_Won(int points) { brew_to(points); }

void Alchemy::Confirm_Number(int points) {
  // A second report after the end finds no brew and does nothing.
  if (!brew) return;
  brew_to(points);
  if (brew->formula) Alert_Dec::Show("获得 " + brew->formula->values[0] + " 级丹方 " + brew->formula->name);
  Alert_Dec::Show("获得丹药 " + brew->seed->pill);
  // Must come before base_Show, which returns early while a brew is open.
  brew.reset();
  base_Show();
}

void Alchemy::Show_Success_rate() {
  std::string odds;
  if (const SeedEntry* formula = chosen_formula()) {
    const db_seed_vo* seed = alchemy_rules::seed_of_formula(formula->name);
    // Falls back to the formula's name when no seed belongs to it.
    odds = (seed ? seed->pill : formula->name) + ":获取概率 100%\n";
  } else {
    odds = WeightedRandomPicker(eighteditems).Show_Success_rate();
  }
  if (odds.empty()) odds = "这炉灵草炼不出丹药";
  Alert::Show("炼丹概率", odds, {}, {}, true);
}

void Alchemy::show_info() {
  std::string info;
  for (const db_seed_vo& seed : SumSave::db_seeds) {
    const int cap = Battle_Tool::Alchemy_limit(seed.limit);
    // The first number of a pill's entry is shown against the cap, the second in red before the
    // brackets. SafeGet covers entries that are too short.
    if (const std::vector<int>* taken = SumSave::crt_seeds.useList.find(seed.pill)) {
      info += "\n" + seed.type + " " + Show_Color::Red(ArrayHelper::SafeGet(*taken, 1)) + "(" +
              to_text(ArrayHelper::SafeGet(*taken, 0)) + "/" + to_text(cap) + ")";
    } else {
      info += Show_Color::Grey("\n" + seed.type + " 0(0/" + to_text(cap) + ")");
    }
  }
  Alert::Show("丹药属性", info, {}, {}, true);
}

}  // namespace yunxu
