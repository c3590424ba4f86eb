/*
 * Draws through one QPainter onto either its own white QImage or an outside paint device such as a
 * printer. Coordinates arrive in a scale unit or a user scale and become pixels through
 * PixelsPerUnitX/Y and ToDevice. Text and lines move CurrentX and CurrentY, and every drawing call
 * counts up drawings. The painter begins in the constructor and ends in the destructor. Resize
 * ends it, replaces the image and begins it again.
 */
#include "ui/QtSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "platform/CharacterSurface.h"
#include "ui/Twips.h"

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double MillimetresPerInch = 25.4;
// The classic character unit: 120 twips wide, 240 twips high.
constexpr double CharacterTwipsX = 120;
// At 96 dpi a character cell is 96 × 120 / 1440 = 8 pixels wide and 96 × 240 / 1440 = 16 pixels
// high.
constexpr double CharacterTwipsY = 240;
constexpr int ScreenDotsPerMetre = 3780;  // 96 dpi

Qt::PenStyle QtPenStyle(LineStyle style) {
  switch (style) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Solid: break;
  }
  return Qt::SolidLine;
}

// The lines of a text, split at CR LF or a lone CR or LF.
QStringList TextLines(const std::string& text) {
  // "a\r\nb\rc" gives "a", "b" and "c"; a trailing line break gives an empty last line, which
  // makes Print move down one more line.
  QString all = QStr(text);
  all.replace("\r\n", "\n");
  all.replace('\r', '\n');
  return all.split('\n');
}

}  // namespace

QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

// Sizes below 1 become 1. The pen is set at once so the first drawing already uses the line width
// and style.
QtSurface::QtSurface(int widthPixels, int heightPixels) : device(&image), printer(false) {
  PrepareNewImage(std::max(widthPixels, 1), std::max(heightPixels, 1));
  painter.begin(&image);
  painter.setPen(Pen(foreColour));
}

// For a printer, Clear leaves the page unpainted.
QtSurface::QtSurface(QPaintDevice& target, bool isPrinter) : device(&target), printer(isPrinter) {
  painter.begin(device);
  painter.setPen(Pen(foreColour));
}

// The painter may never have become active on the device, so it is ended only when active.
QtSurface::~QtSurface() {
  if (painter.isActive()) painter.end();
}

void QtSurface::PrepareNewImage(int widthPixels, int heightPixels) {
  // A typed font size can ask for a picture of terabytes; beyond these bounds it is clipped.
  constexpr int MaxSide = 32767;  // the raster painter's coordinate range
  constexpr qint64 MaxPixels = qint64(1) << 26;  // 256 MB of RGB32
  widthPixels = std::min(widthPixels, MaxSide);
  heightPixels = std::min(heightPixels, MaxSide);
  // For a request of 100000 × 100000, both sides clip to 32767; 32767 × 32767 exceeds 2^26, so the
  // height becomes 2^26 / 32767 = 2048. The width check avoids dividing by zero.
  if (widthPixels > 0 && qint64(widthPixels) * heightPixels > MaxPixels)
    heightPixels = int(MaxPixels / widthPixels);
  image = QImage(widthPixels, heightPixels, QImage::Format_RGB32);
  // Fonts are sized as on the screen.
  image.setDotsPerMeterX(ScreenDotsPerMetre);
  image.setDotsPerMeterY(ScreenDotsPerMetre);
  // Starting white means that pixels Resize adds beyond the old picture are white.
  image.fill(Qt::white);
}

double QtSurface::PixelsPerUnitX() const {
  // Under a user scale, the device width is divided by the scale's width; right < left gives a
  // negative factor that flips the axis. At 96 dpi a twip is 96 / 1440 ≈ 0.067 pixels.
  if (userScale) return device->width() / (userRight - userLeft);
  switch (unit) {
    case ScaleUnit::Twips: return device->logicalDpiX() / TwipsPerInch;
    case ScaleUnit::Characters: return device->logicalDpiX() * CharacterTwipsX / TwipsPerInch;
    case ScaleUnit::Millimetres: return device->logicalDpiX() / MillimetresPerInch;
    case ScaleUnit::Pixels: break;
  }
  return 1;
}

double QtSurface::PixelsPerUnitY() const {
  if (userScale) return device->height() / (userBottom - userTop);
  switch (unit) {
    case ScaleUnit::Twips: return device->logicalDpiY() / TwipsPerInch;
    case ScaleUnit::Characters: return device->logicalDpiY() * CharacterTwipsY / TwipsPerInch;
    case ScaleUnit::Millimetres: return device->logicalDpiY() / MillimetresPerInch;
    case ScaleUnit::Pixels: break;
  }
  return 1;
}

QPointF QtSurface::ToDevice(double x, double y) const {
  // With a user scale from 0 to 100 on a 500-pixel device, x = 20 maps to (20 − 0) × 5 = 100
  // pixels.
  return {(x - ScaleLeft()) * PixelsPerUnitX(), (y - ScaleTop()) * PixelsPerUnitY()};
}

