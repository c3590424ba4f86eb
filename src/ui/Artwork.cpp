/*
 * Draws the program's emblem with QPainter: a rounded tile with a diagonal navy-to-teal gradient,
 * five translucent white bars of rising height, and an amber bell curve over them. DrawEmblem and
 * DrawLogo paint it into transparent pixmaps; the logo adds the title and a tagline to the right
 * of the emblem, and ApplicationIcon gathers the emblem at six square sizes.
 */
#include "ui/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "state/StartUp.h"

namespace {

const QColor Navy(22, 52, 96);
const QColor Teal(24, 140, 150);
const QColor Amber(236, 160, 40);

}  // namespace

// A rounded tile with bars growing under a normal curve: planning a study by its power.
void PaintEmblem(QPainter& p, const QRectF& box) {
  // Saving and restoring lets the caller's pen, brush and render hints come back unchanged.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0, Navy);
  fill.setColorAt(1, Teal);
  // The corner radius is 18% of the width, so a 64-pixel tile gets 11.52.
  const qreal r = box.width() * 0.18;
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(box, r, r);

  const QRectF inner = box.adjusted(box.width() * 0.14, box.height() * 0.16, -box.width() * 0.14,
                                    -box.height() * 0.16);
  const int bars = 5;
  const qreal gap = inner.width() * 0.06;
  const qreal barWidth = (inner.width() - gap * (bars - 1)) / bars;
  p.setBrush(QColor(255, 255, 255, 90));
  for (int i = 0; i < bars; ++i) {
    const qreal x = inner.left() + i * (barWidth + gap);
    // The bars reach 25%, 40%, 55%, 70% and 85% of the inner height.
    const qreal share = 0.25 + 0.15 * i;
    p.drawRect(
        QRectF(x, inner.bottom() - inner.height() * share, barWidth, inner.height() * share));
  }

  QPainterPath curve;
  // There are 61 samples with t from -3 to 3 in steps of 0.1. t maps linearly onto the inner
  // width, and exp(-t^2/2) peaks at 95% of the inner height when t is 0.
  for (int i = 0; i <= 60; ++i) {
    const qreal t = -3.0 + i * 0.1;
    const qreal x = inner.left() + (t + 3.0) / 6.0 * inner.width();
    const qreal y = inner.bottom() - std::exp(-t * t / 2.0) * inner.height() * 0.95;
    if (i == 0)
      curve.moveTo(x, y);
    else
      curve.lineTo(x, y);
  }
  p.setBrush(Qt::NoBrush);
  // The pen is at least 1.5 pixels: for a 16-pixel icon, 0.07 times 16 would give only 1.12.
  p.setPen(QPen(Amber, std::max<qreal>(1.5, box.width() * 0.07), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(curve);
  p.restore();
}

QPixmap DrawEmblem(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  PaintEmblem(p, QRectF(0, 0, side, side));
  return pixmap;
}

QPixmap DrawLogo(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // The emblem is a square as tall as the pixmap, and the text begins 1.25 of its sides in.
  const qreal side = size.height();
  PaintEmblem(p, QRectF(0, 0, side, side));

  QFont font("Sans Serif");
  font.setPixelSize(static_cast<int>(side * 0.55));
  font.setBold(true);
  p.setFont(font);
  p.setPen(Navy);
  const QRectF textBox(side * 1.25, 0, size.width() - side * 1.25, side * 0.72);
  p.drawText(textBox, Qt::AlignLeft | Qt::AlignBottom, AppTitle);
  QFont small = font;
  small.setBold(false);
  small.setPixelSize(static_cast<int>(side * 0.17));
  p.setFont(small);
  p.setPen(Teal);
  p.drawText(QRectF(side * 1.28, side * 0.74, size.width() - side * 1.28, side * 0.26),
             Qt::AlignLeft | Qt::AlignTop, "Planning statistical studies");
  return pixmap;
}

QIcon ApplicationIcon() {
  QIcon icon;
  // One pixmap per size lets QIcon choose the nearest drawing rather than scaling one.
  for (int side : {16, 24, 32, 48, 64, 128}) icon.addPixmap(DrawEmblem(side));
  return icon;
}
