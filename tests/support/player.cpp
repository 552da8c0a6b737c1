#include "support/player.h"

#include "frame/common/array_helper.h"

namespace yunxu {

Answer::Answer(const Json& json)
    : ok(json["ok"].flag()), error(json["error"].text()), nodes(json["nodes"].array()) {
  const auto texts_at = [&](const char* key) { return ArrayHelper::Select(json[key].array(), &Json::text); };
  toasts = texts_at("toasts");
  log = texts_at("log");
  texts = texts_at("texts");
  for (const Json& box : json["boxes"].array()) boxes.push_back({box["title"].text(), box["text"].text()});
  for (const Json& misfit : json["misfits"].array())
    misfits.push_back(
        fmt::format("{} 「{}」 {}", misfit["path"].text(), misfit["text"].text(), misfit["why"].text()));
}

Answer Player::send(const std::string& command) {
  Answer answer = attempt(command);
  if (!answer.ok || !answer.log.empty())
    throw std::runtime_error(fmt::format("`{}`: {}\n{}", command, answer.error, join(answer.log, "\n")));
  return answer;
}

}  // namespace yunxu
