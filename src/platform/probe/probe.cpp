#include "platform/probe/probe.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QJSValue>
#include <QPointer>
#include <QQmlListReference>
#include <algorithm>

#include "platform/scene/internal/lifecycle.h"
#include "platform/scene/internal/presenter.h"
#include "platform/scene/internal/stage.h"

namespace yunxu {
namespace {

using Items = QList<QQuickItem*>;

QQuickWindow& window() { return Stage::current()->window(); }

Items children_in_paint_order(const QQuickItem* item) {
  Items children = item->childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  return children;
}

void gather_visible(QQuickItem* item, Items& items) {
  if (!item->isVisible() || item->opacity() == 0) return;
  items << item;
  for (QQuickItem* child : children_in_paint_order(item)) gather_visible(child, items);
}

/// Back to front.
Items visible_items(QQuickItem* top = Stage::current()->canvas()) {
  Items items;
  gather_visible(top, items);
  return items;
}

QQuickItem* item_of(const Node& node) {
  if (!node || !node.data()->item->isVisible()) throw std::runtime_error("no such node is visible");
  return node.data()->item;
}

/// What holds an item: its parent, or for what a control shows above the whole scene, such as the list of an
/// open dropdown, the control.
const QQuickItem* holder_of(const QQuickItem* item) {
  const QQuickItem* parent = item->parentItem();
  if (parent != Stage::current()->overlay()) return parent;
  for (const QObject* owner = item->parent(); owner; owner = owner->parent()) {
    if (const auto* holder = qobject_cast<const QQuickItem*>(owner); holder && holder != parent)
      return holder;
  }
  return parent;
}

/// The node that an item belongs to: itself or the nearest one that holds it.
NodeData* node_holding(const QQuickItem* item) {
  while (item && !Lifecycle::get().node_of(item)) item = holder_of(item);
  return item ? Lifecycle::get().node_of(item) : nullptr;
}

std::string describe(const QQuickItem* item) {
  NodeData* node = node_holding(item);
  return node ? node->handle().path() : "nothing";
}

std::string text_of(const QQuickItem* item) {
  if (item->inherits("QQuickTextInput")) return item->property("displayText").toString().toStdString();
  if (!item->inherits("QQuickText")) return "";
  const QVariant plain = item->property(plain_text_property);
  return (plain.isValid() ? plain : item->property("text")).toString().toStdString();
}

Texts texts_below(QQuickItem* top) {
  Texts texts;
  for (const QQuickItem* item : visible_items(top)) {
    if (std::string text = text_of(item); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

/// Where the letters of a text are, in the text's own coordinates.
QRectF letters_of(const QQuickItem* text) {
  const qreal width = text->property("contentWidth").toReal();
  const qreal height = text->property("contentHeight").toReal();
  const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
  const int vertical = text->property("verticalAlignment").toInt();
  const qreal x = horizontal & Qt::AlignRight     ? text->width() - width
                  : horizontal & Qt::AlignHCenter ? (text->width() - width) / 2
                                                  : 0;
  const qreal y = vertical & Qt::AlignBottom    ? text->height() - height
                  : vertical & Qt::AlignVCenter ? (text->height() - height) / 2
                                                : 0;
  return {x, y, width, height};
}

// Rounding leaves a letter up to a pixel beyond its box.
constexpr qreal slack = 1.5;

/// An item's rectangle on the canvas, grown by the slack.
QRectF outline_of(const QQuickItem* item) {
  return item->mapRectToItem(Stage::current()->canvas(), item->boundingRect())
      .adjusted(-slack, -slack, slack, slack);
}

/// Whether scrolling a list can bring the whole of a rectangle of its content into view, or scroll through it
/// when it is longer than the view: whether it lies within the list's content.
bool within_reach(const QQuickItem* list, const QRectF& on_canvas) {
  const auto* content = list->property("contentItem").value<QQuickItem*>();
  const QRectF rect = Stage::current()->canvas()->mapRectToItem(content, on_canvas);
  const qreal left = list->property("originX").toReal();
  const qreal top = list->property("originY").toReal();
  const qreal right = left + std::max(list->property("contentWidth").toReal(), list->width());
  const qreal bottom = top + std::max(list->property("contentHeight").toReal(), list->height());
  return rect.left() >= left - slack && rect.right() <= right + slack && rect.top() >= top - slack &&
         rect.bottom() <= bottom + slack;
}

/// Why a visible text does not fit; empty when it does, or when a scrolling list hides a part of it that
/// scrolls into view.
std::string misfit_of(const QQuickItem* text) {
  if (text->property("truncated").toBool()) return "cut short";
  const QRectF letters = letters_of(text);
  const bool wraps = text->property("wrapMode").toInt() != 0;
  if (letters.width() > text->width() + slack)
    return wraps ? "wider than its box" : "runs past the end of its box";
  if (letters.height() > text->height() + slack) return "wraps past the bottom of its box";
  const QQuickItem* canvas = Stage::current()->canvas();
  const QRectF on_canvas = text->mapRectToItem(canvas, letters);
  for (const QQuickItem* outer = text->parentItem(); outer && outer != canvas; outer = outer->parentItem()) {
    if (!outer->clip()) continue;
    const QRectF clip = outline_of(outer);
    if (clip.contains(on_canvas)) continue;
    // Wholly hidden, it is not seen at all.
    if (!clip.intersects(on_canvas)) return "";
    if (outer->inherits("QQuickFlickable") && within_reach(outer, on_canvas)) return "";
    return "clipped by " + describe(outer);
  }
  if (!outline_of(canvas).contains(on_canvas)) return "off the screen";
  // Its box is what it is drawn on: the nearest card, or button or cell, that holds it. A text that stands
  // beside it on purpose says `overhangs`.
  const QQuickItem* box = text->parentItem();
  while (box && box != canvas && !box->inherits("QQuickRectangle") && !box->property("tappable").toBool())
    box = box->parentItem();
  if (box && box != canvas && !text->property("overhangs").toBool() && !outline_of(box).contains(on_canvas))
    return "out of " + describe(box);
  return "";
}

/// How strongly an item is drawn, from 0 (not at all) to 1: its opacity times that of all that holds it.
qreal strength_of(const QQuickItem* item) {
  qreal strength = 1;
  for (; item; item = item->parentItem()) strength *= item->opacity();
  return strength;
}

/// Whether an item hides what is painted before it: a rectangle filled nearly solid, in one colour or a
/// gradient, such as a card, a button, a screen's ground or the dimmed backdrop of a box.
bool hides_what_is_under(const QQuickItem* item) {
  constexpr qreal solid = 0.75;
  if (!item->inherits("QQuickRectangle")) return false;
  qreal fill = item->property("color").value<QColor>().alphaF();
  if (QObject* gradient = item->property("gradient").value<QJSValue>().toQObject()) {
    const QQmlListReference stops(gradient, "stops");
    fill = stops.count() > 0 ? 1 : 0;
    for (qsizetype i = 0; i < stops.count(); ++i)
      fill = std::min<qreal>(fill, stops.at(i)->property("color").value<QColor>().alphaF());
  }
  return fill * strength_of(item) >= solid;
}

/// The part of an item's rectangle, on the canvas, that the ancestors that clip it and the canvas let show:
/// empty when none does.
QRectF shown_part(const QQuickItem* item, const QRectF& rect) {
  const QQuickItem* canvas = Stage::current()->canvas();
  QRectF shown = item->mapRectToItem(canvas, rect) & canvas->boundingRect();
  for (const QQuickItem* outer = item->parentItem(); outer && outer != canvas && !shown.isEmpty();
       outer = outer->parentItem()) {
    if (outer->clip()) shown &= outer->mapRectToItem(canvas, outer->boundingRect());
  }
  return shown;
}

/// A text as it is drawn, for the check that no two of them overlap.
struct Drawn {
  const QQuickItem* item;
  /// Its place in the order of painting.
  qsizetype order;
  /// Where its letters show on the canvas.
  QRectF letters;
  const NodeData* node;
  /// The layer that lies over the whole screen on purpose (`overlays`) that holds it, such as the toasts'.
  const QQuickItem* layer;
};

/// The visible texts below an item that could be seen to overlap another, back to front: those drawn at half
/// strength or more, but for the ones that stand beside their box on purpose (`overhangs`). `painted` is
/// every visible item of the scene, back to front.
std::vector<Drawn> drawn_texts(const QQuickItem* top, const Items& painted) {
  // Fainter than this, such as a number that fades out, a text no longer hides what lies under it.
  constexpr qreal faint = 0.5;
  std::vector<Drawn> drawn;
  for (qsizetype order = 0; order < painted.size(); ++order) {
    const QQuickItem* item = painted[order];
    if (!item->inherits("QQuickText") || (item != top && !top->isAncestorOf(item)) ||
        trim(text_of(item)).empty() || item->property("overhangs").toBool())
      continue;
    if (item->property("color").value<QColor>().alphaF() * strength_of(item) < faint) continue;
    const QRectF letters = shown_part(item, letters_of(item));
    if (letters.isEmpty()) continue;
    const QQuickItem* layer = item;
    while (layer && !layer->property("overlays").toBool()) layer = layer->parentItem();
    drawn.push_back({item, order, letters, node_holding(item), layer});
  }
  return drawn;
}

/// Two visible texts of separate nodes whose letters are seen to overlap, each as the one in front with the
/// other in `why`. Not counted: a text and its node's parent's text, which stand together on purpose, such as
/// a count on its cell; a text on a layer that lies over the whole screen on purpose, such as a toast, and
/// one off it; and a meeting that something painted between the two hides, such as an open box over a window.
std::vector<Probe::Misfit> overlaps_below(const QQuickItem* top) {
  // Letters' lines hold a little room above and below the letters themselves.
  constexpr qreal touch = 4;
  const Items painted = visible_items();
  const std::vector<Drawn> texts = drawn_texts(top, painted);
  const auto hidden = [&](const Drawn& back, const Drawn& front, const QRectF& meeting) {
    for (qsizetype order = back.order + 1; order < front.order; ++order) {
      const QQuickItem* item = painted[order];
      if (hides_what_is_under(item) && shown_part(item, item->boundingRect()).contains(meeting)) return true;
    }
    return false;
  };
  std::vector<Probe::Misfit> overlaps;
  for (auto front = texts.begin(); front != texts.end(); ++front) {
    for (auto back = texts.begin(); back != front; ++back) {
      if (back->node == front->node || back->layer != front->layer ||
          (back->node && front->node &&
           (back->node->parent == front->node || front->node->parent == back->node)))
        continue;
      const QRectF meeting = back->letters & front->letters;
      if (meeting.width() <= touch || meeting.height() <= touch || hidden(*back, *front, meeting)) continue;
      overlaps.push_back({describe(front->item), text_of(front->item),
                          fmt::format("overlaps {} 「{}」", describe(back->item), text_of(back->item))});
    }
  }
  return overlaps;
}

/// The visible texts below an item that do not fit or overlap another, where the lists stand now.
std::vector<Probe::Misfit> misfits_in_view(QQuickItem* top) {
  std::vector<Probe::Misfit> misfits;
  for (const QQuickItem* item : visible_items(top)) {
    if (!item->inherits("QQuickText")) continue;
    std::string text = text_of(item);
    if (text.empty()) continue;
    if (std::string why = misfit_of(item); !why.empty())
      misfits.push_back({describe(item), std::move(text), std::move(why)});
  }
  std::ranges::move(overlaps_below(top), std::back_inserter(misfits));
  return misfits;
}

/// Whether the whole of an item shows through the scrolling lists that hold it.
bool in_view(const QQuickItem* item, const QRectF& rect) {
  const QRectF on_canvas = item->mapRectToItem(Stage::current()->canvas(), rect);
  for (const QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
    if (list->inherits("QQuickFlickable") && !outline_of(list).contains(on_canvas)) return false;
  }
  return true;
}

/// What to bring into view of a list to see a text of it: the largest piece of the list's content that holds
/// the text and still fits into the view, such as its row, so that the text is seen with its neighbours.
QQuickItem* piece_for(QQuickItem* text, const QQuickItem* list) {
  const auto* content = list->property("contentItem").value<QQuickItem*>();
  QQuickItem* piece = text;
  for (QQuickItem* outer = text->parentItem(); outer && outer != content; outer = outer->parentItem()) {
    const QRectF rect = outer->mapRectToItem(list, outer->boundingRect());
    if (rect.width() > list->width() + slack || rect.height() > list->height() + slack) break;
    piece = outer;
  }
  return piece;
}

/// The pieces of the scrolling lists below an item, in order, that hold a text which is not wholly in view.
Items pieces_out_of_view(QQuickItem* top) {
  Items pieces;
  for (QQuickItem* item : visible_items(top)) {
    if (!item->inherits("QQuickText") || text_of(item).empty()) continue;
    const QRectF letters = item->mapRectToItem(Stage::current()->canvas(), letters_of(item));
    for (const QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
      if (!list->inherits("QQuickFlickable") || outline_of(list).contains(letters)) continue;
      if (QQuickItem* piece = piece_for(item, list); !pieces.contains(piece)) pieces << piece;
    }
  }
  return pieces;
}

/// The item that a press at a point of the window goes to.
QQuickItem* receiver_at(QQuickItem* item, QPointF point) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  const bool inside = item->contains(item->mapFromScene(point));
  if (item->clip() && !inside) return nullptr;
  const Items children = children_in_paint_order(item);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* receiver = receiver_at(*child, point)) return receiver;
  }
  const bool takes_presses = item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput") ||
                             (item->inherits("QQuickFlickable") && item->property("interactive").toBool());
  return inside && takes_presses ? item : nullptr;
}

QPointF centre_of(const QQuickItem* item) {
  return item->mapToScene({item->width() / 2, item->height() / 2});
}

void scroll_into_view(QQuickItem* item) {
  for (QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
    if (!list->inherits("QQuickFlickable")) continue;
    const auto scroll = [&](const char* offset, const char* extent, qreal start, qreal end, qreal room) {
      if (start >= 0 && end <= room) return;
      const qreal most = std::max<qreal>(0, list->property(extent).toReal() - room);
      list->setProperty(offset,
                        std::clamp(list->property(offset).toReal() + (start + end - room) / 2, 0.0, most));
    };
    const QRectF rect = item->mapRectToItem(list, item->boundingRect());
    scroll("contentX", "contentWidth", rect.left(), rect.right(), list->width());
    scroll("contentY", "contentHeight", rect.top(), rect.bottom(), list->height());
  }
}

/// Why a tap would miss the item; empty when it would land.
std::string obstacle(QQuickItem* item) {
  if (!item->isEnabled()) return describe(item) + " is disabled";
  scroll_into_view(item);
  QQuickItem* receiver = receiver_at(Stage::current()->canvas(), centre_of(item));
  if (receiver == item || item->isAncestorOf(receiver)) return "";
  if (receiver && receiver->isAncestorOf(item) && receiver->property("tappable").toBool()) return "";
  return fmt::format("a tap on {} lands on {}", describe(item), describe(receiver));
}

void click_at(QPointF point) {
  static quint64 timestamp = 0;
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, point, window().mapToGlobal(point), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    event.setTimestamp(timestamp += 1000);
    QGuiApplication::sendEvent(&window(), &event);
  }
}

void click(QQuickItem* item) {
  if (const std::string why = obstacle(item); !why.empty()) throw std::runtime_error(why);
  click_at(centre_of(item));
}

void hit_key(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QGuiApplication::sendEvent(&window(), &event);
  }
}

