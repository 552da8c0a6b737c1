/*
 * Animates a floating number frame by frame and returns its node to the pool at the end.
 */
#include "frame/ui/show_hurt.h"

#include "frame/common/show_color.h"
#include "frame/ui/object_pool_manager.h"
#include "platform/core/clock.h"

namespace yunxu {

YUNXU_COMPONENT(Show_Hurt);

void Show_Hurt::Show(const std::string& text, int type) {
  Text(node()).set_text(type == 2 ? Show_Color::Green(text) : type == 1 ? Show_Color::Red(text) : text);
  node().set("fontSize", static_cast<double>(fontSize));
  // A pooled node comes back with its old count; without this reset it would return to the pool
  // after one frame.
  frames_shown_ = 0;
}

void Show_Hurt::on_frame() {
  const float life = MaxHP == 0 ? -1 : HP / MaxHP;
  // Besides the speed term, full life adds 2, half life 3 and no life 4. A MaxHP of zero also adds
  // 4.
  const float rise = speed * frame_seconds + (life >= 0 ? 4 - 2 * std::min(life, 1.f) : 4);
  node().set_local_position(node().local_position() + Vec2{0, rise});
  const float shown = static_cast<float>(++frames_shown_);
  node().set("fontSize", static_cast<double>(std::max(0.f, fontSize - shown)));
  Text(node()).set_color(color);
  node().set_alpha(1 - shown * frame_seconds);
  if (frames_shown_ >= frames_per_second) ObjectPoolManager::PushObjectToPool("Show_Hurt", node());
}

}  // namespace yunxu
