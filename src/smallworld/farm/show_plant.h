#pragma once

#include "data/records/farm.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// One plot of the farm: its plant and countdown, "已成熟" once ripe, or "可播种".
class seed_item : public Base_Mono {
 public:
  /// Draws the plot as the farm record has it now.
  void Init(const Plot& plot);

  int index = -1;

 protected:
  void on_attach() override;

 private:
  Image icon;
  Text info;
};

/// The farm of the small world: the seed to sow, the plots, the harvest, further plots and the guarding pet.
class show_Plant : public Base_Mono {
 public:
  void Show() override;
  /// Draws the plots and the guard.
  void Base_Show();
  void pet_Init();

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  void OnSelect(int option);
  void OnClick(int button);
  void PlantInfo(int plot);
  void Harvest();
  void Expansion();
  void ConfigExpansion();
  /// Redraws every cell from the farm record, and makes or drops cells when the plots changed in number.
  void tick();

  static inline const Texts btn_list{"扩容", "播种", "收获"};
  std::optional<std::string> currentPlant;
  std::vector<Ref<seed_item>> panltList;
  Dropdown plantDropdown;
  Node pos_panlt;
  Image pet_guardImage;
  Text pet_guardtext;
  Sprite transparent;
};

}  // namespace yunxu
