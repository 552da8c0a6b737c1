/*
 * Shows the pets that are away in their slots, the gains of the selected one, and the exploration
 * map. Base_Show rebuilds the slots from the pet list and selects the first away pet; from then on
 * GainRewards runs every frame, settling that pet and redrawing the gains only when they differ
 * from shown_gains_. Harvesting brings the pet home and rebuilds the slots. The map works apart
 * from the pets: Init offers random places, and a click on one pays stamina for a reward through
 * expeditions::explore.
 */
#include "smallworld/pets/pet_explore.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/common/show_color.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/alert_icon.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/material_item.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/random.h"
#include "rules/rules/elapsed_time.h"
#include "rules/rules/prefabs.h"
#include "smallworld/pets/expedition_rules.h"
#include "smallworld/pets/pet_rules.h"

namespace yunxu {

YUNXU_COMPONENT(explore_item);
YUNXU_COMPONENT(Pet_explore);

// Needs a pet: unlike the cell of the pet list, it reads the pointer without a check.
void explore_item::Init(const PetPtr& pet) {
  crt_pet = pet;
  Find<Image>("icon").set_sprite(UI_Manager::GetEquipSprite("UI/pet/", pet->petName));
  Find<Text>("info").set_text(fmt::format("{}lv:{}", pet->petName, pet->level));
}

void Pet_explore::on_create() {
  pos_Items = Find("Income/Viewport/Items");
  info = Find<Text>("Income/Viewport/info");
  explore_map = Find("explore_map");
  physicalStrengthSlider = Find<Slider>("explore_map/Title/Slider");
  physicalStrength = Find<Text>("explore_map/Title/Slider/physicalStrength");
  explore_map.set_active(true);
  displayPhysical();
  const Node holders = Find("explore/pet_pos_btn");
  // Three holders are enough, since expedition_slots gives one slot and at most two more. Raising
  // that limit needs more holders too, or the further slots are not drawn.
  for (int i = 0; i < slot_holders; ++i)
    holders_.push_back(Battle_Tool::Find_Prefabs("pos_item").instantiate(holders));
  const Node functions = Find("explore/function_pos_btn");
  ClearObject(functions);
  for (int i = 0; i < count_of(function_btn_list); ++i) {
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(functions);
    if (!button) break;
    button->Show(i, function_btn_list[static_cast<std::size_t>(i)]);
    button->node().set("primary", i == 0);
    on_click(button->node(), [this, i] { FunctionButton(i); });
  }
  const Node maps = Find("explore_map/Buttons_map");
  for (int i = 0; i < map_choices; ++i) {
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(maps);
    if (!button) break;
    button->Show(i, "");
    on_click(button->node(), [this, i] { MapButton(i); });
    button_map.push_back(button->node());
    // Grows in step with button_map, so one index serves both; the 0 is only a placeholder until
    // Init draws a place.
    offered_.push_back(0);
  }
  on_click(Find("explore_map/close_map"), [this] { explore_map.set_active(false); });
  explore_map.set_active(false);
}

void Pet_explore::Show() {
  Base_Mono::Show();
  Base_Show();
}

void Pet_explore::Hide() {
  clear_cells();
  explore_map.set_active(false);
  node().set_active(false);
}

// Takes down all that Base_Show built, and forgets the selected pet and the gains shown with it.
// The holders stay, as only their contents are made anew.
void Pet_explore::clear_cells() {
  for (const Node& cell : std::exchange(slot_cells_, {})) cell.destroy();
  pet_cells_.clear();
  crt_explore = {};
  ClearObject(pos_Items);
  shown_gains_.reset();
  info.set_text("");
}

// Fills the holders from the left, first with the away pets and then with empty slots up to the
// number that the world level allows.
void Pet_explore::Base_Show() {
  clear_cells();
  const int slots = pets::expedition_slots(pets::world_level());
  std::vector<bool> taken(holders_.size(), false);
  const auto free_holder = [&]() -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < taken.size(); ++i) {
      // The comma marks the holder as taken and then gives its index, so each call hands out
      // another one.
      if (!taken[i]) return taken[i] = true, i;
    }
    return std::nullopt;
  };
  int away = 0;
  for (const PetPtr& pet : SumSave::crt_pet.pet_list) {
    if (pet->pet_state != PetState::away) continue;
    const auto holder = free_holder();
    if (!holder) break;
    const auto cell = Battle_Tool::Find_Prefabs("explore_item").instantiate<explore_item>(holders_[*holder]);
    if (!cell) break;
    cell->Init(pet);
    on_click(cell->node(), [this, cell] { Obtain_Pet(cell); });
    slot_cells_.push_back(cell->node());
    pet_cells_.push_back(cell);
    ++away;
    // The first away pet becomes the selected one, as clear_cells has just emptied crt_explore.
    if (!crt_explore) Obtain_Pet(cell);
  }
  // Counting on from the away pets leaves just the free slots: at level 30 there are two slots, so
  // one away pet leaves one empty cell. With as many pets as slots the loop does not run.
  for (int slot = away; slot < slots; ++slot) {
    const auto holder = free_holder();
    if (!holder) break;
    const auto empty = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(holders_[*holder]);
    if (!empty) break;
    empty->Show(slot, "空位");
    on_click(empty->node(), [] { Alert_Dec::Show("请上阵探索宠物"); });
    slot_cells_.push_back(empty->node());
  }
  // Holders without a slot take no room, so that the slots stand centred.
  for (std::size_t i = 0; i < holders_.size(); ++i) holders_[i].set_active(taken[i]);
  if (!crt_explore) info.set_text("派遣宠物外出探险，可在此收获其所得");
}

