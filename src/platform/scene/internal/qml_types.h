// What templates see of the engine, in the module `Yunxu.Platform`.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

namespace yunxu {

/// `Node.components`, `Node.tag`, `Node.active`, `Node.covers` and `Node.stage` of a named item; read once,
/// when it is made.
class NodeAttached : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString components MEMBER components)
  Q_PROPERTY(QString tag MEMBER tag)
  Q_PROPERTY(bool active MEMBER active)
  Q_PROPERTY(bool covers MEMBER covers)
  Q_PROPERTY(bool stage MEMBER stage)

 public:
  using QObject::QObject;
  static NodeAttached* qmlAttachedProperties(QObject* item) { return new NodeAttached(item); }
  /// Null when the item declares none of them.
  static const NodeAttached* of(const QQuickItem* item);

  QString components;
  QString tag;
  bool active = true;
  bool covers = false;
  bool stage = false;
};

/// The singleton `Host`, through which the shared controls reach the game.
class Host : public QObject {
  Q_OBJECT
  /// A layer above the whole scene, for drop-down lists.
  Q_PROPERTY(QQuickItem* overlay MEMBER overlay CONSTANT)

 public:
  /// Tells the listeners of the control's node about a "click" or a "change".
  Q_INVOKABLE void report(QQuickItem* control, const QString& event);

  QQuickItem* overlay = nullptr;
};

void register_qml_types();

}  // namespace yunxu

QML_DECLARE_TYPEINFO(yunxu::NodeAttached, QML_HAS_ATTACHED_PROPERTIES)
