/*
 * A test drawing surface that records every text, line, box and user scale drawn on it in public
 * vectors, so tests can check what a drawing produced. The inherited CurrentX and CurrentY are
 * advanced by Print using the cell metrics, and the scale getters answer in twips or pixels until
 * SetUserScale switches them to user coordinates. That switch lasts until the next SetScaleUnit.
 * Clear empties the records and counts the call but keeps all drawing settings.
 */
#pragma once
// A surface that keeps what is drawn on it. Text is measured in fixed cells: every character
// 7 pixels wide, a line 14 pixels high (15 twips to the pixel).
#include <string>
#include <vector>

#include "platform/Surface.h"

class PlotRecorder : public Surface {
 public:
  struct Text {
    double x, y;
    std::string text;
  };
  struct Stroke {
    double x1, y1, x2, y2;
    Rgb colour;
    LineStyle style;
    int width;
    bool inUserScale;
  };
  struct UserScale {
    double left, top, right, bottom;
  };

  PlotRecorder(double widthPixels, double heightPixels, bool printer = false)
      : widthPx(widthPixels), heightPx(heightPixels), printer(printer) {}

  bool IsPrinter() const override { return printer; }
  void SetScaleUnit(ScaleUnit u) override {
    unit = u;
    user = false;
  }
  // Twips count 15 to the pixel and any other unit counts 1, so a 600 pixel wide recorder reports
  // ScaleWidth 9000 in twips and 600 in pixels.
  double PerPixel() const { return unit == ScaleUnit::Twips ? 15 : 1; }
  double ScaleLeft() const override { return user ? scale.left : left; }
  double ScaleTop() const override { return user ? scale.top : top; }
  // A reversed user scale gives a negative size: SetUserScale(10, 0, 1, 5) makes ScaleWidth -9.
  double ScaleWidth() const override { return user ? scale.right - scale.left : widthPx * PerPixel(); }
  double ScaleHeight() const override { return user ? scale.bottom - scale.top : heightPx * PerPixel(); }
  void SetUserScale(double l, double t, double r, double b) override {
    scale = {l, t, r, b};
    user = true;
    // Every user scale set since the last Clear is kept in order, not just the current one.
    userScales.push_back(scale);
  }
  void SetFont(const std::string&, double, bool) override {}
  double TextWidth(const std::string& text) const override { return 7 * PerPixel() * text.size(); }
  double TextHeight(const std::string&) const override { return 14 * PerPixel(); }
  // The text is recorded at the position it starts from. A new line returns X to ScaleLeft and
  // moves Y one line down (210 in twips); otherwise "abc" moves X 21 pixels or 315 twips.
  void Print(const std::string& text, bool newLine) override {
    texts.push_back({CurrentX, CurrentY, text});
    if (newLine) {
      CurrentX = ScaleLeft();
      CurrentY += TextHeight(text);
    } else {
      CurrentX += TextWidth(text);
    }
  }
  void SetLineWidth(int w) override { lineWidth = w; }
  void SetLineStyle(LineStyle s) override { style = s; }
  void SetForeColour(Rgb c) override { fore = c; }
  Rgb ForeColour() const override { return fore; }
  void Line(double x1, double y1, double x2, double y2, Rgb colour) override {
    // Each stroke copies the style, width and user-scale flag in force when drawn, so later setter
    // calls leave recorded strokes unchanged.
    lines.push_back({x1, y1, x2, y2, colour, style, lineWidth, user});
  }
  void Box(double x1, double y1, double x2, double y2, Rgb colour) override {
    boxes.push_back({x1, y1, x2, y2, colour, style, lineWidth, user});
  }
  // Unit, user scale, colour, width and style survive a Clear; only the records go.
  void Clear() override {
    texts.clear();
    lines.clear();
    boxes.clear();
    userScales.clear();
    ++clears;
  }

  double widthPx, heightPx;
  bool printer;
  double left = 0, top = 0;
  ScaleUnit unit = ScaleUnit::Twips;
  // True from SetUserScale until the next SetScaleUnit; the scale getters and each recorded stroke
  // read it.
  bool user = false;
  UserScale scale{};
  int lineWidth = 1;
  LineStyle style = LineStyle::Solid;
  Rgb fore{0, 0, 0};
  int clears = 0;
  std::vector<Text> texts;
  std::vector<Stroke> lines;
  std::vector<Stroke> boxes;
  std::vector<UserScale> userScales;
};
