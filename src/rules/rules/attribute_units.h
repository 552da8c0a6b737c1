#pragma once

#include <string>

namespace yunxu::tool_Categoryt {

/// The unit written after a value of an attribute or bonus code: "%", "/10s", "h" or nothing.
std::string Obtain_unit(int index);

}  // namespace yunxu::tool_Categoryt
