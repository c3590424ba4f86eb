/*
 * Checks that the output font is applied to a drawing surface, and that printer rules grow
 * heavier, by drawing one line and reading the font and line width recorded with it.
 */
#include <gtest/gtest.h>

#include "output/DIMPRINTCOPY.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingSurface.h"

namespace {

// The output font on a drawing surface, and the printer's heavier rules.
TEST(ApplyOutputFont, SetsTheFontAndThePrintersLineWidth) {
  struct Case {
    bool printer;
    Integer bold;
    int width;
  };
  // On a screen the rule stays one unit wide even in bold, while a printer draws it two wide, or
  // four when bold.
  for (const Case c : {Case{false, 1, 1}, Case{true, 0, 2}, Case{true, 1, 4}}) {
    StartUp();
    G.OutFontName = "Courier New";
    G.OutFontSize = "12";
    G.OutFontBold = c.bold;
    RecordingSurface surface(1, 1, c.printer);
    ApplyOutputFont(surface);
    // The line is drawn after the font is applied, so its recorded operation captures the
    // surface's font and width at that moment.
    surface.Line(0, 0, 1, 1, Rgb{});
    const DrawnOp& line = surface.ops.back();
    EXPECT_EQ(line.fontName, "Courier New");
    EXPECT_EQ(line.fontPoints, 12);
    EXPECT_EQ(line.fontBold, c.bold != 0);
    EXPECT_EQ(line.lineWidth, c.width) << c.printer << c.bold;
  }
}

}  // namespace
