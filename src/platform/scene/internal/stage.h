#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <map>
#include <memory>

namespace yunxu {

/// The window with its scaled canvas, and the QML engine that fills it.
class Stage {
 public:
  explicit Stage(const QString& title);
  ~Stage();
  /// Null while no engine is running.
  static Stage* current();

  QQuickWindow& window() { return window_; }
  QQuickItem* canvas() const { return canvas_; }
  QQuickItem* overlay() const { return overlay_; }

  /// Makes the item of a QML file as the last child of `parent`. Logs and gives null when the file is faulty.
  QQuickItem* create(const QString& file, QQuickItem* parent, const QVariantMap& properties);

 private:
  void fit_canvas();

  QQmlEngine qml_;
  std::map<QString, std::unique_ptr<QQmlComponent>> templates_;
  QQuickWindow window_;
  QQuickItem* canvas_;
  QQuickItem* overlay_;
};

}  // namespace yunxu
