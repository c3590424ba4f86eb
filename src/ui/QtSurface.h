#pragma once
// The drawing surface of the shell: QPainter on a picture (an image of the surface's own that
// grows with its content) or on a device the caller owns (a printer page, an SVG or PDF
// generator). Text is measured with the painter's font metrics on that device.
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/Surface.h"

class QPaintDevice;

class QtSurface : public Surface {
 public:
  // A picture of the size in pixels, white, at screen resolution (96 dpi).
  QtSurface(int widthPixels, int heightPixels);
  // Draws on the device until destroyed; printer: the device is a printer page.
  QtSurface(QPaintDevice& device, bool printer);
  ~QtSurface() override;

  bool IsPrinter() const override { return printer; }
  void SetScaleUnit(ScaleUnit unit) override;
  double ScaleLeft() const override;
  double ScaleTop() const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  void SetUserScale(double left, double top, double right, double bottom) override;

  void SetFont(const std::string& name, double points, bool bold) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  void Print(const std::string& text, bool newLine) override;

  void SetLineWidth(int width) override;
  void SetLineStyle(LineStyle style) override;
  void SetForeColour(Rgb colour) override;
  Rgb ForeColour() const override { return foreColour; }
  void Line(double x1, double y1, double x2, double y2, Rgb colour) override;
  void Box(double x1, double y1, double x2, double y2, Rgb colour) override;
  void Clear() override;
  // A picture gets a new image of the size (in the current units); a device keeps its size.
  void Resize(double width, double height) override;

  // The picture drawn so far (a null image for a surface on a device).
  const QImage& Image() const { return image; }
  // Counts the drawing operations, so that a window copies the picture only when it changed.
  quint64 Drawings() const { return drawings; }
  QPainter& Painter() { return painter; }

 private:
  // Device pixels per unit along each axis, and the unit value at the device's top left.
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;
  QPointF ToDevice(double x, double y) const;
  double UnitsOfPixelsX(double pixels) const { return pixels / PixelsPerUnitX(); }
  double UnitsOfPixelsY(double pixels) const { return pixels / PixelsPerUnitY(); }
  QPen Pen(Rgb colour) const;
  void PrepareNewImage(int widthPixels, int heightPixels);

  QImage image;
  QPaintDevice* device;
  QPainter painter;
  bool printer;
  ScaleUnit unit = ScaleUnit::Pixels;
  bool userScale = false;
  double userLeft = 0, userTop = 0, userRight = 1, userBottom = 1;
  int lineWidth = 1;
  LineStyle lineStyle = LineStyle::Solid;
  Rgb foreColour;
  quint64 drawings = 0;
};

// A colour of the classic model as Qt's.
QColor ToQColor(Rgb colour);
