// Random names for heroes.
#pragma once

#include <string>

namespace yunxu::GetNameHelper {

std::string GetSurname();
/// One or two characters of a given name. `sex` 1 draws from the male pool, which includes the female one.
std::string GetName(int sex);
std::string GetManName();
std::string GetWomanName();

}  // namespace yunxu::GetNameHelper
