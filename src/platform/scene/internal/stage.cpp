/*
 * Shows a canvas of fixed size in a resizable window and turns QML files into items on it. Each
 * change of the window's width or height runs fit_canvas, so items keep their canvas units. The
 * constructor makes the stage the current one, through which callers reach create.
 */
#include "platform/scene/internal/stage.h"

#include <QScreen>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/internal/node_data.h"
#include "platform/scene/resources.h"

namespace yunxu {
namespace {

Stage* current_stage = nullptr;

void log_errors(const QList<QQmlError>& errors) {
  for (const auto& error : errors) log_error(error.toString().toStdString());
}

}  // namespace

Stage::Stage(const QString& title)
    : canvas_(new QQuickItem(window_.contentItem())), overlay_(new QQuickItem(canvas_)) {
  current_stage = this;
  qml_.addImportPath(to_qt(Resources::asset_folder()));
  qml_.setOutputWarningsToStandardError(false);
  QObject::connect(&qml_, &QQmlEngine::warnings, log_errors);

  for (QQuickItem* layer : {canvas_, overlay_}) layer->setSize({canvas_size.x, canvas_size.y});
  // fit_canvas reckons its offsets from the top left corner; scaling about the default centre
  // would shift them.
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  canvas_->setClip(true);
  overlay_->setZ(1);

  window_.setTitle(title);
  window_.setColor(Qt::black);
  window_.setMinimumSize((canvas_->size() / 4).toSize());
  QObject::connect(&window_, &QWindow::widthChanged, canvas_, [this] { fit_canvas(); });
  QObject::connect(&window_, &QWindow::heightChanged, canvas_, [this] { fit_canvas(); });
}

Stage::~Stage() { current_stage = nullptr; }

Stage* Stage::current() { return current_stage; }

void Stage::fit_canvas() {
  // The smaller ratio keeps the whole canvas visible: a window twice as wide as the canvas and
  // just as high gives scale 1 and x at half a canvas width.
  const qreal scale = std::min(window_.width() / canvas_->width(), window_.height() / canvas_->height());
  canvas_->setScale(scale);
  canvas_->setX(std::round((window_.width() - canvas_->width() * scale) / 2));
  canvas_->setY(std::round((window_.height() - canvas_->height() * scale) / 2));
}

QQuickItem* Stage::create(const QString& file, QQuickItem* parent, const QVariantMap& properties) {
  auto& component = templates_[file];
  if (!component) component = std::make_unique<QQmlComponent>(&qml_, QUrl::fromLocalFile(file));
  QObject* object = component->isReady() ? component->beginCreate(qml_.rootContext()) : nullptr;
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item) {
    // Parents and properties go in before completeCreate, so that bindings and completion handlers
    // find them in place.
    item->setParent(parent);
    item->setParentItem(parent);
    component->setInitialProperties(item, properties);
  }
  // An object that is no item must be completed too, before it is deleted below.
  if (object) component->completeCreate();
  log_errors(component->errors());
  if (!item) delete object;
  return item;
}

}  // namespace yunxu
