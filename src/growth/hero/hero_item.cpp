/*
 * Fills a class tile from its row; a null row is stored but leaves the display unchanged.
 */
#include "growth/hero/hero_item.h"

namespace yunxu {

YUNXU_COMPONENT(hero_item);

void hero_item::Data(const db_hero_vo* row) {
  data = row;
  if (!data) return;
  Find<Text>("base_info").set_text(data->hero_name);
  figure_ = HeroFigure(Find("bg_icon/skin"), 0);
  figure_.show(data->hero_name);
}

}  // namespace yunxu
