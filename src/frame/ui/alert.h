#pragma once

#include <deque>

#include "frame/ui/panel_base.h"

namespace yunxu {

/// The modal message box. Requests show one at a time, in the order they were made.
class Alert : public Panel_Base {
 public:
  using Action = std::function<void()>;

  /// `callback` runs on confirmation. It runs later, so it must test its conditions again, and a cell that
  /// may be gone by then wraps it in `while_alive`. The cancel button shows only when `showCloseButton` is
  /// false.
  static void Show(std::string title, std::string content, Action callback = {}, Action Nocallback = {},
                   bool showCloseButton = true);
  /// Whether a request with this text is on screen or waiting.
  static bool is_queued(std::string_view content);

  void Initialize() override;
  /// Ends the request on screen, and shows the next.
  void Hide() override;

 private:
  struct Request {
    std::string title;
    std::string content;
    Action callback;
    Action Nocallback;
    bool showCloseButton;
  };

  void show_current();
  void answer(Action Request::*action);

  static inline Ref<Alert> instance;
  /// The first is on screen.
  std::deque<Request> list;
  Text base_info;
  Text info_content;
  Button btn_close;
};

}  // namespace yunxu
