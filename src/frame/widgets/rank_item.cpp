/*
 * Fills a ranking row's texts by one of two pairs of calls, Data with Show_index or Data2 with
 * Show_index2.
 */
#include "frame/widgets/rank_item.h"

namespace yunxu {

YUNXU_COMPONENT(rank_item);

void rank_item::on_attach() {
  rank_name = Find<Text>("rank_name");
  rank_value = Find<Text>("rank_value");
  rank_type = Find<Text>("rank_type");
  rank_index = Find<Text>("rank_index");
}

void rank_item::Data(const base_rank_vo& entry) {
  data = entry;
  rank_name.set_text(fmt::format("{}Lv.{}", entry.rank_name, entry.Ranking_lv));
  rank_value.set_text(std::to_string(entry.Ranking_value));
  rank_type.set_text(entry.rank_type);
}

void rank_item::Show_index(int place) { rank_index.set_text(std::to_string(place)); }

void rank_item::Data2(const mo_world_boss_rank::Entry& entry) {
  // Stored even without a uid; the texts then keep what they showed before.
  data2 = entry;
  if (entry.uid.empty()) return;
  rank_name.set_text(entry.name);
  rank_value.set_text(std::to_string(entry.value));
}

// These entries have no class, so their place goes into the text that Data uses for it.
void rank_item::Show_index2(int place) { rank_type.set_text(std::to_string(place)); }

}  // namespace yunxu
