#pragma once

#include "platform/scene/resources.h"

namespace yunxu::Battle_Tool {

/// The shared widget template of a name, under "Prefabs/prefab/"; looked up once and kept, also when there
/// is none (which instantiates to an empty handle, and is logged then).
const Prefab& Find_Prefabs(const std::string& name);

}  // namespace yunxu::Battle_Tool
