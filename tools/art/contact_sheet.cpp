// Draws every made sprite into one picture, each in a cell with its resource path under it, so that all the
// art can be looked over at once. Usage: contact_sheet SPRITE_FOLDER OUTPUT.png [FILTER] A FILTER keeps the
// sprites whose path contains it.
#include <QDirIterator>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int CELL = 128;
constexpr int LABEL = 34;
constexpr int COLUMNS = 12;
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
    std::fprintf(stderr, "usage: contact_sheet SPRITE_FOLDER OUTPUT.png [FILTER]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString filter = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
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

  const int rows = (sprites.size() + COLUMNS - 1) / COLUMNS;
  QImage sheet(COLUMNS * CELL, rows * (CELL + LABEL), QImage::Format_RGB32);
  sheet.fill(GROUND);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font("LXGW WenKai");
  font.setPixelSize(12);
  painter.setFont(font);
  int failed = 0;
  for (int i = 0; i < sprites.size(); ++i) {
    const QRectF cell((i % COLUMNS) * CELL, (i / COLUMNS) * (CELL + LABEL), CELL, CELL + LABEL);
    painter.fillRect(cell.adjusted(3, 3, -3, -3), CARD);
    QSvgRenderer renderer(folder + "/" + sprites[i] + ".svg");
    if (renderer.isValid()) {
      renderer.render(&painter, fitted(renderer.defaultSize(), cell.adjusted(8, 8, -8, -LABEL)));
    } else {
      ++failed;
      painter.setPen(QColor("#b9432f"));
      painter.drawText(cell.adjusted(8, 8, -8, -LABEL), Qt::AlignCenter, "?");
    }
    painter.setPen(TEXT);
    painter.drawText(cell.adjusted(5, CELL - 4, -5, -2),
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
