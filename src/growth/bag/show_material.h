#pragma once

#include "frame/ui/material_item.h"

namespace yunxu {

/// The view of one material, formula or pill in the item window: what it is, how many are held, and a
/// button to use it and one to throw it away where that is allowed. It asks the window, two levels up, to
/// close with "Refresh".
class Show_Material : public Base_Mono {
 public:
  /// A material. Only the books that teach a skill can be used.
  void Init(const NamedCount& material);
  /// A formula, which can only be thrown away.
  void Init(const SeedPtr& formula);
  /// A pill, which can be taken until its limit.
  void Init_Seed(const SeedPtr& pill);

  void Confirm();
  void Discard();
  void hide();

 protected:
  void on_attach() override;

 private:
  /// 1 a formula, 2 a pill.
  static constexpr int formula_type = 1;
  static constexpr int pill_type = bag_seed_vo::pill_list;

  void show_icon(const std::string& name);
  void take_pill();
  void learn();

  Text show_name;
  Text base_info;
  Node confirm;
  Node discard;
  Node pos_icon;
  SeedPtr data_seedmaterial;
  SeedPtr data_material;
  NamedCount data;
  int type = formula_type;
};

}  // namespace yunxu
