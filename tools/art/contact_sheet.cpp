// Draws every made sprite into one picture, each in a cell with its resource path under it, so that all the
// art can be looked over at once. Usage: contact_sheet SPRITE_FOLDER OUTPUT.png [FILTER] A FILTER keeps the
// sprites whose path contains it.
#include <QDirIterator>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int LABEL = 34;
constexpr int MOST_COLUMNS = 12;
const QColor GROUND("#0e181c");
const QColor CARD("#16242a");
const QColor TEXT("#ece4d0");

/// The sprite drawn inside the cell, keeping its proportions.
QRectF fitted(QSizeF size, const QRectF& cell) {
  if (size.isEmpty()) size = cell.size();
  size.scale(cell.size(), Qt::KeepAspectRatio);
  return {cell.center().x() - size.width() / 2, cell.center().y() - size.height() / 2, size.width(),
          size.height()};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: contact_sheet SPRITE_FOLDER OUTPUT.png [FILTER [CELL]]\n");
    return 2;
  }
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  const QRegularExpression filter(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
  const int cell_size = argc > 4 ? std::clamp(QString(argv[4]).toInt(), 64, 1024) : 128;
  QStringList sprites;
  for (QDirIterator it(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = QDir(folder).relativeFilePath(it.next()).chopped(4);
    if (path.contains(filter)) sprites.push_back(path);
  }
  std::ranges::sort(sprites);
  if (sprites.isEmpty()) {
    std::fprintf(stderr, "contact_sheet: no sprites in %s\n", argv[1]);
    return 1;
  }

  const int columns = std::min<int>(MOST_COLUMNS, sprites.size());
  const int rows = (sprites.size() + columns - 1) / columns;
  QImage sheet(columns * cell_size, rows * (cell_size + LABEL), QImage::Format_RGB32);
  sheet.fill(GROUND);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font("LXGW WenKai");
  font.setPixelSize(12);
  painter.setFont(font);
  int failed = 0;
  for (int i = 0; i < sprites.size(); ++i) {
    const QRectF cell((i % columns) * cell_size, (i / columns) * (cell_size + LABEL), cell_size,
                      cell_size + LABEL);
    painter.fillRect(cell.adjusted(3, 3, -3, -3), CARD);
    QSvgRenderer renderer(folder + "/" + sprites[i] + ".svg");
    if (renderer.isValid()) {
      // Drawings may reach past their edges, as the game's pictures cut them off there.
      const QRectF place = fitted(renderer.defaultSize(), cell.adjusted(8, 8, -8, -LABEL));
      painter.setClipRect(place);
      renderer.render(&painter, place);
      painter.setClipping(false);
    } else {
      ++failed;
      painter.setPen(QColor("#b9432f"));
      painter.drawText(cell.adjusted(8, 8, -8, -LABEL), Qt::AlignCenter, "?");
    }
    painter.setPen(TEXT);
    painter.drawText(cell.adjusted(5, cell_size - 4, -5, -2),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, sprites[i]);
  }
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%lld sprites, %d not drawable\n", static_cast<long long>(sprites.size()), failed);
  return failed ? 1 : 0;
}
