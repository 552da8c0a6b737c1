// The driver's ways through the game's screens.
#include <algorithm>
#include <fstream>

#include "driver/driver.h"

namespace yunxu {
namespace {

constexpr int most_closings = 20;

/// The commands that lead to a panel or window, from routes.tsv.
Texts route_to(const std::string& name) {
  std::ifstream routes(source_folder() + "/tools/driver/routes.tsv");
  for (std::string line; std::getline(routes, line);) {
    const Texts cells = split(line, '\t');
    if (cells[0] == name) return Texts(cells.begin() + 1, cells.end());
  }
  return {};
}

}  // namespace

void Driver::login() {
  if (const Node close = probe_->find("AgreementWindow/close_button")) probe_->tap(close);
  run("set AgreementButter/Toggle on");
  if (const Node store_login = probe_->find("panel_login/Taplogin")) probe_->tap(store_login);
  wait(0.1);
  for (const char* path : {"panel_login/login", "TheServer/TheServerList/Viewport/Content/#0",
                           "TheServer/CurrentTheServer/TheServerUP"})
    probe_->tap(node_at(path));
  if (Node::named("panel_login")) throw std::runtime_error("the login did not go through");
}

void Driver::go_home() {
  for (int closings = 0; closings < most_closings; ++closings) {
    // A box is dismissed rather than confirmed, which might buy or sell something.
    while (const Node box = Node::named("Alert")) probe_->tap(box.find("close_button"));
    const auto nodes = probe_->visible_nodes();
    // An open dropdown covers the screen until the player taps beside its list.
    bool closed_list = false;
    for (const Node& node : nodes) {
      if (node.text("control") != "dropdown" || !node.flag("open")) continue;
      node.set("open", false);
      closed_list = true;
    }
    if (closed_list) {
      game_->engine().step();
      continue;
    }
    const auto close = std::ranges::find_if(nodes, [this](const Node& node) {
      return (node.name() == "close_button" || node.name() == "close_btn") && probe_->reachable(node);
    });
    if (close == nodes.end()) return;
    probe_->tap(*close);
  }
  throw std::runtime_error("the main screen cannot be reached");
}

void Driver::open(const std::string& name) {
  go_home();
  const Texts route = route_to(name);
  for (const auto& command : route) {
    // A sheet that stays open in its window comes back with the window, before the way's last step.
    if (probe_->find(name)) break;
    confirm();
    run(command);
  }
  if (route.empty()) {
    const auto nodes = probe_->visible_nodes();
    const auto button = std::ranges::find_if(nodes, [&](const Node& node) {
      return node.text("select_panel") == name && probe_->reachable(node);
    });
    if (button == nodes.end()) throw std::runtime_error("no way leads to " + name);
    probe_->tap(*button);
  }
  // A panel shown for the first time explains itself in a box.
  confirm();
}

}  // namespace yunxu
