#include "frame/hall/panel_mian.h"

#include "data/db/noti_list.h"
#include "data/records/sum_save.h"
#include "frame/audio/audio_manager.h"
#include "platform/core/random.h"

namespace yunxu {
namespace {

/// The banner moves by this share of its length each step, one step every frame or so.
constexpr float banner_step = 0.001f;
constexpr float banner_step_seconds = 0.005f;
/// The close button of the window container, which closing leaves in place.
constexpr int kept_children = 1;

}  // namespace

YUNXU_COMPONENT(panel_Mian);

void panel_Mian::on_attach() {
  expose<std::string>("OnClickMap", [this](const std::string& name) { OnClickMap(name); });
}

void panel_Mian::on_create() {
  // The close button belongs to the window container, and closes the window rather than the screen.
  closeButton = Find<Button>("offect_list/close_button");
  on_click(closeButton, [this] {
    if (!windows.close_sheet()) Hide();
  });
  Initialize();
}

void panel_Mian::Initialize() {
  // The panel buttons take the pictures of their panels, as far as the game has them.
  std::vector<Node> panel_buttons = Find("menu").children();
  panel_buttons.push_back(Find("bg_main/feature_list/Content/btn_panel_setting"));
  for (const Node& button : panel_buttons) {
    if (const Sprite icon = Resources::sprite("ui/panel/" + button.text("select_panel")))
      Image(button.find("icon")).set_sprite(icon);
  }
  scrollRect = Find<ScrollList>("BayWindow/BayWindoText");
  windows.set_container(Find("offect_list"));
  BayWindowText = Find<Text>("BayWindow/BayWindoText/Viewport/came/Text");
  on_click(Find("BayWindow/Button"), [this] { Read_prizedraw_info(); });
  Obtain_PrizeDraw_info();
  start_routine(AutoScroll());
  AudioManager::apply_sound_rule();
}

void panel_Mian::Show() {
  Panel_Base::Show();
  windows.container().set_active(false);
}

void panel_Mian::Hide() { windows.close(kept_children); }

void panel_Mian::on_frame() { windows.close_when_empty(kept_children); }

void panel_Mian::show_message(int index) {
  BayWindowText.set_text(SumSave::crt_message_window.at(index).prizedraw_value);
}

void panel_Mian::Obtain_PrizeDraw_info() {
  SendNotification(NotiList::Read_Message_Window);
  if (SumSave::crt_message_window.empty()) return;
  show_message(Random::range(0, count_of(SumSave::crt_message_window)));
}

void panel_Mian::Read_prizedraw_info() {
  if (SumSave::crt_message_window.empty()) return Obtain_PrizeDraw_info();
  // The list may have been read again, and be shorter now.
  if (BayWindow_index >= count_of(SumSave::crt_message_window)) BayWindow_index = 0;
  show_message(BayWindow_index);
}

void panel_Mian::Read_prizedraw() {
  if (SumSave::crt_message_window.empty()) return Obtain_PrizeDraw_info();
  BayWindow_index = (BayWindow_index + 1) % count_of(SumSave::crt_message_window);
  show_message(BayWindow_index);
}

Routine panel_Mian::AutoScroll() {
  // The pass is counted here rather than read back, since a text that fits does not scroll at all.
  for (float position = 1;;) {
    position -= banner_step;
    scrollRect.set_scroll_position({position, 0});
    co_await wait_seconds(banner_step_seconds);
    if (position > 0) continue;
    position = 1;
    Obtain_PrizeDraw_info();
  }
}

}  // namespace yunxu
