/*
 * Registers the types of the QML module and passes events from its controls on to the node tree.
 */
#include "platform/scene/internal/qml_types.h"

#include "platform/motion/internal/particle_item.h"
#include "platform/scene/internal/lifecycle.h"
#include "platform/scene/internal/stage.h"
#include "platform/widgets/internal/sprite_item.h"

namespace yunxu {

// The `false` keeps Qt from creating the attached object merely because it was asked for.
const NodeAttached* NodeAttached::of(const QQuickItem* item) {
  return static_cast<const NodeAttached*>(qmlAttachedPropertiesObject<NodeAttached>(item, false));
}

// An item without a node, such as an unnamed one, is ignored.
void Host::report(QQuickItem* control, const QString& event) {
  if (NodeData* node = Lifecycle::get().node_of(control)) Lifecycle::get().report(*node, event.toStdString());
}

void register_qml_types() {
  constexpr const char* module = "Yunxu.Platform";
  qmlRegisterUncreatableType<NodeAttached>(module, 1, 0, "Node", "Node only has attached properties");
  qmlRegisterType<SpriteItem>(module, 1, 0, "Picture");
  qmlRegisterType<ParticleItem>(module, 1, 0, "Particles");
  // Runs when QML first uses `Host`, so a Stage must be current by then; the QML engine owns the
  // returned object.
  qmlRegisterSingletonType<Host>(module, 1, 0, "Host", [](QQmlEngine*, QJSEngine*) {
    auto* host = new Host;
    host->overlay = Stage::current()->overlay();
    return host;
  });
}

}  // namespace yunxu
