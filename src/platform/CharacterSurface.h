#pragma once
// A surface of characters: every character is one unit wide and a line one unit high. What is
// printed is collected into lines of text, and horizontal rules become runs of "-", so text
// outputs, tests and the batch tool see a layout as it would stand on a page.
#include <string>
#include <vector>

#include "platform/Surface.h"

class CharacterSurface : public Surface {
 public:
  void SetScaleUnit(ScaleUnit unit) override;
  double ScaleLeft() const override;
  double ScaleTop() const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  void SetUserScale(double left, double top, double right, double bottom) override;

  void SetFont(const std::string&, double, bool) override {}
  // Characters, counted as UTF-8 code points.
  double TextWidth(const std::string& text) const override;
  // Lines: one more than the line breaks the text holds.
  double TextHeight(const std::string& text) const override;

  void Print(const std::string& text, bool newLine) override;

  void SetLineWidth(int) override {}
  void SetLineStyle(LineStyle) override {}
  void SetForeColour(Rgb colour) override { foreColour = colour; }
  Rgb ForeColour() const override { return foreColour; }
  // A horizontal line becomes "-" in the cells it crosses that hold no text; other lines leave
  // no mark. Either way the current position moves to the end point.
  void Line(double x1, double y1, double x2, double y2, Rgb colour) override;
  // Horizontal edges as "-", vertical ones as "|".
  void Box(double x1, double y1, double x2, double y2, Rgb colour) override;
  void Clear() override;
  void Resize(double width, double height) override;

  // The collected lines, trailing blanks removed.
  std::vector<std::string> Lines() const;
  // The lines joined by "\n".
  std::string Text() const;

 private:
  struct Cell {
    int column;
    int row;
  };
  Cell ToCell(double x, double y) const;
  // Puts one character (a UTF-8 sequence) into a cell; rules never overwrite text.
  void Put(Cell cell, const std::string& character, bool isRule);
  void HorizontalRule(double x1, double x2, double y);

  struct Place {
    std::string character;
    bool isRule = false;
  };
  std::vector<std::vector<Place>> grid;  // [row][column]
  double width = 0;
  double height = 0;
  bool userScale = false;
  double userLeft = 0, userTop = 0, userRight = 0, userBottom = 0;
  Rgb foreColour;
};

// The characters of a UTF-8 text, each as its own sequence.
std::vector<std::string> Utf8Characters(const std::string& text);

// The lines of a text: one more than the line breaks (CR LF, or a lone CR or LF) it holds.
int LineCount(const std::string& text);
