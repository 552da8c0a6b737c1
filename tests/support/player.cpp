/*
 * Turns the driver's JSON into an Answer and adds checks that work for any Player, whichever way
 * attempt() reaches the game. attempt() hands back failures as data, while send() turns a failed
 * command or a logged error into an exception. toasts_over_boxes() works on the rectangles of the
 * "tree" command.
 */
#include "support/player.h"

#include <string_view>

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
  // A command can succeed and still log an error, so both are checked.
  if (!answer.ok || !answer.log.empty())
    throw std::runtime_error(fmt::format("`{}`: {}\n{}", command, answer.error, join(answer.log, "\n")));
  return answer;
}

Texts Player::toasts_over_boxes() {
  struct Seen {
    std::string path, text;
    double top, bottom, left, right;
  };
  std::vector<Seen> boxes, toasts;
  for (const Json& node : send("tree").nodes) {
    const std::string path = node["path"].text();
    const auto rect = node["rect"].array();
    // The rectangle is x, y, width, height: [10, 20, 100, 30] becomes top 20, bottom 50, left 10,
    // right 110.
    const Seen seen{path,
                    node["text"].text(),
                    rect[1].number(),
                    rect[1].number() + rect[3].number(),
                    rect[0].number(),
                    rect[0].number() + rect[2].number()};
    if (path.ends_with("/modal_box") || path.ends_with("/dropdown_list")) boxes.push_back(seen);
    // A toast is a line right under the toasts' container.
    constexpr std::string_view lines = "Alert_Dec/container/";
    const std::size_t line = path.find(lines);
    // Another '/' after the line's name marks a child of the toast, which would report the same
    // toast twice.
    if (line != std::string::npos && path.find('/', line + lines.size()) == std::string::npos)
      toasts.push_back(seen);
  }
  Texts covering;
  for (const Seen& toast : toasts) {
    for (const Seen& box : boxes) {
      // The comparisons are strict, so a toast ending at 50 does not cover a box that starts at
      // 50. One toast over two boxes gives two entries.
      if (toast.top < box.bottom && box.top < toast.bottom && toast.left < box.right &&
          box.left < toast.right)
        covering.push_back(toast.text + " over " + box.path);
    }
  }
  return covering;
}

}  // namespace yunxu