void Pet_explore::Obtain_Pet(const Ref<explore_item>& item) {
  for (const auto& cell : pet_cells_) {
    if (cell) cell->Selected(cell == item);
  }
  crt_explore = item;
  // Forgetting the shown gains forces a redraw even when both pets gathered the same, or nothing.
  shown_gains_.reset();
  GainRewards();
}

// Called on every frame, so it has to stay cheap: the time text is renewed each time, but the
// cells only when the gains changed. Without a selected pet, or with an expedition that cannot be
// read, it leaves the view alone.
void Pet_explore::GainRewards() {
  if (!crt_explore) return;
  const PetPtr& pet = crt_explore->SetData();
  const int level = pets::world_level();
  const auto expedition = expeditions::settle_stored(*pet, level);
  if (!expedition) return;
  UpExplorationTime(expeditions::longest_minutes(level),
                    Battle_Tool::SettlementTransport(expedition->start, Elapsed::minutes));
  // An empty optional differs from an empty set of gains, so the first pass after a reset always
  // draws.
  if (shown_gains_ == expedition->gains) return;
  shown_gains_ = expedition->gains;
  ClearObject(pos_Items);
  for (const auto& gain : expedition->gains) {
    if (const auto cell = Battle_Tool::Find_Prefabs("material_item").instantiate<material_item>(pos_Items))
      cell->Init(gain);
  }
}

void Pet_explore::UpExplorationTime(int64_t maxtime, int64_t time) {
  if (time >= maxtime) return info.set_text("当前探索时间已满");
  info.set_text(
      fmt::format("当前探索时间 {} 分钟/Max {} 分钟", Show_Color::Red(time), Show_Color::Red(maxtime)));
}

void Pet_explore::FunctionButton(int button) {
  const std::string& action = function_btn_list[static_cast<std::size_t>(button)];
  if (action == "收获") return Harvest();
  if (action == "探索") {
    explore_map.set_active(true);
    explore_map.move_to_front();
    Init();
  }
}

void Pet_explore::Harvest() {
  if (!crt_explore) return Alert_Dec::Show("请选择收货的宠物");
  // A copy of the pointer, since Base_Show destroys the cell that holds the other one.
  const PetPtr pet = crt_explore->SetData();
  const auto gains = expeditions::bring_home(pet, pets::world_level());
  if (!gains.empty()) Alert_Icon::Show(gains);
  Base_Show();
  SendNotification(NotiList::Refresh_Max_Hero_Attribute);
}

// Each button draws by itself, so two of them may offer the same place. The row is remembered in
// offered_, which is what MapButton goes by, and not the label.
void Pet_explore::Init() {
  const int rows = count_of(SumSave::db_pet_explore);
  for (int i = 0; i < count_of(button_map); ++i) {
    const int row = Random::range(0, rows);
    offered_[static_cast<std::size_t>(i)] = row;
    const auto button = button_map[static_cast<std::size_t>(i)].component<btn_item>();
    if (button)
      button->Show(row,
                   rows > 0 ? SumSave::db_pet_explore[static_cast<std::size_t>(row)].petExploreMapName : "");
  }
  displayPhysical();
}

void Pet_explore::MapButton(int button) {
  const int row = offered_.at(static_cast<std::size_t>(button));
  // The row is checked against the table again, so an empty table leads to an empty name and not
  // to a read past its end.
  const std::string name = row < count_of(SumSave::db_pet_explore)
                               ? SumSave::db_pet_explore[static_cast<std::size_t>(row)].petExploreMapName
                               : "";
  const auto reward = expeditions::explore(name);
  if (!reward) return Alert_Dec::Show("探索次数不足");
  Alert_Dec::Show(fmt::format("探索收益 {} x {}", reward->name, reward->amount));
  // A paid try offers new places and shows the stamina left; a refused one returns earlier and
  // keeps the places as they are.
  Init();
}

void Pet_explore::displayPhysical() {
  const auto [current, most] = expeditions::stamina();
  physicalStrengthSlider.set_maximum(most);
  physicalStrengthSlider.set_value(current);
  physicalStrength.set_text(fmt::format("当前体力值为{}/{}", current, most));
}

}  // namespace yunxu
