#pragma once

namespace yunxu::Battle_Tool {

/// How many pills of one kind the hero may take: a tenth of the base, and from level 30 a tenth of the base
/// more for every ten levels above 20, never above the base.
int Alchemy_limit(int base_value);

}  // namespace yunxu::Battle_Tool
