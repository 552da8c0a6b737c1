/*
 * Walks the loaded tables and reports drop lines that do not fit the item table, changing no table
 * itself. Picture lookups are made for the lookup alone; their results are dropped.
 */
#include "rules/rules/content_checker.h"

#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/log.h"

namespace yunxu::Battle_Tool {

void tool_map() {
  constexpr std::size_t line_fields = 3;
  for (const user_map_vo& map : SumSave::db_maps) {
    const Texts lines = split(map.ProfitList, '&');
    if (lines.size() >= 2) {
      for (const std::string& line : lines) {
        const Texts fields = split(line, ' ');
        // The field count is tested first because the later tests read fields 0 and 2.
        if (fields.size() != line_fields) {
          log_error(map.map_name + " " + line);
        } else if (fields[0] != fields[2]) {
          log_error("配表错误 " + map.map_name + " " + line);
        } else if (!find_item(fields[0])) {
          log_error("连接错误 与数据库关联错误" + map.map_name + " " + line);
        }
      }
    }
    for (const std::string& monster : split_nonempty(map.monster_list, ' '))
      UI_Manager::GetAtlasSprite("Prefabs/monsters/", monster);
  }
}

void tool_item() {
  for (const Bag_Base_VO& item : SumSave::db_stditems) UI_Manager::GetEquipSprite(item.Name);
}

}  // namespace yunxu::Battle_Tool
