// New pieces of equipment: a quality and one random affix for each step of it.
#pragma once

#include "data/records/item.h"
#include "data/records/map.h"

namespace yunxu::tool_Categoryt {

/// Equipment of a quality, or of a drawn quality for −1; a quality is drawn in either case. Quality 0 gives
/// the text of four fields, without affixes. The item is in no list yet.
ItemPtr crate_equip(const std::string& bag_name, int lv, const user_map_vo* map);
/// Equipment from a drop. With a map outside the daily dungeons, `isSuperlative` lets a due supreme chest
/// make it 神话 and take the chest.
ItemPtr crate_equip(const std::string& bag_name, bool boss, bool isSuperlative, const user_map_vo* map);

/// A drawn quality from 1 to 7; a boss's is at least 4, and 7 one time in ten.
int Quality(bool boss);

}  // namespace yunxu::tool_Categoryt
