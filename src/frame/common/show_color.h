// A value's text in a colour tag. The theme gives each colour a shade that reads on its ground.
#pragma once

#include "platform/core/text.h"

namespace yunxu::Show_Color {

template <class T>
std::string tagged(std::string_view color, const T& value) {
  return fmt::format("<color={}>{}</color>", color, value);
}

std::string Red(const auto& value) { return tagged("red", value); }
std::string White(const auto& value) { return tagged("white", value); }
std::string Green(const auto& value) { return tagged("green", value); }
std::string Blue(const auto& value) { return tagged("blue", value); }
std::string Purple(const auto& value) { return tagged("purple", value); }
std::string Yellow(const auto& value) { return tagged("yellow", value); }
std::string Orange(const auto& value) { return tagged("orange", value); }
std::string Black(const auto& value) { return tagged("black", value); }
std::string Pink(const auto& value) { return tagged("pink", value); }
std::string Grey(const auto& value) { return tagged("grey", value); }

}  // namespace yunxu::Show_Color
