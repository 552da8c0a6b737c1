#pragma once

#include "platform/core/enums.h"

namespace yunxu {

/// The panels under the main canvas, by the names of their nodes.
YUNXU_ENUM(Panel_List, panel_hero, panel_bag, panel_skill, panel_setting, panel_task, panel_shop, panel_equip,
           panel_tips, panel_fight, panel_login, panel_main, panel_achieve, panel_tutorial, panel_activity,
           panel_notice, panel_guide, panel_worldmap, panel_manor, panel_pass, panel_map, panel_Artifact,
           panel_smallWorld, panel_hall, panel_Buff, panel_email, Panel_Accumulatedrewards, Panel_Screensaver)

}  // namespace yunxu
