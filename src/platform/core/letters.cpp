/*
 * Judges the first code point of a UTF-8 text by its Unicode general category, as Qt reports it.
 */
#include "platform/core/letters.h"

#include <QChar>
#include <QList>
#include <QString>

namespace yunxu {

bool is_letter_or_digit(std::string_view character) {
  const QString text = QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size()));
  if (text.isEmpty()) return false;
  // Going through UCS-4 joins surrogate pairs, so a letter above U+FFFF is judged whole.
  const char32_t code = text.toUcs4().front();
  switch (QChar::category(code)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
      return true;
    default:
      return false;
  }
}

}  // namespace yunxu
