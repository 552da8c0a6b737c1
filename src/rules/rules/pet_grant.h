#pragma once

#include <string>

namespace yunxu::Battle_Tool {

/// Gives the player a new pet of a template, its values rolled for level `lv`, and queues the pets' row.
/// A name that the pet table lacks is logged and gives nothing.
void Obtain_Pet(const std::string& data, int lv);

}  // namespace yunxu::Battle_Tool
