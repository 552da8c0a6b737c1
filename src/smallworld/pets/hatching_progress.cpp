/*
 * Draws the two tabs of the pet window, the owned pets and the eggs of the bag, and turns clicks
 * into calls of the pets rules. The tabs, attribute rows and action buttons are built once, while
 * the cells are thrown away and made anew on a redraw, so what is chosen lives in selected_pet_
 * and crt_egg and is matched to a new cell each time. Choosing a cell fills the attribute rows and
 * decides which action buttons show. The egg being hatched also runs a countdown routine, which
 * ends by offering the receive button.
 */
#include "smallworld/pets/hatching_progress.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/ui_manager.h"
#include "rules/rules/attribute_units.h"
#include "rules/rules/guide_counter.h"
#include "rules/rules/prefabs.h"
#include "smallworld/pets/pet_rules.h"

namespace yunxu {
namespace {

constexpr const char* pet_food = "宠物口粮";
constexpr int guard_guide_task = 1088;
constexpr int feed_guide_task = 1087;
constexpr int expedition_guide_task = 1093;
/// The frame of a quality; a quality above every frame that the art has wears the finest.
Sprite frame_of(int quality) {
  while (quality > 1 && !Resources::sprite(fmt::format("frame/{}", quality))) --quality;
  // The loop goes down to 1 at the lowest and a quality of 0 or less never enters it, so the max
  // gives those the first frame. If the art ended at frame/5, a quality of 7 would try 7 and 6 and
  // wear 5.
  return UI_Manager::GetEquipSprite("frame/", std::max(quality, 1));
}

// Goes by the position in the enum: whatever stands between these two attributes counts as a range
// as well, so inserting or reordering values there changes how rows are written.
bool is_range(int code) {
  return code >= to_int(enum_attribute_list::物理防御) && code <= to_int(enum_attribute_list::魔法攻击);
}

}  // namespace

YUNXU_COMPONENT(pet_item);
YUNXU_COMPONENT(egg_item);
YUNXU_COMPONENT(hatching_progress);

void pet_item::on_attach() {
  text = Find<Text>("info");
  iocn = Find<Image>("iocn");
  frame = Find<Image>("frame");
  state = Find<Image>("state");
}

void pet_item::Init(const PetPtr& pet) {
  if (!pet) return;
  // Kept so that a cell can be traced back to its pet: selection reads it, and feeding looks for
  // the cell to refresh by it.
  crt_pet = pet;
  text.set_text(fmt::format("{}lv:{}", pet->petName, pet->level));
  iocn.set_sprite(UI_Manager::GetEquipSprite("UI/pet/", pet->petName));
  // The quality is stored as text; one that is not a number is drawn as quality 1.
  frame.set_sprite(frame_of(try_parse<int>(pet->quality).value_or(1)));
  state.set_active(pet->pet_state != PetState::idle);
  // The state's own text is the name of its picture, so a new state needs a sprite of that name
  // under UI/pet/.
  if (pet->pet_state != PetState::idle)
    state.set_sprite(UI_Manager::GetEquipSprite("UI/pet/", pet->pet_state));
}

void egg_item::Init(const std::string& egg_name, int egg_count) {
  egg = egg_name;
  count = egg_count;
  Find<Image>("icon").set_sprite(UI_Manager::GetEquipSprite(egg));
  Find<Text>("info").set_text(egg);
  // Each cell is one egg; only the one being hatched is marked, so that it is not taken for a bag egg.
  Find<Text>("count").set_text(count == -1 ? "孵化中" : "");
}

// Writes over the count text that Init sets, so it has to be called after Init.
void egg_item::stands_for(int eggs) { Find<Text>("count").set_text(fmt::format("×{}", eggs)); }

void hatching_progress::on_create() {
  pos_list = Find("Pet_list/Viewport/items");
  pos_pet_btn = Find("Pet_info/btn_list");
  hatching_Slider = Find<Slider>("Pet_info/hatching_Slider");
  countdown_text = Find<Text>("Pet_info/hatching_Slider/countdown_text/info");
  petQuantityText = Find<Text>("Pet_list/Text");
  pet_receive = Find<Button>("Pet_info/pet_receive");
  hatching_Slider.set_active(false);
  pet_receive.set_active(false);
  on_click(pet_receive, [this] { ReceivePet(); });

  info_list_ = Find("Pet_info/base_info/Scroll View");
  const Node rows = Find("Pet_info/base_info/Scroll View/Viewport/Content");
  ClearObject(rows);
  // Rows are added in the order of the enum, and Obtain_Pet turns a row's index back into its
  // attribute. This holds only while the enum's values run from 0 without gaps.
  for (const enum_attribute_list attribute : enum_values<enum_attribute_list>()) {
    const auto row = Battle_Tool::Find_Prefabs("info_item").instantiate<info_item>(rows);
    // Ends the loop instead of skipping one row, since a skipped row would shift the later ones
    // onto the wrong attributes.
    if (!row) break;
    row->Show(attribute, "");
    info_rows_.push_back(row);
  }
  const Node tabs = Find("btn_list");
  ClearObject(tabs);
  for (int i = 0; i < count_of(btn_list); ++i) {
    const auto tab = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(tabs);
    if (!tab) break;
    tab->Show(i, btn_list[static_cast<std::size_t>(i)]);
    on_click(tab->node(), [this, i] { onClick(i); });
    tabs_.push_back(tab);
  }
  ClearObject(pos_pet_btn);
  // A button's place in pet_list_btn is its identity: onPetClick reads the action's name by it,
  // and Show_Btn counts on 孵化 being at 0.
  for (int i = 0; i < count_of(pet_list_btn); ++i) {
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(pos_pet_btn);
    if (!button) break;
    button->Show(i, pet_list_btn[static_cast<std::size_t>(i)]);
    on_click(button->node(), [this, i] { onPetClick(i); });
  }
}

void hatching_progress::Show() {
  Base_Mono::Show();
  hatching_Slider.set_active(false);
  Base_Show();
}

// Redraws the tab from the records. The selection survives because the list functions look up the
// former choice among the new cells.
void hatching_progress::Base_Show(bool after_action) {
  for (const auto& tab : tabs_) tab->Selected(tab->index == index);
  // A countdown left running would go on writing to the slider and could bring up the receive
  // button over the pets tab.
  stop(countdown_);
  ClearObject(pos_list);
  pet_cells_.clear();
  egg_cells_.clear();
  pos_pet_btn.set_active(true);
  index == pets_tab ? DisplayPetList(after_action) : DisplayPetEggs();
}

void hatching_progress::onClick(int tab) {
  Alert_Dec::Show("切换到" + btn_list[static_cast<std::size_t>(tab)]);
  index = tab;
  // Base_Show does not touch the receive button, so it has to be hidden here; choosing the
  // hatching egg again restarts the countdown, which brings it back when the egg is due.
  pet_receive.set_active(false);
  hatching_Slider.set_active(false);
  Show();
}

void hatching_progress::onPetClick(int action) {
  const std::string& name = pet_list_btn[static_cast<std::size_t>(action)];
  // Hatching works on the chosen egg, not on a pet, so it is handled before the check for a
  // selected pet.
  if (name == "孵化") return start_hatching();
  // The pet's actions show only while a pet is selected; one released meanwhile is no longer there.
  if (!selected_pet_ || !pets::pet_with(selected_pet_->identity())) return;
  if (name == "守护") return GetPetGuard();
  if (name == "丢弃") return DeletePet();
  if (name == "喂养") return FeedPet();
  if (name == "探险") return PetExpeditionGo();
}

// With state true every button but the one at pos shows; with false only that one does. For a pet,
// (true, 0) hides 孵化 and shows the other four; for a bag egg, (false, 0) leaves 孵化 alone.
void hatching_progress::Show_Btn(bool state, int pos) {
  const auto buttons = pos_pet_btn.children();
  for (int i = 0; i < count_of(buttons); ++i)
    buttons[static_cast<std::size_t>(i)].set_active((i == pos) != state);
}

// Makes a cell for each owned pet and restores the selection: the pet chosen before if it is still
// in the list, otherwise the first one. With no pets the selection is dropped and the empty line
// is shown.
void hatching_progress::DisplayPetList(bool after_action) {
  hatching_Slider.set_active(false);
  Ref<pet_item> chosen;
  for (const PetPtr& pet : SumSave::crt_pet.pet_list) {
    const auto cell = Battle_Tool::Find_Prefabs("pet_item").instantiate<pet_item>(pos_list);
    if (!cell) break;
    cell->Init(pet);
    on_click(cell->node(), [this, cell] { Select_Pet(cell); });
    pet_cells_.push_back(cell);
    if (pet == selected_pet_) chosen = cell;
  }
  // After an action the values and buttons come back but Selected is not called, so the new cell
  // stays without a highlight.
  if (chosen && after_action) {
    select_pet_quietly(selected_pet_);
  } else if (chosen || !pet_cells_.empty()) {
    Select_Pet(chosen ? chosen : pet_cells_.front());
  } else {
    selected_pet_.reset();
    show_nothing();
  }
  petQuantityText.set_text(
      fmt::format("数量：{}/{}", count_of(SumSave::crt_pet.pet_list), pets::pet_limit(pets::world_level())));
}

// Lists the egg being hatched first, then the eggs of the bag, and restores the choice held in
// crt_egg.
void hatching_progress::DisplayPetEggs() {
  hatching_Slider.set_active(false);
  const auto add_cell = [this](const std::string& egg, int count) -> Ref<egg_item> {
    const auto cell = Battle_Tool::Find_Prefabs("egg_item").instantiate<egg_item>(pos_list);
    if (!cell) return {};
    cell->Init(egg, count);
    on_click(cell->node(), [this, cell] { Select_Egg(cell); });
    egg_cells_.push_back(cell);
    return cell;
  };
  const auto egg = pets::hatching();
  // The record of the hatching egg names the pet, while the cells go by the egg's name, so the
  // template translates between them.
  const db_pet_vo* hatching = egg ? SumSave::db_pet_dic.value_or(egg->pet_name, nullptr) : nullptr;
  const Ref<egg_item> hatching_cell = hatching ? add_cell(hatching->petEggsName, -1) : Ref<egg_item>{};
  // One cell for every egg of the bag, up to the most of a kind; the egg chosen before stays chosen while the
  // bag holds one.
  Ref<egg_item> first_held;
  // A count of -1 in crt_egg means that the hatching egg was chosen. If nothing hatches any more
  // this stays empty, and the fallback below the loop picks another.
  Ref<egg_item> chosen = crt_egg.second == -1 ? hatching_cell : Ref<egg_item>{};
  int total = 0;
  for (const NamedCount& material : SumSave::crt_bag_resources.Set()) {
    const auto item = std::ranges::find(SumSave::db_stditems, material.first, &Bag_Base_VO::Name);
    if (material.second <= 0 || item == SumSave::db_stditems.end() ||
        item->kind() != EquipConfigTypeList::宠物蛋)
      continue;
    // Added before the cells are capped, so the total counts every egg of the bag; the egg being
    // hatched is not part of it.
    total = saturating_add(total, material.second);
    const int cells = std::min(material.second, most_cells_per_egg);
    for (int one = 0; one < cells; ++one) {
      const auto cell = add_cell(material.first, material.second);
      if (!cell) break;
      if (!first_held) first_held = cell;
      if (!chosen && crt_egg.second > 0 && crt_egg.first == material.first) chosen = cell;
      // With 20 eggs and 8 cells, seven cells stand for one egg each and the last for 20 - 8 + 1 =
      // 13, which together make 20.
      if (one == cells - 1 && material.second > cells) cell->stands_for(material.second - cells + 1);
    }
  }
  // Without a former choice a bag egg goes before the hatching one; the hatching egg is chosen
  // only when the bag has none.
  if (!chosen) chosen = first_held ? first_held : hatching_cell;
  if (chosen) {
    Select_Egg(chosen);
  } else {
    crt_egg = {"", 0};
    show_nothing();
  }
  petQuantityText.set_text(fmt::format("数量：{}", total));
}

void hatching_progress::Select_Pet(const Ref<pet_item>& cell) {
  for (const auto& other : pet_cells_) {
    if (other) other->Selected(other == cell);
  }
  select_pet_quietly(cell->crt_pet);
}

// Fills the rows and offers the pet's actions, but touches no cell. Select_Pet sets the highlight
// first and then comes through here.
void hatching_progress::select_pet_quietly(const PetPtr& pet) {
  selected_pet_ = pet;
  Show_Btn(true, 0);
  Obtain_Pet(selected_pet_.get());
}

// The count held by the cell decides the mode: -1 shows the countdown and hides the action
// buttons, while a bag egg hides the slider and offers 孵化. Both start by stopping the countdown of
// the former choice.
void hatching_progress::Select_Egg(const Ref<egg_item>& chosen) {
  if (!chosen) return;
  for (const auto& cell : egg_cells_) {
    if (cell) cell->Selected(cell == chosen);
  }
  const std::string egg = chosen->egg;
  const int count = chosen->count;
  const db_pet_vo* pattern = pets::template_of_egg(egg);
  crt_egg = {egg, count};
  stop(countdown_);
  pet_receive.set_active(false);
  if (count == -1 && pets::hatching()) {
    pos_pet_btn.set_active(false);
    hatching_Slider.set_active(true);
    // The slider runs over the whole hatching time while its value is the time left, so it drains
    // towards zero.
    if (pattern) hatching_Slider.set_maximum(pattern->hatchingTime);
    start_countdown(pets::hatching()->pet_name);
  } else {
    pos_pet_btn.set_active(true);
    hatching_Slider.set_active(false);
    Show_Btn(false, 0);
  }
  // Without a template the rows are hidden by Obtain_Pet below, and this line takes their place.
  if (!pattern) say_instead_of_rows("kind/宠物蛋", "该宠物蛋无法孵化");
  Obtain_Pet(pattern);
}

void hatching_progress::show_nothing() {
  if (index == pets_tab) {
    say_instead_of_rows("kind/宠物技能", "还没有灵宠，到【宠物蛋】里孵化一只");
  } else {
    say_instead_of_rows("kind/宠物蛋", "背包里没有宠物蛋");
  }
  Obtain_Pet(nullptr);
  Show_Btn(false, 0);
}

void hatching_progress::say_instead_of_rows(const std::string& picture, const std::string& line) {
  info_list_.set("emptyIcon", picture);
  info_list_.set("emptyText", line);
}

// Serves owned pets and egg templates alike, since both are db_pet_vo. An attribute that the
// record lacks reads as 0, and a range attribute worth 120 is written "0 - 120" followed by its
// unit.
void hatching_progress::Obtain_Pet(const db_pet_vo* pet) {
  for (int code = 0; code < count_of(info_rows_); ++code) {
    const auto& row = info_rows_[static_cast<std::size_t>(code)];
    const auto name = static_cast<enum_attribute_list>(code);
    // With nothing to show, the rows give way to the list's picture and its line.
    row->node().set_active(pet != nullptr);
    if (!pet) {
      row->Show(name, "");
      continue;
    }
    const std::string value = to_text(pet->attribute(code).value_or(0)) + tool_Categoryt::Obtain_unit(code);
    row->Show(name, is_range(code) ? "0 - " + value : value);
  }
}

void hatching_progress::start_countdown(const std::string& pet_name) {
  stop(countdown_);
  countdown_ = start_routine(ShowPlant(pet_name));
}

// The name is taken by value because the routine outlives the call that starts it; a reference
// would dangle after the first wait.
Routine hatching_progress::ShowPlant(std::string pet_name) {
  while (true) {
    const auto egg = pets::hatching();
    const auto left = pets::hatching_left();
    // Ends quietly when the egg was received or another one took its place, so an old countdown
    // never offers the wrong pet.
    if (!egg || egg->pet_name != pet_name || !left) {
      hatching_Slider.set_active(false);
      co_return;
    }
    // Strictly below zero, as in receive_pet, which still refuses at exactly 0. Offering the
    // button at 0 would allow a click that gives nothing.
    if (*left < 0) {
      hatching_Slider.set_active(false);
      hatching_Slider.set_value(0);
      pet_receive.set_active(true);
      co_return;
    }
    countdown_text.set_text("剩余时间：" + ConvertSecondsToHHMMSS(saturate<int>(*left), 1));
    hatching_Slider.set_value(static_cast<double>(*left));
    // Drawn every frame, so that it never lags the clock; a text that stays the same costs nothing.
    co_await next_frame();
  }
}

void hatching_progress::start_hatching() {
  // Read before the attempt, for the busy message. That answer comes only when an egg is hatching,
  // so the value is present there.
  const auto egg = pets::hatching();
  // Only a bag egg, with a count above 0, is passed on; the hatching egg's -1 counts as no choice.
  const std::string chosen = crt_egg.second > 0 ? crt_egg.first : "";
  switch (pets::start_hatching(chosen)) {
    case pets::HatchStart::full:
      return Alert_Dec::Show("宠物数量已满");
    case pets::HatchStart::busy:
      return Alert_Dec::Show("宠物" + egg->pet_name + " 正在孵化");
    case pets::HatchStart::no_egg:
      return Alert_Dec::Show("请选择需要孵化的宠物");
    case pets::HatchStart::no_template:
      return Alert_Dec::Show("该宠物蛋无法孵化");
    case pets::HatchStart::started:
      break;
  }
  Alert_Dec::Show("宠物" + pets::hatching()->pet_name + " 孵化开始");
  // Moves the choice from the bag egg to the hatching one, so that the redraw selects its cell and
  // starts the countdown.
  crt_egg = {chosen, -1};
  Base_Show();
}

void hatching_progress::ReceivePet() {
  pet_receive.set_active(false);
  const PetPtr pet = pets::receive_pet();
  // Nothing was received, so the tab is only redrawn and no change of the hero's attributes is
  // announced.
  if (!pet) return Base_Show();
  Show();
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
}

// Relies on onPetClick having checked that a pet is selected and still owned, as do the other pet
// actions.
void hatching_progress::GetPetGuard() {
  pets::guard(selected_pet_);
  tool_Categoryt::Base_Task(guard_guide_task);
  Alert_Dec::Show("当前宠物已开始守护");
  after_change();
}

void hatching_progress::PetExpeditionGo() {
  if (!pets::send_away(selected_pet_)) return Alert_Dec::Show("当前探险队伍已满，请先完成探险");
  Alert_Dec::Show("当前宠物已开始探险");
  tool_Categoryt::Base_Task(expedition_guide_task);
  after_change();
}

void hatching_progress::DeletePet() {
  // Clears the selection before the redraw, while the local pointer keeps the pet alive for its
  // name in the message after it has left the list.
  const PetPtr pet = std::exchange(selected_pet_, nullptr);
  pets::release(pet);
  Alert_Dec::Show("宠物" + pet->petName + "已丢弃");
  SumSave::crt_achievement.increase_date_Exp(Achieve_collect::放生宠物, 1);
  onClick(pets_tab);
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
}

void hatching_progress::FeedPet() {
  NeedConsumables(pet_food, 1);
  if (RefreshConsumables()) {
    db_pet_vo& pet = *selected_pet_;
    pets::feed(pet);
    SumSave::crt_pet.MysqlData();
    // Only the fed pet's cell is refreshed in place, which keeps the list and its highlight; a
    // full redraw is not needed.
    for (const auto& cell : pet_cells_) {
      if (cell && cell->crt_pet == selected_pet_) cell->Init(selected_pet_);
    }
    Alert_Dec::Show(fmt::format("喂养成功,宠物 {}等级lv：{}经验：{}/{}", pet.petName, pet.level, pet.exp,
                                pets::exp_needed(pet)));
    Obtain_Pet(&pet);
    tool_Categoryt::Base_Task(feed_guide_task);
  }
  // Without food nothing is fed, and nothing is said: the button simply does nothing.
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
}

// The common end of guarding and sending away: the pet stays selected through the redraw, without
// a highlight.
void hatching_progress::after_change() {
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
  Base_Show(true);
}

}  // namespace yunxu
