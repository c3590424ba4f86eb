// Writes the program's icon, the same emblem the windows show, as the files a desktop looks
// for: <folder>/vexalor.svg and <folder>/<n>x<n>/vexalor.png for the usual sizes.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/Artwork.h"

namespace {

// Each side gets its own folder, e.g. 48 writes <folder>/48x48/vexalor.png.
constexpr int PngSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int SvgSide = 256;

bool WritePng(const QString& folder, int side) {
  const QString sizeFolder = QString("%1/%2x%2").arg(folder).arg(side);
  if (!QDir().mkpath(sizeFolder)) return false;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // Filled transparent first so the corners outside the emblem stay see-through.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintEmblem(painter, QRectF(0, 0, side, side));
  // Painting is finished before the image is saved.
  painter.end();
  return image.save(sizeFolder + "/vexalor.png");
}

bool WriteSvg(const QString& folder) {
  QSvgGenerator svg;
  svg.setFileName(folder + "/vexalor.svg");
  svg.setSize(QSize(SvgSide, SvgSide));
  // View box equal to the size, so emblem coordinates map one to one onto the SVG.
  svg.setViewBox(QRect(0, 0, SvgSide, SvgSide));
  svg.setTitle("Vexalor");
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintEmblem(painter, QRectF(0, 0, SvgSide, SvgSide));
  return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The && chain stops at the first failure, so no further files are tried; the exit code is then
  // 1, and 2 for a wrong argument count.
  bool written = QDir().mkpath(folder) && WriteSvg(folder);
  for (int side : PngSides) written = written && WritePng(folder, side);
  if (!written) std::fprintf(stderr, "%s: could not write the icons into %s\n", argv[0], argv[1]);
  return written ? 0 : 1;
}