/// Replaces the focused field's text: ASCII by keys, everything else the way an input method commits it.
void type(const std::string& text) {
  hit_key(Qt::Key_A, Qt::ControlModifier);
  hit_key(Qt::Key_Backspace);
  for (const auto& character : characters(text)) {
    if (character.size() == 1) {
      hit_key(to_qt(character).toUpper()[0].unicode(), {}, to_qt(character));
    } else if (QObject* field = window().focusObject()) {
      QInputMethodEvent event;
      event.setCommitString(to_qt(character));
      QGuiApplication::sendEvent(field, &event);
    }
  }
  hit_key(Qt::Key_Return);
}

Node follow(Node node, const Texts& steps) {
  for (std::size_t i = 1; i < steps.size(); ++i) {
    node = steps[i].starts_with('#') ? node.child(try_parse<int>(steps[i].substr(1)).value_or(-1))
                                     : node.find(steps[i]);
  }
  return node;
}

}  // namespace

std::string Probe::address_of(const Node& node) {
  if (!node.ancestor(2)) return node.name();
  const auto siblings = node.parent().children();
  const bool ambiguous = std::ranges::count(siblings, node.name(), &Node::name) > 1;
  return address_of(node.parent()) + "/" +
         (ambiguous ? fmt::format("#{}", std::ranges::find(siblings, node) - siblings.begin()) : node.name());
}

