#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace yunxu {

/// `Particles` in templates: draws the particles of its node's ParticleSystem as short streaks.
class ParticleItem : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_)

 public:
  using QQuickPaintedItem::QQuickPaintedItem;
  void paint(QPainter* painter) override;

 private:
  QColor color_ = Qt::white;
};

}  // namespace yunxu
