#pragma once

#include "data/records/base_vo.h"

namespace yunxu {

YUNXU_ENUM(GreenhandGuideTaskType, 收集任务, 功能任务, 击杀怪物, 等级任务, 装备任务, 技能任务, 探索任务,
           通关地图)
/// The kinds of a guide task's rewards.
YUNXU_ENUM(GreenhandGuide_Enum_List, 武器, 装备, 物品, 经验, 灵珠, 材料, 技能, 奇物, 宠物, 战斗技能, 荣耀点)

/// A task of the novice guide. The three reward lists are read together by index.
struct GreenhandGuide_TotalTaskVO : Base_VO {
  Columns columns() override {
    return {YUNXU_COLUMN(id),
            kept(task_dec_type, YUNXU_COLUMN(TaskDesc)),
            parsed("tasktype",
                   [this](const std::string& text) { tasktype = parse_enum<GreenhandGuideTaskType>(text); }),
            column("Award", Award, ';'),
            column("AwardNumber", AwardNumber, ';'),
            column("AwardType", AwardType, ';'),
            YUNXU_COLUMN(taskorder),
            YUNXU_COLUMN(taskid),
            YUNXU_COLUMN(task_dec_value),
            YUNXU_COLUMN(progress)};
  }

  int id = 0;
  int taskid = 0;
  int taskorder = 0;
  std::string tableName = "totalgreentask";
  std::string TaskDesc;
  std::string task_dec_type;  ///< A copy of TaskDesc.
  std::string task_dec_value;
  GreenhandGuideTaskType tasktype{};
  int progress = 0;  ///< The count that completes it.
  Texts Award;
  std::vector<int> AwardNumber;
  Texts AwardType;
};

struct user_greenhand_vo : StoredIn<Mysql_Table_Name::mo_user_greenhandguide> {
  Columns columns() override {
    return {uid_column(), YUNXU_COLUMN(crt_task), column("valuelist", task_list, ',')};
  }

  int crt_task = 0;
  std::vector<int> task_list;  ///< The tasks claimed.
  int crt_progress = 0;        ///< Not stored: every login starts it at 0.
};

}  // namespace yunxu