void Probe::settle() {
  engine_.present();
  QGuiApplication::processEvents();
  QGuiApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QEvent draw(QEvent::UpdateRequest);
  QGuiApplication::sendEvent(&window(), &draw);
}

void Probe::finish_action() {
  engine_.step();
  settle();
}

std::vector<Node> Probe::visible_nodes() {
  settle();
  std::vector<Node> nodes;
  for (const QQuickItem* item : visible_items()) {
    if (NodeData* node = Lifecycle::get().node_of(item)) nodes.push_back(node->handle());
  }
  std::ranges::reverse(nodes);
  return nodes;
}

Node Probe::find(std::string_view path) {
  const Texts steps = split(path, '/');
  for (const Node& start : visible_nodes()) {
    if (start.name() != steps[0]) continue;
    if (const Node found = follow(start, steps); found && found.data()->item->isVisible()) return found;
  }
  return {};
}

bool Probe::reachable(const Node& node) {
  return node && node.data()->item->isVisible() && obstacle(node.data()->item).empty();
}

void Probe::tap(const Node& node) {
  settle();
  click(item_of(node));
  finish_action();
}

void Probe::press(std::string_view text) {
  settle();
  const Items items = visible_items();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!(*item)->property("tappable").toBool() || !contains(join(texts_below(*item), "\n"), text) ||
        !obstacle(*item).empty())
      continue;
    click(*item);
    return finish_action();
  }
  throw std::runtime_error(fmt::format("no reachable button says {}", text));
}

