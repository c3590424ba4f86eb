#pragma once
// A drawing surface: the picture boxes of the table and graph windows and the printer page.
// The Qt shell backs it with QPainter on an image, a widget or a QPrinter; tests and the batch
// tool use surfaces that measure text in characters or record what is drawn.
#include <string>

// Units of the surface's coordinates until a user coordinate system is set.
enum class ScaleUnit { Twips, Pixels, Characters, Millimetres };

// Line styles of the classic drawing model.
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot };

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb&) const = default;
};

// The classic 16-colour palette by index (0 black ... 15 white).
Rgb PaletteColour(int index);

class Surface {
 public:
  virtual ~Surface() = default;

  // True for the printer page (thicker lines, twips and a page margin).
  virtual bool IsPrinter() const { return false; }

  // Units and the visible extent, in the current units (or user coordinates).
  virtual void SetScaleUnit(ScaleUnit unit) = 0;
  virtual double ScaleLeft() const = 0;
  virtual double ScaleTop() const = 0;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // A user coordinate system by the values of its upper-left and lower-right corners; dropped
  // by the next SetScaleUnit.
  virtual void SetUserScale(double left, double top, double right, double bottom) = 0;

  // The font of the following texts.
  virtual void SetFont(const std::string& name, double points, bool bold) = 0;
  virtual double TextWidth(const std::string& text) const = 0;
  virtual double TextHeight(const std::string& text) const = 0;

  // The current print position.
  double CurrentX = 0;
  double CurrentY = 0;
  // Prints at the current position. With newLine the position moves to the start of the next
  // line (x back to the left edge); otherwise it moves to the end of the text.
  virtual void Print(const std::string& text, bool newLine) = 0;

  virtual void SetLineWidth(int width) = 0;
  virtual void SetLineStyle(LineStyle style) = 0;
  virtual void SetForeColour(Rgb colour) = 0;
  virtual Rgb ForeColour() const = 0;
  // A line in a colour; leaves the current position at its end point.
  virtual void Line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  // A rectangle outline in a colour.
  virtual void Box(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  // Clears the surface and moves the current position to the upper-left corner.
  virtual void Clear() = 0;
  // Sets the surface's size in its current units (picture boxes that grow with their content).
  virtual void Resize(double /*width*/, double /*height*/) {}
};
