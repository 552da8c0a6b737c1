#pragma once

#include <QColor>
#include <QQuickItem>

namespace yunxu {

/// `Picture` in templates: the picture at a resource path, drawn from its vectors at the size it has on
/// screen. The software renderer has no shaders, so the tint is applied on the CPU and the result is cached.
/// A hidden picture gives up its pixels, since a closed window stays alive; it takes them from the cache, or
/// draws them again, when it is shown.
class SpriteItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString source MEMBER source_ NOTIFY changed)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)
  /// Fill the item instead of keeping the picture's proportions.
  Q_PROPERTY(bool stretch MEMBER stretch_ NOTIFY changed)

 public:
  explicit SpriteItem(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void changed();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  void refresh();

  QString source_;
  QColor tint_ = Qt::white;
  bool stretch_ = false;
  QString checked_source_;
  QString file_;
};

}  // namespace yunxu
