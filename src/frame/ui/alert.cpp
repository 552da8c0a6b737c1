/*
 * Queues modal messages and shows the front one. Show appends a request, a button runs that
 * request's action through answer, and Hide removes it and brings up the next.
 */
#include "frame/ui/alert.h"

#include <algorithm>

#include "platform/core/log.h"

namespace yunxu {

YUNXU_COMPONENT(Alert);

void Alert::Initialize() {
  instance = this;
  base_info = Find<Text>("alertbg/base_info/Text");
  info_content = Find<Text>("alertbg/info_value/ScrollView/Viewport/Text");
  btn_close = Find<Button>("alertbg/btn_list/btn_close");
  on_click(Find("alertbg/btn_list/btn_success"), [this] { answer(&Request::callback); });
  on_click(btn_close, [this] { answer(&Request::Nocallback); });
  Hide();
}

void Alert::Show(std::string title, std::string content, Action callback, Action Nocallback,
                 bool showCloseButton) {
  // Before Initialize has run there is no box, so the message goes to the log and its callbacks
  // are dropped.
  if (!instance) return log_warning(fmt::format("{}: {}", title, content));
  instance->list.push_back(
      {std::move(title), std::move(content), std::move(callback), std::move(Nocallback), showCloseButton});
  // With more than one entry a message is already on screen, and Hide will reach the new one in
  // turn.
  if (instance->list.size() == 1) instance->show_current();
}

bool Alert::is_queued(std::string_view content) {
  return instance && std::ranges::count(instance->list, content, &Request::content) > 0;
}

void Alert::show_current() {
  const Request& current = list.front();
  base_info.set_text(current.title);
  info_content.set_text(current.content);
  btn_close.set_active(!current.showCloseButton);
  Find<ScrollList>("alertbg/info_value/ScrollView").scroll_to_top();
  Panel_Base::Show();
}

void Alert::answer(Action Request::*action) {
  if (list.empty()) return;
  // The action runs while its request is still at the front, so an alert it shows queues behind
  // and the Hide below removes the answered one.
  if (const Action chosen = list.front().*action) run_guarded(chosen);
  Hide();
}

void Alert::Hide() {
  if (!list.empty()) list.pop_front();
  list.empty() ? Panel_Base::Hide() : show_current();
}

}  // namespace yunxu