void Probe::set(const Node& node, const std::string& value) {
  settle();
  QQuickItem* item = item_of(node);
  if (const std::string why = obstacle(item); !why.empty()) throw std::runtime_error(why);
  const std::string control = node.text("control");
  if (control == "field") {
    click(item);
    type(value);
  } else if (control == "toggle") {
    if (item->property("checked").toBool() != (value == "1" || value == "true" || value == "on")) click(item);
  } else if (control == "slider") {
    const double fraction =
        std::clamp(parse<double>(value) / std::max(1e-9, node.number("maximum")), 0.0, 1.0);
    const double margin = node.number("margin");
    click_at(item->mapToScene({margin + fraction * (item->width() - 2 * margin), item->height() / 2}));
  } else if (control == "dropdown") {
    const QStringList options = item->property("options").toStringList();
    const qsizetype index =
        options.contains(to_qt(value)) ? options.indexOf(to_qt(value)) : try_parse<int>(value).value_or(-1);
    if (index < 0 || index >= options.size()) throw std::runtime_error("the dropdown has no option " + value);
    click(item);
    settle();
    const Items open = visible_items(Stage::current()->overlay());
    const auto option = std::ranges::find(open, QVariant(static_cast<int>(index)),
                                          [](auto* row) { return row->property("optionIndex"); });
    if (option == open.end()) throw std::runtime_error("the dropdown did not open");
    click(*option);
  } else {
    throw std::runtime_error(node.path() + " is no field, slider, dropdown or toggle");
  }
  finish_action();
}

