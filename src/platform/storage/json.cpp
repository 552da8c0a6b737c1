/*
 * Reads JSON with Qt's parser and copies the resulting tree into Json values, but writes text
 * without Qt's help. Both directions recurse through arrays and objects, so deeper nesting uses
 * more stack.
 */
#include "platform/storage/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace yunxu {
namespace {

Json from_qt(const QJsonValue& value) {
  if (value.isBool()) return value.toBool();
  if (value.isDouble()) return value.toDouble();
  if (value.isString()) return value.toString().toStdString();
  if (value.isArray()) {
    Json::Array array;
    for (const auto& element : value.toArray()) array.push_back(from_qt(element));
    return array;
  }
  // What is left here is null or undefined, and both become the null Json.
  if (!value.isObject()) return {};
  Json::Object object;
  const QJsonObject members = value.toObject();
  for (auto member = members.begin(); member != members.end(); ++member)
    object.emplace_back(member.key().toStdString(), from_qt(*member));
  return object;
}

std::string quoted(std::string_view text) {
  std::string result = "\"";
  // Goes byte by byte. Every byte of a multi-byte UTF-8 character is 0x80 or higher and is copied
  // as it is; without the cast to unsigned below, a signed char would make such bytes look like
  // control characters.
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      result += {'\\', c};
    } else if (c == '\n') {
      result += "\\n";
    } else if (static_cast<unsigned char>(c) < ' ') {
      result += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      result += c;
    }
  }
  return result + '"';
}

}  // namespace

Json Json::parse(std::string_view text) {
  QJsonParseError error;
  const auto document =
      QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
  // Malformed text gives a null document, and so does empty text.
  if (document.isNull()) throw ParseError("bad JSON: " + error.errorString().toStdString());
  return document.isArray() ? from_qt(document.array()) : from_qt(document.object());
}

std::string Json::dump() const {
  if (const auto* flag = std::get_if<bool>(&value)) return to_text(*flag);
  // JSON has no word for infinity or not-a-number.
  if (const auto* number = std::get_if<double>(&value))
    return std::isfinite(*number) ? to_text(*number) : "null";
  if (const auto* text = std::get_if<std::string>(&value)) return quoted(std::string_view(*text));
  if (const auto* array = std::get_if<Array>(&value))
    return "[" + join(*array, ",", [](const Json& element) { return element.dump(); }) + "]";
  if (const auto* object = std::get_if<Object>(&value)) {
    return "{" +
           join(*object, ",",
                [](const auto& member) {
                  return quoted(std::string_view(member.first)) + ":" + member.second.dump();
                }) +
           "}";
  }
  // Only null gets this far, since each other alternative has returned above.
  return "null";
}

// Returns a copy of the member. A missing key and a value that is not an object both give null, so
// lookups can be chained without checking each step. If an object holds a name twice, the first
// one wins.
Json Json::operator[](std::string_view key) const {
  if (const auto* object = std::get_if<Object>(&value)) {
    for (const auto& [name, member] : *object) {
      if (name == key) return member;
    }
  }
  return {};
}

}  // namespace yunxu
