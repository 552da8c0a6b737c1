#pragma once

#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"
#include "growth/skills/allocation_skill_damage.h"
#include "growth/skills/offect_up_skill.h"
#include "growth/skills/skill_cell.h"

namespace yunxu {

/// The actions on a selected skill, by button index.
YUNXU_ENUM(skill_Offect_btn_list, 上阵, 升级, 分配, 下阵)

/// The owned skills of one kind, twelve to a page, with the description of the selected one and what can be
/// done with it: equip, upgrade, allot internal force, unequip.
class panel_skill : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;

  void Select_Btn(const Ref<btn_item>& tab);
  void Show_skill();
  void Page_Change();
  void Select_skill(const Ref<skill_offect_item>& cell);
  void Open_Select_Btn();
  void Show_info();
  void Select_Offect_Btn(skill_Offect_btn_list action);
  void UpLv();
  void Next_formation();
  void acceptdata(const SkillPtr& skill);

  static void LearningSkillsTask();
  static void EquipmentSkillTasks();
  static void SkillUpgradeTask();

 protected:
  void on_attach() override;

 private:
  skill_btn_list select_btn_type = skill_btn_list::战斗;
  int page_index = 0;
  int crt_skill_number = 0;
  Ref<skill_offect_item> user_skill;
  int need_exp = 0;
  std::vector<Ref<btn_item>> tabs;
  OrderedMap<skill_Offect_btn_list, Ref<btn_item>> btn_item_dic;
  Ref<offect_up_skill> offect_skill;
  Ref<allocation_skill_damage> allocation;
  Text base_info, page_info;
  Node list;
};

}  // namespace yunxu
