/*
 * Draws the farm record as cells and turns taps into calls of the farm rules. tick does the
 * drawing, every frame and again after a tap has changed the plots, and reads the record afresh
 * each time. The seed picked in the dropdown waits in currentPlant until an empty plot is tapped.
 * Expansion only makes an offer; ConfigExpansion does the work once the player agrees.
 */
#include "smallworld/farm/show_plant.h"

#include "data/records/sum_save.h"
#include "frame/ui/alert.h"
#include "frame/ui/alert_dec.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/ui_manager.h"
#include "rules/rules/prefabs.h"
#include "smallworld/farm/farm_rules.h"

namespace yunxu {

YUNXU_COMPONENT(seed_item);
YUNXU_COMPONENT(show_Plant);

void seed_item::on_attach() {
  icon = Find<Image>("icon");
  info = Find<Text>("info");
}

void seed_item::Init(const Plot& plot) {
  const user_plant_vo* plant = farm::plant_on(plot);
  // A plot whose seed the content no longer knows also counts as empty here, in step with
  // farm::sow, which lets it be sown over.
  if (!plant) {
    icon.set_active(false);
    info.set_text("可播种");
    node().set("state", std::string("empty"));
    return;
  }
  const int64_t left = farm::seconds_left(plot, *plant);
  icon.set_active(true);
  // In this branch left is at least 1: 61 reads 00:01:00 and 1 reads 00:00:00. At 0 the other
  // branch shows the harvest's picture instead of the plant's.
  if (!farm::ripe_to_hand(left)) {
    icon.set_sprite(UI_Manager::GetEquipSprite(plant->plantName));
    // The countdown runs one second ahead of the clock, so that it reads 00:00:00 in the last second before
    // the plant is ripe.
    info.set_text(ConvertSecondsToHHMMSS(saturate<int>(left - 1)));
    node().set("state", std::string("growing"));
  } else {
    icon.set_sprite(UI_Manager::GetEquipSprite(plant->HarvestMaterials));
    info.set_text("已成熟");
    node().set("state", std::string("ripe"));
  }
}

void show_Plant::on_create() {
  const Node buttons = Find("btn_list");
  ClearObject(buttons);
  for (int i = 0; i < count_of(btn_list); ++i) {
    const auto button = Battle_Tool::Find_Prefabs("btn_item").instantiate<btn_item>(buttons);
    if (!button) continue;
    button->Show(i, btn_list[static_cast<std::size_t>(i)]);
    button->node().set("primary", btn_list[static_cast<std::size_t>(i)] == "收获");
    // The number is captured by value, because the loop variable is gone by the time of the tap.
    on_click(button->node(), [this, i] { OnClick(i); });
  }
  plantDropdown = Find<Dropdown>("plant_Dropdown");
  // The prompt takes option 0, so the seeds start at 1; OnSelect relies on this and reads 0 as no
  // choice.
  Texts options{"请选择种子"};
  for (const user_plant_vo& plant : SumSave::db_plants) options.push_back(plant.plantName);
  plantDropdown.set_options(std::move(options));
  plantDropdown.on_change(this, [this](int option) { OnSelect(option); });
  pos_panlt = Find("Scroll View/Viewport/Content");
  pet_guardImage = Find<Image>("pet_guard/display/icon");
  pet_guardtext = Find<Text>("pet_guard/info/name");
  // Keeps the picture that the template came with; pet_Init puts it back when no pet is guarding.
  transparent = pet_guardImage.sprite();
}

void show_Plant::Show() {
  Base_Mono::Show();
  Base_Show();
}

void show_Plant::Base_Show() {
  pet_Init();
  ClearObject(pos_panlt);
  // Must go together with the nodes above: tick makes new cells by the length of this list, so
  // entries left in it would keep the view empty.
  panltList.clear();
  tick();
}

void show_Plant::on_frame() {
  // Drawn every frame, so that a cell turns ripe in the very frame in which 收获 would take it; a text that
  // stays the same costs nothing.
  tick();
}

void show_Plant::tick() {
  if (!node().active()) return;
  const auto& plots = SumSave::crt_plant.user_plants;
  while (count_of(panltList) < count_of(plots)) {
    const auto cell = Battle_Tool::Find_Prefabs("seeditem").instantiate<seed_item>(pos_panlt);
    // Without a new cell the list cannot grow, and the loop would never end.
    if (!cell) return;
    cell->index = count_of(panltList);
    // The plot number is fixed when the cell is made; a cell keeps its place in the list until
    // Base_Show rebuilds them all.
    on_click(cell->node(), [this, plot = cell->index] { PlantInfo(plot); });
    panltList.push_back(cell);
  }
  for (int i = 0; i < count_of(panltList); ++i) {
    const auto& cell = panltList[static_cast<std::size_t>(i)];
    if (i < count_of(plots)) cell->Init(plots[static_cast<std::size_t>(i)]);
  }
}

void show_Plant::pet_Init() {
  PetPtr guard;
  for (const PetPtr& pet : SumSave::crt_pet.pet_list) {
    // The loop runs on after a match, so the last guarding pet in the list is the one shown.
    if (pet->pet_state == PetState::guarding) guard = pet;
  }
  if (guard) {
    pet_guardImage.set_sprite(UI_Manager::GetEquipSprite("UI/pet/", guard->petName));
    pet_guardtext.set_text(fmt::format("{}lv:{}", guard->petName, guard->level));
  } else {
    pet_guardImage.set_sprite(transparent);
    pet_guardtext.set_text("无守护兽");
  }
}

void show_Plant::OnSelect(int option) {
  // Cleared first, so that going back to the prompt leaves no seed chosen.
  currentPlant.reset();
  if (option <= 0) return;
  const Texts options = plantDropdown.options();
  if (option >= count_of(options)) return;
  currentPlant = options[static_cast<std::size_t>(option)];
  Alert_Dec::Show("当前选择种植 " + *currentPlant);
}

void show_Plant::OnClick(int button) {
  const std::string& action = btn_list[static_cast<std::size_t>(button)];
  if (action == "扩容") return Expansion();
  // This button sows nothing; it only names the next step, and PlantInfo sows when a plot is
  // tapped.
  if (action == "播种") return Alert_Dec::Show(currentPlant ? "请点击空白土地播种" : "请选择播种物品");
  if (action == "收获") return Harvest();
}

void show_Plant::PlantInfo(int plot) {
  const auto& plots = SumSave::crt_plant.user_plants;
  if (plot >= count_of(plots)) return;
  if (const user_plant_vo* plant = farm::plant_on(plots[static_cast<std::size_t>(plot)]))
    return Alert_Dec::Show("当前土地种植" + plant->plantName);
  if (!currentPlant) return Alert_Dec::Show("请选择种子");
  // currentPlant is kept after a sowing, so the same seed can go on plot after plot without being
  // chosen again.
  switch (farm::sow(plot, *currentPlant)) {
    case farm::Sowing::sown:
      Alert_Dec::Show("播种成功");
      break;
    case farm::Sowing::no_seed:
      Alert_Dec::Show("种子不足");
      break;
    case farm::Sowing::no_seed_chosen:
      Alert_Dec::Show("请选择种子");
      break;
    // Both cases were already dealt with at the top of this method, so they need no message.
    case farm::Sowing::occupied:
    case farm::Sowing::no_plot:
      break;
  }
  tick();
}

void show_Plant::Harvest() {
  // Shows one message for each plot taken in, and none when nothing was ripe.
  for (const farm::Harvest& harvest : farm::harvest_ripe()) {
    (void)harvest;
    Alert_Dec::Show("已收获");
  }
  tick();
}

void show_Plant::Expansion() {
  const int plots = count_of(SumSave::crt_plant.user_plants);
  const int level = SumSave::crt_world ? SumSave::crt_world->World_Lv : 0;
  if (plots >= farm::plot_limit(level)) return Alert_Dec::Show("可扩容数量为0");
  const std::string text =
      fmt::format("扩容需要{}{}", enum_name(currency_unit::灵气), farm::plot_price(plots));
  // One offer at a time: a second tap while it waits would otherwise charge the next plot's price.
  if (Alert::is_queued(text)) return;
  Alert::Show("扩容", text, while_alive([this] { ConfigExpansion(); }));
}

void show_Plant::ConfigExpansion() {
  // expand tests the limit and the purse again, as both may have changed while the offer was
  // waiting.
  switch (farm::expand()) {
    case farm::Expansion::at_limit:
      return Alert_Dec::Show("可扩容数量为0");
    case farm::Expansion::too_poor:
      return Alert_Dec::Show("灵气不足");
    case farm::Expansion::added:
      break;
  }
  Base_Show();
  // This view sits at small_World/show_plant, two levels below the panel, which exposes Base_Show
  // to redraw its info text after the payment.
  node().call_ancestor(2, "Base_Show");
}

}  // namespace yunxu
