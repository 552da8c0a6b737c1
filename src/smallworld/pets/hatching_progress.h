#pragma once

#include "data/records/pets.h"
#include "frame/ui/base_mono.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/info_item.h"

namespace yunxu {

/// The cell of an owned pet: its picture in the frame of its quality, its name and level, and a mark while it
/// guards or is away.
class pet_item : public Base_Mono {
 public:
  void Init(const PetPtr& pet);
  void Selected(bool selected) { node().set("selected", selected); }

  PetPtr crt_pet;

 protected:
  void on_attach() override;

 private:
  Text text;
  Image iocn;
  Image frame;
  Image state;
};

/// The cell of one egg: its picture and name, and a mark on the egg being hatched.
class egg_item : public Base_Mono {
 public:
  /// A count of -1 marks the egg being hatched; otherwise it is the number of that egg in the bag.
  void Init(const std::string& egg_name, int egg_count);
  /// Marks the last cell of a kind with more eggs than cells with the number of eggs that it stands for.
  void stands_for(int eggs);
  void Selected(bool selected) { node().set("selected", selected); }

  std::string egg;
  int count = 0;
};

/// The pets of the small world: hatching eggs, and feeding, guarding, sending out and releasing pets.
class hatching_progress : public Base_Mono {
 public:
  void Show() override;
  /// Draws the current tab. A redraw after an action on the selected pet keeps it selected without a
  /// highlight.
  void Base_Show(bool after_action = false);

  /// The most cells that the egg list makes for one kind of egg, so that a bag of hundreds stays quick to
  /// draw and every kind within reach; the last cell tells how many it stands for, and the count every egg.
  static constexpr int most_cells_per_egg = 8;

 protected:
  void on_create() override;

 private:
  enum Tab { pets_tab, eggs_tab };

  void onClick(int tab);
  void onPetClick(int action);
  void Show_Btn(bool state, int pos);
  void DisplayPetList(bool after_action);
  void DisplayPetEggs();
  void Select_Pet(const Ref<pet_item>& cell);
  /// Selects the pet without highlighting a cell: its values and its actions are shown.
  void select_pet_quietly(const PetPtr& pet);
  void Select_Egg(const Ref<egg_item>& cell);
  /// Shows what a pet or a template is worth at its level; with none, hides the rows.
  void Obtain_Pet(const db_pet_vo* pet);
  /// The tab has nothing to choose: the attribute list shows a picture and a line of the tab's in place of
  /// its rows, and only 孵化 is offered.
  void show_nothing();
  /// The picture and the line that the attribute list shows while its rows are hidden.
  void say_instead_of_rows(const std::string& picture, const std::string& line);
  void start_countdown(const std::string& pet_name);
  Routine ShowPlant(std::string pet_name);

  void start_hatching();
  void ReceivePet();
  void GetPetGuard();
  void DeletePet();
  void FeedPet();
  void PetExpeditionGo();
  void after_change();

  static inline const Texts btn_list{"宠物", "宠物蛋"};
  static inline const Texts pet_list_btn{"孵化", "守护", "丢弃", "喂养", "探险"};

  Node pos_list;
  Node pos_pet_btn;
  std::vector<Ref<btn_item>> tabs_;
  Node info_list_;
  std::vector<Ref<info_item>> info_rows_;
  std::vector<Ref<pet_item>> pet_cells_;
  std::vector<Ref<egg_item>> egg_cells_;
  /// The selected pet, kept across redraws while it is owned.
  PetPtr selected_pet_;
  /// The selected egg, and the number of it in the bag: -1 for the egg being hatched, 0 for none.
  std::pair<std::string, int> crt_egg{"", 0};
  int index = pets_tab;
  Slider hatching_Slider;
  Text countdown_text;
  Text petQuantityText;
  Button pet_receive;
  TaskId countdown_ = 0;
};

}  // namespace yunxu
