/*
 * Gives hubs, panels and widgets their shared behaviour: showing with first-time help, logged
 * child lookup and the collecting of costs. Costs gather in `dic` through NeedConsumables until
 * RefreshConsumables hands them to `pay` as one list.
 */
#include "frame/ui/base_mono.h"

#include "data/records/payment.h"
#include "data/records/sum_save.h"
#include "frame/mvc/notify.h"
#include "frame/ui/alert.h"
#include "platform/core/log.h"

namespace yunxu {

bool Base_Mono::SendNotification(std::string_view name, const std::any& data) { return notify(name, data); }

void Base_Mono::Show() {
  node().move_to_front();
  node().set_active(true);
  if (!isfirst) return;
  std::string name = node().name();
  constexpr std::string_view copy_mark = "(Clone)";
  // Help rows are keyed by the bare name, so "panel_bag(Clone)" is looked up as "panel_bag".
  for (auto mark = name.find(copy_mark); mark != std::string::npos; mark = name.find(copy_mark, mark))
    name.erase(mark, copy_mark.size());
  for (const db_dec& help : SumSave::db_dec) {
    if (help.panel_index != name) continue;
    // Cleared on a match alone: a node without a help row searches the table again at its next
    // Show.
    isfirst = false;
    Alert::Show(help.title, help.dec);
  }
}

void Base_Mono::ClearObject(const Node& container) { container.destroy_children(); }

Node Base_Mono::find_child(std::string_view path) const {
  const Node child = node().find(path);
  if (!child) log_error(fmt::format("{} ({}) 子对象: {} 没有找到!", node().name(), type_name(), path));
  return child;
}

void Base_Mono::NeedConsumables(const std::string& key, int64_t amount) {
  dic[key] = saturating_add(dic.value_or(key, 0), amount);
}

// The exchange empties `dic` before `pay` runs, so a refused payment leaves no costs for the next
// one.
bool Base_Mono::RefreshConsumables() { return pay(std::exchange(dic, {})); }

void Base_Mono::AddWeather() { SumSave::crt_player_buff.AddWeather(); }

}  // namespace yunxu
