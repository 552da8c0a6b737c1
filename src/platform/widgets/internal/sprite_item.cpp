/*
 * Draws a vector file into an image of exactly the device pixels that the item covers and shows it
 * through a scene graph node. Changed properties go through refresh, which finds the file for the
 * source, while changes of size, canvas scale or visibility ask for a repaint directly. The
 * repaint takes its pixels from a cache shared by all items, or renders and caches them.
 */
#include "platform/widgets/internal/sprite_item.h"

#include <QCache>
#include <QPainter>
#include <QSGImageNode>
#include <QSvgRenderer>

#include "platform/core/log.h"
#include "platform/scene/internal/node_data.h"
#include "platform/scene/internal/stage.h"
#include "platform/scene/resources.h"

namespace yunxu {
namespace {

constexpr qsizetype cache_bytes = 16 << 20;

void multiply(QImage& image, QColor tint) {
  const int alpha = tint.alpha();
  // The pixels are premultiplied, so the colour channels must shrink with the tint's alpha too. A
  // channel of 200 with factor 128 and alpha 255 gives 200 * 128 * 255 / 65025 = 100.
  const auto share = [alpha](int channel, int factor) { return channel * factor * alpha / (255 * 255); };
  // Rows of 32-bit pixels have no padding, so one pointer can run through the whole image.
  auto* pixel = reinterpret_cast<QRgb*>(image.bits());
  for (const QRgb* end = pixel + image.width() * image.height(); pixel != end; ++pixel) {
    *pixel = qRgba(share(qRed(*pixel), tint.red()), share(qGreen(*pixel), tint.green()),
                   share(qBlue(*pixel), tint.blue()), share(qAlpha(*pixel), 255));
  }
}

QImage picture(const QString& file, QSize size, QColor tint, bool stretch) {
  static QCache<QString, QImage> cache(cache_bytes);
  const QString key =
      file + QString::asprintf("|%d|%d|%x|%d", size.width(), size.height(), tint.rgba(), stretch);
  if (const QImage* cached = cache.object(key)) return *cached;

  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // This block ends the painter before the pixels are changed or shared below.
    QSvgRenderer drawing(file);
    drawing.setAspectRatioMode(stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    QPainter painter(&image);
    drawing.render(&painter, QRectF(QPointF(), size));
  }
  if (tint != Qt::white) multiply(image, tint);
  // The cache owns its own QImage and may drop it at once if it is too large, so the local one is
  // returned instead.
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &SpriteItem::changed, this, &SpriteItem::refresh);
  // Scaling the canvas leaves the item's own size alone, so geometryChange would not notice that
  // more or fewer pixels are needed.
  connect(Stage::current()->canvas(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
}

void SpriteItem::refresh() {
  // The exchange records the new source and yields the previous one, so a change of tint or
  // stretch neither repeats the lookup nor logs a missing sprite again.
  if (source_ != std::exchange(checked_source_, source_)) {
    file_ = source_.isEmpty() ? QString() : to_qt(Resources::sprite_file(source_.toStdString()));
    if (file_.isEmpty() && !source_.isEmpty())
      log_error(fmt::format("the sprite {} is missing", source_.toStdString()));
  }
  update();
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void SpriteItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const QSize pixels =
      (size() * Stage::current()->canvas()->scale() * window()->effectiveDevicePixelRatio()).toSize();
  if (file_.isEmpty() || pixels.isEmpty() || !isVisible()) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  // The node owns its texture, so deleting the node above releases that as well.
  node->setOwnsTexture(true);
  node->setTexture(window()->createTextureFromImage(picture(file_, pixels, tint_, stretch_)));
  node->setSourceRect(QRectF(QPointF(), pixels));
  node->setFiltering(QSGTexture::Linear);
  node->setRect(boundingRect());
  return node;
}

}  // namespace yunxu