void QtSurface::SetScaleUnit(ScaleUnit newUnit) {
  // Choosing a unit drops any user scale.
  unit = newUnit;
  userScale = false;
}

double QtSurface::ScaleLeft() const { return userScale ? userLeft : 0; }
double QtSurface::ScaleTop() const { return userScale ? userTop : 0; }
double QtSurface::ScaleWidth() const {
  return userScale ? userRight - userLeft : UnitsOfPixelsX(device->width());
}
double QtSurface::ScaleHeight() const {
  return userScale ? userBottom - userTop : UnitsOfPixelsY(device->height());
}

void QtSurface::SetUserScale(double left, double top, double right, double bottom) {
  // A zero extent would make PixelsPerUnit divide by zero, so the call is ignored and the previous
  // scale stays.
  if (right == left || bottom == top) return;  // no extent to map onto
  userScale = true;
  userLeft = left;
  userTop = top;
  userRight = right;
  userBottom = bottom;
}

void QtSurface::SetFont(const std::string& name, double points, bool bold) {
  QFont font(QStr(name));
  // A size of 0 or less keeps the font's default size.
  if (points > 0) font.setPointSizeF(points);
  font.setBold(bold);
  painter.setFont(font);
}

double QtSurface::TextWidth(const std::string& text) const {
  double widest = 0;
  // Metrics are taken for the device, so printer resolution counts in the width.
  const QFontMetricsF metrics(painter.font(), device);
  for (const QString& line : TextLines(text))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return UnitsOfPixelsX(widest);
}

double QtSurface::TextHeight(const std::string& text) const {
  const QFontMetricsF metrics(painter.font(), device);
  return UnitsOfPixelsY(metrics.height() * LineCount(text));
}

// Each line's baseline is CurrentY plus the ascent, so CurrentY is the top of the line. Between
// lines, X returns to ScaleLeft and Y moves down one line height. Print("ab\ncd", false) leaves
// CurrentX just after "cd".
void QtSurface::Print(const std::string& text, bool newLine) {
  ++drawings;
  const QFontMetricsF metrics(painter.font(), device);
  const QStringList lines = TextLines(text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      CurrentX = ScaleLeft();
      CurrentY += UnitsOfPixelsY(metrics.height());
    }
    const QPointF at = ToDevice(CurrentX, CurrentY);
    // The pen is reset for each line because Line and Box may have left another colour.
    painter.setPen(Pen(foreColour));
    painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), lines[i]);
    CurrentX += UnitsOfPixelsX(metrics.horizontalAdvance(lines[i]));
  }
  if (newLine) {
    CurrentX = ScaleLeft();
    CurrentY += UnitsOfPixelsY(metrics.height());
  }
}

QPen QtSurface::Pen(Rgb colour) const {
  QPen pen(ToQColor(colour));
  // A width of 0 or less still draws one pixel wide.
  pen.setWidth(std::max(lineWidth, 1));
  pen.setStyle(QtPenStyle(lineStyle));
  return pen;
}

void QtSurface::SetLineWidth(int width) { lineWidth = width; }
void QtSurface::SetLineStyle(LineStyle style) { lineStyle = style; }
void QtSurface::SetForeColour(Rgb colour) { foreColour = colour; }

void QtSurface::Line(double x1, double y1, double x2, double y2, Rgb colour) {
  ++drawings;
  painter.setPen(Pen(colour));
  painter.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
  // The end point becomes the current position, so a following Print continues there; Box leaves
  // it unchanged.
  CurrentX = x2;
  CurrentY = y2;
}

void QtSurface::Box(double x1, double y1, double x2, double y2, Rgb colour) {
  ++drawings;
  painter.setPen(Pen(colour));
  painter.setBrush(Qt::NoBrush);
  // Normalising keeps the rectangle right when the corners are given swapped.
  painter.drawRect(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized());
}

void QtSurface::Clear() {
  ++drawings;
  if (!printer) painter.fillRect(QRect(0, 0, device->width(), device->height()), Qt::white);
  CurrentX = ScaleLeft();
  CurrentY = ScaleTop();
}

// The drawing count rises even when nothing changes, and an outside device is never resized. fabs
// handles a flipped user scale, and ceil rounds 10.2 pixels up to 11.
void QtSurface::Resize(double width, double height) {
  ++drawings;
  if (device != &image) return;
  const int widthPixels =
      std::max(1, static_cast<int>(std::ceil(width * std::fabs(PixelsPerUnitX()))));
  const int heightPixels =
      std::max(1, static_cast<int>(std::ceil(height * std::fabs(PixelsPerUnitY()))));
  if (widthPixels == image.width() && heightPixels == image.height()) return;
  // The font is saved and restored because ending and beginning the painter resets its settings;
  // the old picture is copied to the top left.
  const QFont font = painter.font();
  const QImage previous = image;
  painter.end();
  PrepareNewImage(widthPixels, heightPixels);
  painter.begin(&image);
  painter.drawImage(0, 0, previous);
  painter.setFont(font);
}
