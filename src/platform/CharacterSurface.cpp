/*
 * A text-only drawing surface with one cell per character: text is measured in UTF-8 characters
 * and lines, printed into a grid of rows, and read back as lines with trailing blanks trimmed.
 * Every position goes through ToCell, which maps a user scale onto the cells when the surface has
 * a size and otherwise takes units as cells. Rules from Line and Box fill only cells that hold no
 * printed text, so text and rules may be drawn in either order. Print moves CurrentX one cell per
 * character and to the scale's left edge of the next row at each line break.
 */
#include "platform/CharacterSurface.h"

#include <algorithm>
#include <cmath>

namespace {

// A UTF-8 character is its lead byte and the 10xxxxxx bytes that follow it.
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// A line break is CR LF, or a lone CR or LF.
std::size_t LineBreakLength(const std::string& text, std::size_t i) {
  // CR LF is one break of length 2.
  if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
  return text[i] == '\n' ? 1 : 0;
}

std::string TrimRight(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

std::vector<std::string> Utf8Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i + 1;
    while (end < text.size() && IsContinuationByte(static_cast<unsigned char>(text[end]))) ++end;
    characters.push_back(text.substr(i, end - i));
    i = end;
  }
  return characters;
}

// Any unit given turns the user scale off, back to cell units.
void CharacterSurface::SetScaleUnit(ScaleUnit) { userScale = false; }

double CharacterSurface::ScaleLeft() const { return userScale ? userLeft : 0; }
double CharacterSurface::ScaleTop() const { return userScale ? userTop : 0; }
double CharacterSurface::ScaleWidth() const { return userScale ? userRight - userLeft : width; }
double CharacterSurface::ScaleHeight() const { return userScale ? userBottom - userTop : height; }

void CharacterSurface::SetUserScale(double left, double top, double right, double bottom) {
  userScale = true;
  userLeft = left;
  userTop = top;
  userRight = right;
  userBottom = bottom;
}

// One unit per character whatever its byte length: "é1" measures 2.
double CharacterSurface::TextWidth(const std::string& text) const {
  return static_cast<double>(Utf8Characters(text).size());
}

double CharacterSurface::TextHeight(const std::string& text) const { return LineCount(text); }

// Empty text is one line; "a\r\nb\n" is three.
int LineCount(const std::string& text) {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t breakLength = LineBreakLength(text, i);
    if (breakLength == 0) continue;
    ++lines;
    i += breakLength - 1;
  }
  return lines;
}

CharacterSurface::Cell CharacterSurface::ToCell(double x, double y) const {
  // A user scale over a sized surface maps onto its cells; otherwise units are cells.
  const bool mapped =
      userScale && width > 0 && height > 0 && userRight != userLeft && userBottom != userTop;
  if (mapped) {
    x = (x - userLeft) * width / (userRight - userLeft);
    y = (y - userTop) * height / (userBottom - userTop);
  }
  // Columns round to the nearest cell and rows floor: x 2.5 gives column 3, y 2.9 gives row 2.
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::floor(y))};
}

void CharacterSurface::Put(Cell cell, const std::string& character, bool isRule) {
  // Cells left of or above the grid are dropped.
  if (cell.column < 0 || cell.row < 0) return;
  if (grid.size() <= static_cast<std::size_t>(cell.row)) grid.resize(cell.row + 1);
  std::vector<Place>& row = grid[cell.row];
  if (row.size() <= static_cast<std::size_t>(cell.column))
    row.resize(cell.column + 1, Place{" ", true});
  Place& place = row[cell.column];
  // A rule never overwrites printed text, while text overwrites anything.
  if (isRule && !place.isRule) return;
  place = {character, isRule};
}

void CharacterSurface::Print(const std::string& text, bool newLine) {
  for (std::size_t i = 0; i < text.size();) {
    // A break returns to the scale's left edge, not to where this Print began.
    if (const std::size_t breakLength = LineBreakLength(text, i)) {
      CurrentX = ScaleLeft();
      CurrentY += 1;
      i += breakLength;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && IsContinuationByte(static_cast<unsigned char>(text[end]))) ++end;
    Put(ToCell(CurrentX, CurrentY), text.substr(i, end - i), false);
    CurrentX += 1;
    i = end;
  }
  if (newLine) {
    CurrentX = ScaleLeft();
    CurrentY += 1;
  }
}

void CharacterSurface::HorizontalRule(double x1, double x2, double y) {
  const Cell from = ToCell(std::min(x1, x2), y);
  const Cell to = ToCell(std::max(x1, x2), y);
  // The end column is excluded: x from 2 to 5 fills columns 2, 3 and 4.
  for (int column = from.column; column < to.column; ++column) Put({column, from.row}, "-", true);
}

void CharacterSurface::Line(double x1, double y1, double x2, double y2, Rgb) {
  // Only horizontal lines are drawn; other lines just move the current point to their end.
  if (y1 == y2) HorizontalRule(x1, x2, y1);
  CurrentX = x2;
  CurrentY = y2;
}

void CharacterSurface::Box(double x1, double y1, double x2, double y2, Rgb) {
  HorizontalRule(x1, x2, y1);
  HorizontalRule(x1, x2, y2);
  const Cell top = ToCell(x1, std::min(y1, y2));
  const Cell bottom = ToCell(x1, std::max(y1, y2));
  // The right side's column comes from x2; both sides run from the top row to the bottom row
  // inclusive and, being rules, replace the top and bottom rules' cells in their columns.
  const int right = ToCell(x2, y1).column;
  for (int row = top.row; row <= bottom.row; ++row) {
    Put({top.column, row}, "|", true);
    Put({right, row}, "|", true);
  }
}

void CharacterSurface::Clear() {
  // Drops every cell and returns the current point to the scale's top left.
  grid.clear();
  CurrentX = ScaleLeft();
  CurrentY = ScaleTop();
}

// Only the size used by ToCell's mapping changes; the grid is kept.
void CharacterSurface::Resize(double newWidth, double newHeight) {
  width = newWidth;
  height = newHeight;
}

std::vector<std::string> CharacterSurface::Lines() const {
  std::vector<std::string> lines;
  for (const std::vector<Place>& row : grid) {
    std::string line;
    for (const Place& place : row) line += place.character;
    // Rows never printed on come out as empty lines.
    lines.push_back(TrimRight(line));
  }
  return lines;
}

std::string CharacterSurface::Text() const {
  std::string text;
  const std::vector<std::string> lines = Lines();
  // Lines are joined with "\n" and no break follows the last.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}
