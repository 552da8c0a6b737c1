#pragma once

#include "platform/core/enums.h"

namespace yunxu {

/// The feature windows that the main screen opens, by the names of their templates in "Prefabs/panel_hall/".
YUNXU_ENUM(Main_List, signIn, offect_rank, panel_store, panel_pass, Alchemy, offect_strengthen,
           offect_Artifact, panel_achievement, panel_collect, Daily_copies, offect_emial, panel_fatePalace,
           panel_vip, world_Boss, Chemical_furnace, panel_warehouse, panel_AstrologyPlatform, Trial_Tower,
           panel_destinyTower)

}  // namespace yunxu
