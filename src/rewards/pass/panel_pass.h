#pragma once

#include "data/records/battle_pass.h"
#include "frame/ui/material_item.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

class pass_item;
class task_item;

/// The battle pass: six daily tasks, the pass level, and a row of rewards for each level.
class panel_pass : public Panel_Base {
 public:
  void Initialize() override;
  void Show() override;
  /// Rebuilds the level rows.
  void Base_Show();
  void Show_Pass_Progress();
  void ShowLv();

  void OnTaskClick(task_item& item);
  /// Opens the accumulated pass rewards.
  void OnTaskInfoClick();
  void GetReward(pass_item& item);
  void GetupLvReward(pass_item& item);

 protected:
  void on_attach() override;

 private:
  /// Draws a row with the flags of its level.
  static void draw(pass_item& item);
  void claim(pass_item& item, int track);

  int index = 0;
  std::vector<Ref<task_item>> dic_task;
  std::vector<Ref<pass_item>> rows;
  Node pass_list;
  Text task_info;
  Text lv_exp;
};

/// A level of the pass: its number, and the cells of its normal and its upgraded reward.
class pass_item : public Base_Mono {
 public:
  static constexpr int levels_to_panel = 5;

  /// Keeps the row and draws its level and cells.
  void Data(const user_pass_vo& row);
  const user_pass_vo& Data() const { return *data; }
  /// Lights the cells of each track whose flag is 0, which a tap then claims.
  void Set(int lv, int upLv);
  void OnReceive();
  void OnupLvReceive();

 private:
  void Show_Info(const std::string& reward, const Node& container, bool upgraded);

  const user_pass_vo* data = nullptr;
  std::vector<Ref<material_item>> cells[2];
  bool open[2] = {false, false};
};

/// A daily task: its text, its progress and its reward, and the mark of its claim.
class task_item : public Base_Mono {
 public:
  void Show(int i, int value, bool isFinish);
  void progress(int value, bool isFinish);
  /// Whether the counter has reached the target.
  bool State(int value) const;
  int task() const { return index; }

 private:
  int index = 0;
};

}  // namespace yunxu
