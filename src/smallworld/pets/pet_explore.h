#pragma once

#include "data/records/pets.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// The slot of a pet that is away: its picture, red while selected.
class explore_item : public Base_Mono {
 public:
  void Init(const PetPtr& pet);
  const PetPtr& SetData() const { return crt_pet; }
  void Selected(bool selected) { node().set("selected", selected); }

 private:
  PetPtr crt_pet;
};

/// The expeditions: the pets that are away, what the selected one has gathered, its harvest, and the
/// exploration map, where stamina buys a draw of a place's rewards.
class Pet_explore : public Base_Mono {
 public:
  void Show() override;
  void Hide();
  /// Offers four places of the map anew.
  void Init();

 protected:
  void on_create() override;
  void on_frame() override { GainRewards(); }

 private:
  void Base_Show();
  void Obtain_Pet(const Ref<explore_item>& item);
  /// Settles the selected pet, and redraws its gains when they changed.
  void GainRewards();
  void UpExplorationTime(int64_t maxtime, int64_t time);
  void FunctionButton(int button);
  void Harvest();
  void MapButton(int button);
  void displayPhysical();
  void clear_cells();

  static inline const Texts function_btn_list{"收获", "探索"};
  static constexpr int slot_holders = 3;
  static constexpr int map_choices = 4;

  std::vector<Node> holders_;
  std::vector<Node> slot_cells_;
  std::vector<Ref<explore_item>> pet_cells_;
  Ref<explore_item> crt_explore;
  /// The place of the map that each map button offers, by the row's index in the table.
  std::vector<Node> button_map;
  std::vector<int> offered_;
  Node explore_map;
  Node pos_Items;
  Text info;
  Text physicalStrength;
  Slider physicalStrengthSlider;
  std::optional<OrderedMap<std::string, int>> shown_gains_;
};

}  // namespace yunxu
