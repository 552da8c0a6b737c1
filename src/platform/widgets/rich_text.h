// Texts may carry colour tags: <color=red>…</color>. Anything else in them is shown literally.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace yunxu {

std::string strip_color_tags(std::string_view text);

/// The text as markup for a label, with `shade` turning each tag's colour name into a colour.
std::string to_styled_text(std::string_view text, const std::function<std::string(std::string_view)>& shade);

}  // namespace yunxu
