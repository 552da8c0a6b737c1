/*
 * Shows short lines of text on nodes borrowed from an object pool. Show restarts a visible line
 * with the same text or takes a node from the pool, and each line then counts its own frames,
 * shrinks and returns itself.
 */
#include "frame/ui/alert_dec.h"

#include "frame/ui/object_pool_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace yunxu {
namespace {

// Taking and returning must use the same name for nodes to be reused.
constexpr const char* pool_name = "info_base";

}  // namespace

/// One line of a toast.
class base_info_item : public Component {
 public:
  void show_info(const std::string& text) {
    // Nodes are reused, so the count and the font size left from the last showing must be reset.
    frames_shown_ = 0;
    node().set("fontSize", 1.0 * fontSize);
    Text(node()).set_text(text);
  }

 private:
  static constexpr int fontSize = 30;
  static constexpr int shrinks_from = 2 * frames_per_second;
  static constexpr int ends_at = 3 * frames_per_second;

  void on_frame() override {
    if (frames_shown_++ >= ends_at) return ObjectPoolManager::PushObjectToPool(pool_name, node());
    // Full size until shrinks_from, then one unit less per frame: 10 frames later the size is 30 -
    // 10 = 20. The clamp holds it at 30 before that point and at 0 after 30 frames of shrinking.
    node().set("fontSize", 1.0 * std::clamp(fontSize - (frames_shown_ - shrinks_from), 0, fontSize));
  }

  int frames_shown_ = 0;
};

YUNXU_COMPONENT(base_info_item);
YUNXU_COMPONENT(Alert_Dec);

void Alert_Dec::on_create() {
  instance = this;
  container = Find("container");
  TextPrefabs = Prefab("Prefabs/prefab/base_info_item");
}

void Alert_Dec::Show(const std::string& text) {
  // Called before the instance test, so a listener hears the text even when no container exists.
  if (on_shown) on_shown(text);
  if (!instance) return log_warning(text);
  // A line that says the same and is still showing starts again, as the newest, rather than piling up.
  for (const Node& shown : instance->container.children()) {
    const auto toast = shown.active_self() ? shown.component<base_info_item>() : Ref<base_info_item>();
    if (!toast || Text(shown).text() != text) continue;
    toast->show_info(text);
    shown.move_to_front();
    return;
  }
  const Node line =
      ObjectPoolManager::GetObjectFormPool(pool_name, instance->TextPrefabs, instance->container);
  if (const auto toast = line.component<base_info_item>()) toast->show_info(text);
}

}  // namespace yunxu
