// What kind of character a character is, in any script.
#pragma once

#include <string_view>

namespace yunxu {

/// Whether the first character of a UTF-8 text is a letter or a decimal digit of any script.
bool is_letter_or_digit(std::string_view character);

}  // namespace yunxu
