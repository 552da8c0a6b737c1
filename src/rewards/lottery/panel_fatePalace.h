#pragma once

#include "data/records/daily_counters.h"
#include "data/records/offers.h"
#include "frame/ui/btn_item.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// The fate palace: a lottery in issues, paid in fate coins, whose draws unlock an issue's milestones.
class panel_fatePalace : public Panel_Base {
 public:
  static constexpr const char* coin = "命运金币";

  void Initialize() override;
  void Show() override;

  /// Chooses an issue and shows its prizes.
  void On_btn_item_click(btn_item& item);
  void Single_draw() { draw(1); }
  void Ten_consecutive_draws() { draw(10); }
  void OpenLotteryAttribute();

 private:
  void draw(int count);
  /// The chosen issue's number, and the counts of its draws (none before the first).
  int issue() const { return current_designated ? current_designated->index : 0; }
  const user_needlist_vo::FateDraws* draws() const;
  void show_prizes();
  void show_coins();

  Node designatedTime_items;
  Node fale_items;
  Node LotteryAttribute;
  Text AttributeText;
  Text coins;
  Ref<btn_item> current_designated;
  const db_fate_vo* current_row = nullptr;
};

/// One prize of an issue: its picture, the quantity it gives, and how often of its stock it was drawn.
class fate_item : public Base_Mono {
 public:
  void Init(const db_fate_vo::Prize& prize, int num);

 protected:
  void on_attach() override;

 private:
  Image item_image;
  Text quantity;
  Text number;
};

}  // namespace yunxu