Texts Probe::texts(const Node& top) {
  settle();
  return texts_below(item_of(top));
}

std::vector<Probe::Seen> Probe::tree(const Node& top) {
  settle();
  std::vector<Seen> seen;
  for (const QQuickItem* item : visible_items(item_of(top))) {
    NodeData* node = Lifecycle::get().node_of(item);
    // What a control shows above the whole scene, such as the list of an open dropdown, is no node: a named
    // part of it goes by its name under the control.
    const bool shown_above =
        !node && !item->objectName().isEmpty() && Stage::current()->overlay()->isAncestorOf(item);
    if (!node && !shown_above) continue;
    const auto* label = item->property("label").value<QQuickItem*>();
    const QRect rect = item->mapRectToItem(Stage::current()->canvas(), item->boundingRect()).toRect();
    NodeData* holder = node ? node : node_holding(item);
    std::string path = holder ? address_of(holder->handle()) : "nothing";
    if (shown_above) path += "/" + item->objectName().toStdString();
    seen.push_back({std::move(path),
                    text_of(label ? label : item),
                    {1.0 * rect.x(), 1.0 * rect.y(), 1.0 * rect.width(), 1.0 * rect.height()}});
  }
  return seen;
}

std::vector<Probe::Misfit> Probe::misfits(const Node& top) {
  settle();
  QQuickItem* top_item = item_of(top);
  std::vector<Misfit> misfits;
  const auto look = [&] {
    for (Misfit& misfit : misfits_in_view(top_item)) {
      if (std::ranges::find(misfits, misfit) == misfits.end()) misfits.push_back(std::move(misfit));
    }
  };
  look();
  // The rows below the fold: each is brought into view in turn, and then the lists are put back as they were.
  std::vector<std::pair<QPointer<QQuickItem>, QPointF>> scrolled;
  for (QQuickItem* piece : pieces_out_of_view(top_item)) {
    if (in_view(piece, piece->boundingRect())) continue;
    for (QQuickItem* list = piece->parentItem(); list; list = list->parentItem()) {
      const bool known = std::ranges::any_of(scrolled, [&](const auto& seen) { return seen.first == list; });
      if (list->inherits("QQuickFlickable") && !known)
        scrolled.emplace_back(
            list, QPointF(list->property("contentX").toReal(), list->property("contentY").toReal()));
    }
    scroll_into_view(piece);
    look();
  }
  for (const auto& [list, position] : scrolled) {
    if (!list) continue;
    list->setProperty("contentX", position.x());
    list->setProperty("contentY", position.y());
  }
  return misfits;
}

void Probe::screenshot(const std::string& file) {
  settle();
  if (!window().grabWindow().save(to_qt(file), "PNG")) throw std::runtime_error("cannot write " + file);
}

}  // namespace yunxu
