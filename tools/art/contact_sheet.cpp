// Draws sprites into one picture, each in a cell with its resource path under it, so that all the art can be
// looked over at once.
//
//   contact_sheet OUTPUT.png FILTER CELL UNDER FOLDER...
//
// FILTER, a regular expression, keeps the sprites whose path it matches; CELL is the width of a cell in
// pixels. UNDER, unless it is empty, is a folder such as "monster_ring/": a sprite with a namesake there is
// drawn over it, at the share of its size that a fighter in battle gives it. Where several folders hold a
// sprite, the first one's is drawn, as in the game.
#include <QDirIterator>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int LABEL = 34;
/// A monster's picture against its ring in battle: 150 of 200 pixels.
constexpr double SHARE_OVER_RING = 0.75;
constexpr int MOST_COLUMNS = 12;
const QColor GROUND("#0e181c");
const QColor CARD("#16242a");
const QColor TEXT("#ece4d0");
const QColor WRONG("#b9432f");

/// The sprite drawn inside the cell, keeping its proportions.
QRectF fitted(QSizeF size, const QRectF& cell) {
  if (size.isEmpty()) size = cell.size();
  size.scale(cell.size(), Qt::KeepAspectRatio);
  return {cell.center().x() - size.width() / 2, cell.center().y() - size.height() / 2, size.width(),
          size.height()};
}

/// Resource path to file, the first folder's winning.
std::map<QString, QString> sprites_in(const QStringList& folders, const QRegularExpression& filter) {
  std::map<QString, QString> files;
  for (const QString& name : folders) {
    const QDir folder(QDir(name).absolutePath());
    for (QDirIterator it(folder.path(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString file = it.next();
      const QString path = folder.relativeFilePath(file).chopped(4);
      if (path.contains(filter)) files.emplace(path, file);
    }
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 6) {
    std::fprintf(stderr, "usage: contact_sheet OUTPUT.png FILTER CELL UNDER FOLDER...\n");
    return 2;
  }
  const QRegularExpression filter(arguments[2]);
  if (!filter.isValid()) {
    std::fprintf(stderr, "contact_sheet: the filter is no regular expression\n");
    return 2;
  }
  const int cell_size = std::clamp(arguments[3].toInt(), 64, 1024);
  const QString under = arguments[4];
  const QStringList folders = arguments.mid(5);
  const std::map<QString, QString> files = sprites_in(folders, filter);
  const std::map<QString, QString> grounds =
      under.isEmpty() ? std::map<QString, QString>{}
                      : sprites_in(folders, QRegularExpression("^" + QRegularExpression::escape(under)));
  if (files.empty()) {
    std::fprintf(stderr, "contact_sheet: no sprite matches\n");
    return 1;
  }
  const std::vector<std::pair<QString, QString>> sprites(files.begin(), files.end());

  const int count = static_cast<int>(sprites.size());
  const int columns = std::min(MOST_COLUMNS, count);
  const int rows = (count + columns - 1) / columns;
  QImage sheet(columns * cell_size, rows * (cell_size + LABEL), QImage::Format_RGB32);
  sheet.fill(GROUND);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font("LXGW WenKai");
  font.setPixelSize(12);
  painter.setFont(font);
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    const auto& [path, file] = sprites[i];
    const QRectF cell((i % columns) * cell_size, (i / columns) * (cell_size + LABEL), cell_size,
                      cell_size + LABEL);
    painter.fillRect(cell.adjusted(3, 3, -3, -3), CARD);
    QSvgRenderer renderer(file);
    QRectF place = fitted(renderer.defaultSize(), cell.adjusted(8, 8, -8, -LABEL));
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    if (const auto ground = grounds.find(under + name); ground != grounds.end() && ground->first != path) {
      QSvgRenderer(ground->second).render(&painter, place);
      const QPointF middle = place.center();
      place.setSize(place.size() * SHARE_OVER_RING);
      place.moveCenter(middle);
    }
    if (renderer.isValid()) {
      // Drawings may reach past their edges; the game's pictures cut them off there.
      painter.setClipRect(place);
      renderer.render(&painter, place);
      painter.setClipping(false);
    } else {
      ++failed;
      painter.setPen(WRONG);
      painter.drawText(place, Qt::AlignCenter, "?");
    }
    painter.setPen(TEXT);
    painter.drawText(cell.adjusted(5, cell_size - 4, -5, -2),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, path);
  }
  painter.end();
  if (!sheet.save(arguments[1])) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%d sprites, %d not drawable\n", count, failed);
  return failed ? 1 : 0;
}
