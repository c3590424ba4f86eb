#pragma once
// A surface for drawing tests: keeps every operation in order, in the coordinates it was given,
// with the font, colour, line width and style in force. Text is measured as on paper in a
// fixed-pitch font: charWidth units per character and lineHeight units per line.
#include <string>
#include <vector>

#include "platform/Surface.h"

struct DrawnOp {
  enum class Kind { Text, Line, Box, Clear, Resize, ScaleUnit, UserScale };
  Kind kind = Kind::Text;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: the position; Resize: x2, y2 the size
  std::string text;
  Rgb colour;
  int lineWidth = 1;
  LineStyle lineStyle = LineStyle::Solid;
  std::string fontName;
  double fontPoints = 0;
  bool fontBold = false;
};

class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(double charWidth = 1, double lineHeight = 1, bool printer = false)
      : charWidth(charWidth), lineHeight(lineHeight), printer(printer) {}

  bool IsPrinter() const override { return printer; }
  void SetScaleUnit(ScaleUnit unit) override;
  double ScaleLeft() const override { return user ? left : 0; }
  double ScaleTop() const override { return user ? top : 0; }
  double ScaleWidth() const override { return user ? right - left : width; }
  double ScaleHeight() const override { return user ? bottom - top : height; }
  void SetUserScale(double l, double t, double r, double b) override;

  void SetFont(const std::string& name, double points, bool bold) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  void Print(const std::string& text, bool newLine) override;

  void SetLineWidth(int w) override { lineWidth = w; }
  void SetLineStyle(LineStyle style) override { lineStyle = style; }
  void SetForeColour(Rgb colour) override { foreColour = colour; }
  Rgb ForeColour() const override { return foreColour; }
  void Line(double x1, double y1, double x2, double y2, Rgb colour) override;
  void Box(double x1, double y1, double x2, double y2, Rgb colour) override;
  void Clear() override;
  void Resize(double w, double h) override;

  // The operations of one kind, in order.
  std::vector<DrawnOp> Of(DrawnOp::Kind kind) const;
  // The texts printed, in order.
  std::vector<std::string> Texts() const;

  std::vector<DrawnOp> ops;
  double width = 0;
  double height = 0;

 private:
  DrawnOp Op(DrawnOp::Kind kind) const;
  void Shape(DrawnOp::Kind kind, double x1, double y1, double x2, double y2, Rgb colour);

  double charWidth;
  double lineHeight;
  bool printer;
  bool user = false;
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string fontName;
  double fontPoints = 0;
  bool fontBold = false;
  int lineWidth = 1;
  LineStyle lineStyle = LineStyle::Solid;
  Rgb foreColour;
  ScaleUnit unit = ScaleUnit::Pixels;
};
