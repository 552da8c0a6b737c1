#pragma once

#include "data/records/achievements.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

class ach_item;

/// The achievement book: every achievement in its group, the card of the one chosen, and the claim of its
/// next stage.
class plant_achievement : public Panel_Base {
 public:
  void Initialize() override;
  /// Counts the hero's level and skills again, and refreshes the rows of the open group.
  void Show() override;

  /// Builds the group buttons and their rows, all rows hidden.
  void Insace_Base_Info();
  /// Opens a group, or closes it when it is open.
  void Select_Type(btn_item& temp);
  void Select_Achieve(ach_item& item);
  void Show_Dec();
  void Receive();
  void Close();
  void CompleteAchievementTasks();

 protected:
  void on_frame() override { CompleteAchievementTasks(); }

 private:
  struct Group {
    Ref<btn_item> button;
    std::vector<Ref<ach_item>> rows;
  };
  Group* group_of(const btn_item& button);
  void show_rows(Group& group, bool shown);
  /// The head of the book: how far each group has come.
  void show_standing();

  Node show_offect;
  Text show_name;
  Text show_info;
  Node close;
  Node crt;
  Ref<ach_item> crt_achieve_Item;
  Ref<btn_item> crt_type;
  std::vector<Group> dic;
};

/// One achievement of the book.
class ach_item : public Base_Mono {
 public:
  void Init();

  const db_achievement_VO* data = nullptr;

 protected:
  void on_attach() override {
    info = Find<Text>("info");
    stage = Find<Text>("stage");
  }

 private:
  Text info;
  Text stage;
};

}  // namespace yunxu
