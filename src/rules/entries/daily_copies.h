#pragma once

#include "data/records/map.h"
#include "frame/ui/panel_base.h"

namespace yunxu {

/// One daily dungeon's row: its boss, its element and today's attempts.
class copies_item : public Base_Mono {
 public:
  void Init(const user_map_vo& map, int used, int allowed);
  /// The attempts, as the confirmation shows them.
  std::string ShowInfo() const;
  /// Counts one attempt.
  void updatestate();
  bool IsSate() const { return number < maxnumber; }

  user_map_vo index;
  int number = 0;
  int maxnumber = 0;

 protected:
  void on_attach() override;

 private:
  void show_info();

  Image icon;
  Text info;
  Text base_name;
};

/// The daily dungeons, from hero level 30: each a one-boss fight whose reward follows the damage dealt.
class Daily_copies : public Panel_Base {
 public:
  static constexpr int open_level = 30;

  void Initialize() override;
  void Show() override;
  /// The attempts a day of a hero of that level: one more for every hundred levels.
  static int attempts(int level) { return level / 100 + 1; }

 private:
  void confirm(const Ref<copies_item>& row);
  void enter(const Ref<copies_item>& row);

  Node pos_crtmap;
};

}  // namespace yunxu
