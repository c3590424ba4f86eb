// The character surface: one unit per character and per line, printed text collected in lines.
#include <gtest/gtest.h>

#include "platform/CharacterSurface.h"

TEST(CharacterSurface, MeasuresCharactersNotBytesAndLinesByBreaks) {
  CharacterSurface s;
  // Width counts characters rather than bytes, so the 7-byte UTF-8 "Größe" is 5 wide, and a tab
  // counts as one.
  EXPECT_EQ(s.TextWidth("Größe"), 5);
  EXPECT_EQ(s.TextWidth("a\tb"), 3);
  EXPECT_EQ(s.TextWidth(""), 0);
  EXPECT_EQ(s.TextHeight("H"), 1);
  // Height counts lines: two breaks give 3, and a lone \n or \r each breaks a line too.
  EXPECT_EQ(s.TextHeight("a\r\nb\r\n"), 3);
  EXPECT_EQ(s.TextHeight("a\nb\rc"), 3);
}

TEST(CharacterSurface, PrintsAtTheCurrentPositionAndMovesOn) {
  CharacterSurface s;
  s.CurrentX = 2;
  // Without a line break X advances by the text's width; with one, printing moves to the start of
  // the next line.
  s.Print("ab", false);
  EXPECT_EQ(s.CurrentX, 4);
  s.Print("c", true);
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_EQ(s.CurrentY, 1);
  s.Print("x\r\ny", false);
  EXPECT_EQ(s.CurrentY, 2);
  EXPECT_EQ(s.Text(), "  abc\nx\ny");
}

TEST(CharacterSurface, RulesFillEmptyCellsOnlyAndLeaveThePositionAtTheirEnd) {
  CharacterSurface s;
  s.CurrentX = 2;
  s.Print("Ti", false);
  // The rule dashes only empty cells, so "Ti" in cells 2 and 3 survives, and the position is left
  // at the rule's end point (6, 0.5).
  s.Line(0, 0.5, 6, 0.5, PaletteColour(0));
  EXPECT_EQ(s.CurrentX, 6);
  EXPECT_EQ(s.CurrentY, 0.5);
  s.Line(3, 1, 3, 4, PaletteColour(0));  // vertical: no mark
  EXPECT_EQ(s.Lines(), (std::vector<std::string>{"--Ti--"}));
}

TEST(CharacterSurface, LaterTextOverwritesAndClearStartsAgain) {
  CharacterSurface s;
  s.Print("abcdef", false);
  s.CurrentX = 1;
  s.CurrentY = 0;
  s.Print("XY", false);
  EXPECT_EQ(s.Text(), "aXYdef");
  s.Clear();
  EXPECT_EQ(s.Text(), "");
  EXPECT_EQ(s.CurrentX, 0);
}

TEST(CharacterSurface, UserScaleMapsOntoTheSizedGrid) {
  CharacterSurface s;
  s.Resize(10, 5);
  // Left 0, top 100, width 1 and height -100 map onto the 10 x 5 grid, so x 0.5 falls in column 5
  // and y 100 in row 0.
  s.SetUserScale(0, 100, 1, 0);  // y upwards
  EXPECT_EQ(s.ScaleWidth(), 1);
  EXPECT_EQ(s.ScaleHeight(), -100);
  s.CurrentX = 0.5;
  s.CurrentY = 100;
  s.Print("m", false);
  EXPECT_EQ(s.Lines()[0], "     m");
  s.SetScaleUnit(ScaleUnit::Characters);
  EXPECT_EQ(s.ScaleWidth(), 10);
}
