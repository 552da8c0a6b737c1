#pragma once

#include "frame/ui/material_item.h"
#include "smallworld/crafting/weighted_random_picker.h"

namespace yunxu {

class Alchemy_button_pos_item;
class effect_gather;

/// The alchemy window. Herbs go into the slots, one each, by hand or by a learned formula; the 天麻 infused
/// buys tries of the timing game, whose points make the pill stronger. The pill is drawn by the herbs'
/// weights, or fixed by the formula. Herbs and 天麻 are paid at the start, and the pill is in the seed book
/// from then on, growing with every point won: a game cut short keeps what it has won.
class Alchemy : public Base_Mono {
 public:
  /// Shows the window and refreshes it.
  void Show() override;
  /// Registers a slot; the slots keep the order in which they registered.
  void Init_Pos(const Ref<Alchemy_button_pos_item>& marker);
  /// The game's end, with its points.
  void Confirm_Number(int points);
  /// A point won during the game.
  void Points_Won(int points);

  /// Rebuilds the herb list and the formula list, and empties the slots.
  void base_Show();
  void btn_Select_Material(const Ref<material_item>& cell);
  void close_Select_Material(const std::string& key);
  void OnValueChange(int option);
  void Open_Slider(double value);
  void btn_Confirm();
  void Show_Success_rate();
  void show_info();

  bool brewing() const { return brew.has_value(); }

  std::vector<WeightedItem> eighteditems;
  OrderedMap<std::string, Node> pos_list;
  /// By slot: the herb and 1, or 0 for an empty slot.
  OrderedMap<std::string, NamedCount> Select_Materials;
  /// 0 for none, k for entry k − 1 of the formulas.
  int select_formula = 0;
  Texts Dropdown_lists;

 protected:
  void on_attach() override;
  void on_create() override;

 private:
  /// An alchemy paid for and not yet reported: its pill, and the formula it has taught so far.
  struct Brew {
    const db_seed_vo* seed = nullptr;
    int formula_level = 0;
    std::string herbs;
    SeedPtr pill;
    SeedPtr formula;
    int points = 0;
  };

  void Select_Formula();
  void Show_Slider();
  void show_controls(bool shown);
  void empty_slot(const std::string& key);
  void give_back(const std::string& herb);
  const SeedEntry* chosen_formula() const;
  /// Whether the herbs in the slots, or the chosen formula, make a pill whatever is drawn.
  bool can_yield() const;
  /// The seed row of the pill that this alchemy makes.
  const db_seed_vo* draw_seed() const;
  /// Brings the pill and the formula in the seed book to the points won, and queues the book.
  void brew_to(int points);

  Node pos_materials;
  Dropdown lists;
  Button confirm;
  Slider slider;
  Text slider_info;
  Button show_rate;
  Button lottery_attribute;
  Ref<effect_gather> game;
  std::vector<Ref<material_item>> herb_cells;
  OrderedMap<std::string, Ref<material_item>> slot_cells;
  std::optional<Brew> brew;
};

}  // namespace yunxu
