// The rules of artifacts: their levels, costs and what their card says.
#pragma once

#include "data/records/artifact.h"
#include "frame/ui/base_mono.h"

namespace yunxu {

/// The player's level of an artifact; 0 while it is not activated.
int artifact_level(const std::string& name);

/// Notes every cost entry ("name count") with the payer. Empty entries cost nothing; false, with nothing
/// noted, when an entry is no cost.
bool note_costs(Base_Mono& payer, const Texts& entries);

/// What the detail card says of an artifact at a level: the level, each bonus (grey until its level is
/// reached), the cost of the next step and the description.
std::string artifact_card_text(const db_artifact_vo& artifact, int level);

/// The name of the artifact that opens the small world.
inline constexpr std::string_view small_world_artifact = "天机扇";

}  // namespace yunxu
