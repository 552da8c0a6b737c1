/*
 * Runs the game one text command at a time and reports each result as JSON. answer() wraps run(),
 * which splits the line and passes it to the probe, the engine or a helper. Toasts and error lines
 * arrive through callbacks between answers and are gathered in toasts_ and log_ until the next
 * answer takes them. Game time moves with the engine's frames, so nothing advances while no
 * command steps it.
 */
#include "driver/driver.h"

#include <filesystem>

#include "app/settings_file.h"
#include "frame/common/array_helper.h"
#include "frame/ui/alert_dec.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/widgets/rich_text.h"

namespace yunxu {
namespace {

/// More boxes in a row than this means that they never end.
constexpr std::size_t most_boxes = 10000;

template <class T>
Json::Array to_array(const std::vector<T>& values) {
  return Json::Array(values.begin(), values.end());
}

}  // namespace

std::string source_folder() {
  // canonical() resolves the links in the path, so callers get the real folder.
  return std::filesystem::canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                    "../share/source");
}

Driver::Driver(const Options& options) {
  // The callback is in place before the game exists, so toasts from its start are caught as well.
  Alert_Dec::on_shown = [this](const std::string& text) { toasts_.emplace_back(strip_color_tags(text)); };

  const std::string settings = options.home + "/settings.conf";
  deployment =
      (std::filesystem::exists(settings) ? load_settings(settings) : read_settings("", "")).deployment;
  // Replaces whatever database the settings name, so the game connects to the socket in the given
  // folder.
  deployment.database = {.socket = options.db + "/socket", .user = "yunxu"};
  if (options.seed) Random::seed(*options.seed);
  Clock::follow_frames_from(options.now.value_or(Clock::now()));

  game_.emplace(Engine::Options{.data_folder = options.home, .headless = options.headless});
  // Only from here on: what keeps the game from starting at all belongs on standard error.
  set_log_sink([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::error) log_.emplace_back(std::string(line));
  });
  if (options.opens_login) game_->open_login();
  probe_.emplace(game_->engine());
  game_->engine().step();
}

Driver::~Driver() {
  // The game goes first, while both callbacks still work; they point to this object and are then
  // removed.
  game_.reset();
  set_log_sink({});
  Alert_Dec::on_shown = {};
}

Json Driver::answer(const std::string& line) {
  Json::Object result{{"ok", true}};
  try {
    std::ranges::move(run(line), std::back_inserter(result));
  } catch (const std::exception& failure) {
    // A failure replaces the whole result, so no part of a report is left beside the error.
    result = {{"ok", false}, {"error", std::string(failure.what())}};
  }
  // Taking the lists empties them, so a toast appears in one answer only, and a failed command
  // still delivers its own.
  result.emplace_back("toasts", std::exchange(toasts_, {}));
  result.emplace_back("log", std::exchange(log_, {}));
  return result;
}

Json::Object Driver::run(const std::string& line) {
  const std::string command = line.substr(0, line.find(' '));
  const std::string rest(trim(std::string_view(line).substr(command.size())));
  // The probe outlives the game after "quit", so this check keeps later commands from using it.
  if (has_quit()) throw std::runtime_error("the game has quit");

  if (command == "texts") return {{"texts", to_array(probe_->texts(node_at(rest)))}};
  if (command == "tree") {
    return {{"nodes", ArrayHelper::Select(probe_->tree(node_at(rest)), [](const Probe::Seen& seen) -> Json {
               return Json::Object{{"path", seen.path}, {"text", seen.text}, {"rect", to_array(seen.rect)}};
             })}};
  }
  if (command == "misfits") {
    return {{"misfits",
             ArrayHelper::Select(probe_->misfits(node_at(rest)), [](const Probe::Misfit& misfit) -> Json {
               return Json::Object{{"path", misfit.path}, {"text", misfit.text}, {"why", misfit.why}};
             })}};
  }
  if (command == "wait") {
    wait(parse<double>(rest));
  } else if (command == "shot") {
    probe_->screenshot(rest);
  } else if (command == "quit") {
    // The outcome is kept before the game is destroyed. If saving failed the game is gone all the
    // same, and the command reports the error.
    const bool saved = game_->close();
    game_.reset();
    if (!saved) throw std::runtime_error("the last changes could not be saved");
  } else {
    // Commands that look, wait or take a picture never get here, so they leave the screensaver as
    // it is. So does a command aimed at the screensaver itself.
    if (!rest.starts_with("Panel_Screensaver")) wake_screen();
    if (command == "confirm") return {{"boxes", confirm()}};
    if (command == "tap") {
      probe_->tap(node_at(rest));
    } else if (command == "press") {
      probe_->press(rest);
    } else if (command == "set" && contains(rest, " ")) {
      // The last space divides path from value, so paths may contain spaces and values may not: "a
      // b 5" sets "a b" to 5. Two quotes stand for an empty value.
      const std::string value = rest.substr(rest.rfind(' ') + 1);
      probe_->set(node_at(rest.substr(0, rest.rfind(' '))), value == "\"\"" ? "" : value);
    } else if (command == "login") {
      login();
    } else if (command == "open") {
      open(rest);
    } else {
      throw std::runtime_error("unknown command: " + line);
    }
  }
  return {};
}

Node Driver::node_at(const std::string& path) {
  const Node node = path.empty() ? Node::root() : probe_->find(path);
  // A node that cannot be found ends the command, which is how sees() learns that something is not
  // shown.
  if (!node) throw std::runtime_error(path + " is not visible");
  return node;
}

void Driver::wait(double seconds) {
  // Adding 0.5 rounds to the nearest frame, so a product of 5.9999 still gives 6 steps. "wait 0"
  // gives 0.5, cut to no step at all.
  for (auto frames = truncate<int64_t>(seconds * frames_per_second + 0.5); frames > 0; --frames)
    game_->engine().step();
}

void Driver::wake_screen() {
  if (const Node overlay = Node::named("Panel_Screensaver")) probe_->tap(overlay.find("close"));
}

Json::Array Driver::confirm() {
  Json::Array boxes;
  while (const Node box = Node::named("Alert")) {
    // Checked before the next box is recorded: 10000 boxes pass, and one more throws instead of
    // looping forever.
    if (boxes.size() == most_boxes) throw std::runtime_error("the message boxes do not end");
    // The texts are read before the tap, since confirming takes the box away.
    const auto text_at = [&](const char* path) { return strip_color_tags(Text(box.find(path)).text()); };
    boxes.emplace_back(Json::Object{{"title", text_at("alertbg/base_info/Text")},
                                    {"text", text_at("alertbg/info_value/ScrollView/Viewport/Text")}});
    probe_->tap(box.find("alertbg/btn_list/btn_success"));
    wake_screen();
  }
  return boxes;
}

}  // namespace yunxu
