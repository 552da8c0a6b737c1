#pragma once

#include "data/records/sum_save.h"
#include "frame/ui/ui_manager.h"
#include "support/in_process.h"

namespace yunxu {

/// The rows that the main screen, the hall, the settings and the ticks read, in place of the shipped content.
inline constexpr const char* hall_content = R"(
  DELETE FROM db_heros; INSERT INTO db_heros (show_name, hero_type) VALUES ('剑修', 1);
  DELETE FROM db_map; INSERT INTO db_map (map_index, map_name, map_type) VALUES (1, '山门', 1);
  DELETE FROM db_lv; INSERT INTO db_lv (hero_lv_exp, world_offect_list, word_lv_max_value, limitation_value, unit_value)
    VALUES ('0 1000 2000', '5 7 9', '100000 200000 300000', '0,0,0,100000,', '5000000000,');
  DELETE FROM db_basetask; INSERT INTO db_basetask (taskid, taskorder, tasktype, TaskDesc, task_dec_value, progress,
    Award, AwardNumber, AwardType) VALUES
    (1001, 1, '功能任务', '初入青石村外', '点下方【地图】。', 0, '灵珠;天麻', '500;3', '灵珠;材料'),
    (1002, 2, '击杀怪物', '击败野狼', '击败五只野狼。', 5, '灵珠', '100', '4');
  DELETE FROM db_setting; INSERT INTO db_setting (setting_type, setting_value) VALUES
    ('自动出售', '不出售 普通 精良'), ('伤害数字', '显示 隐藏'), ('战斗日志', '显示 隐藏'), ('音效', '开启 关闭'),
    ('全部声音', '开启 关闭'), ('技能动画', '播放 跳过'), ('自动种植', '开启 关闭');
  DELETE FROM db_hall; INSERT INTO db_hall (herolist, heropanel, maplist, mappanel, otainlist, otainpanel) VALUES
    ('强化 神器', 'offect_strengthen test_window_a', '试炼塔', 'test_window_b', '签到', 'signIn');
  DELETE FROM db_plant; INSERT INTO db_plant (plantType, plantTime, HarvestMaterials, harvestnumber, lossnumber)
    VALUES ('天麻种子', 600, '天麻', 5, 1);
)";

/// A character loaded from that content, on the main screen.
class OnMainScreen : public DataTest {
 protected:
  OnMainScreen() {
    db.sql(hall_content);
    EXPECT_TRUE(load());
    UI_Manager::I().TogglePanel(Panel_List::panel_main, true);
    step();
  }

  /// The character's saved rows, after a write batch.
  std::string saved(const std::string& query) {
    EXPECT_TRUE(save());
    return db.sql(query);
  }
};

}  // namespace yunxu
