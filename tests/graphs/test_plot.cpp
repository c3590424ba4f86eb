// Drawing a graph on a recording surface: frame, ticks, labels, legend, curves and their
// clipping, reversed axes, narrow ranges and damaged axis texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "drivers/SETOTHER.h"
#include "forms/SessionWindows.h"
#include "graphs/XYZPLOT.h"
#include "output/NumberText.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"
#include "support/RecordingSurface.h"

namespace {

constexpr Rgb Grey{192, 192, 192};
constexpr Rgb Black{0, 0, 0};

// What a drawing left on a recording surface, by kind; lines remember whether they were drawn
// in the user coordinate system (the curves) or in surface units.
struct Drawing {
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

  std::vector<Text> texts;
  std::vector<Stroke> lines;
  std::vector<Stroke> boxes;
  std::vector<UserScale> userScales;
  int clears = 0;
  // The state the surface was left in: units reset (no user scale), width 1, solid.
  bool leftInSurfaceUnits = false;
  int lineWidth = 0;
  LineStyle style = LineStyle::Solid;
};

// Draws the current graph on a recording surface of the size, 7 units to a character and 14 to
// a line (pixels of a small font on screen).
Drawing Draw(double width, double height, bool printer = false, int scale = 1) {
  RecordingSurface surface(7.0 * scale, 14.0 * scale, printer);
  // A printer page is not resized: its size is set as the printer reports it.
  surface.width = width;
  surface.height = height;
  surface.SetLineWidth(printer ? 2 : 1);
  surface.ops.clear();
  DrawGraph(surface);
  Drawing d;
  bool user = false;
  for (const DrawnOp& op : surface.ops) {
    const Drawing::Stroke stroke{op.x1,     op.y1,        op.x2,        op.y2,
                                 op.colour, op.lineStyle, op.lineWidth, user};
    switch (op.kind) {
      case DrawnOp::Kind::Text: d.texts.push_back({op.x1, op.y1, op.text}); break;
      case DrawnOp::Kind::Line: d.lines.push_back(stroke); break;
      case DrawnOp::Kind::Box: d.boxes.push_back(stroke); break;
      case DrawnOp::Kind::Clear: ++d.clears; break;
      case DrawnOp::Kind::UserScale:
        user = true;
        d.userScales.push_back({op.x1, op.y1, op.x2, op.y2});
        break;
      case DrawnOp::Kind::ScaleUnit: user = false; break;
      case DrawnOp::Kind::Resize: break;
    }
  }
  if (!surface.ops.empty()) {
    const DrawnOp& last = surface.ops.back();
    d.leftInSurfaceUnits = last.kind == DrawnOp::Kind::ScaleUnit;
    d.lineWidth = last.lineWidth;
    d.style = last.lineStyle;
  }
  return d;
}

class Plot : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    Integer newGraph = FileNewGraph;
    FileCommand(newGraph);
    G.TitleLines = {"Student's unpaired t-test. 2-sided."};
    G.ZAxisLabel = "Effect";
    // Power (lowest allowed value 0) over x = 1..10 for three curves.
    SetLowestValueOfY(0);
    Series(1, 10, 1, {0.5f, 0.8f, 1.0f});
    G.XAxis = {"Sample Size 1", "1", "10", "1"};
    G.YAxis = {"Power", "", "", ""};
  }

  static void SetLowestValueOfY(Double lowest) { G.ParLowLimit[G.ParIndex[G.CalcPar]] = lowest; }

  // x from first in steps of step; curve j rises as j * x / 30.
  static void Series(double first, int count, double step, std::vector<Single> z) {
    G.ZValues = z;
    G.ZValues.insert(G.ZValues.begin(), 0);
    G.XValues.assign(count + 1, 0);
    G.YValues.assign(count + 1, std::vector<Single>(G.ZValues.size(), 0));
    for (int i = 1; i <= count; ++i) {
      G.XValues[i] = static_cast<Single>(first + (i - 1) * step);
      for (size_t j = 1; j < G.ZValues.size(); ++j)
        G.YValues[i][j] = static_cast<Single>(j * G.XValues[i] / 30.0);
    }
  }

  static std::vector<Drawing::Stroke> Curves(const Drawing& s) {
    std::vector<Drawing::Stroke> curves;
    for (const auto& l : s.lines)
      if (l.inUserScale) curves.push_back(l);
    return curves;
  }
  static bool Printed(const Drawing& s, const std::string& text) {
    return std::any_of(s.texts.begin(), s.texts.end(),
                       [&](const auto& t) { return t.text == text; });
  }
  static const Drawing::Text* Find(const Drawing& s, const std::string& text) {
    for (const auto& t : s.texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  // Vertical lines of the given colour that start at the frame's bottom (ticks and grid).
  static int VerticalsFromBottom(const Drawing& s, double bottom, Rgb colour) {
    return static_cast<int>(std::count_if(s.lines.begin(), s.lines.end(), [&](const auto& l) {
      return !l.inUserScale && l.x1 == l.x2 && l.y1 == bottom && l.colour == colour;
    }));
  }

  RecordingPlatform recorder;
};

TEST_F(Plot, FrameLeavesRoomForTitlesLabelsAndLegend) {
  const Drawing surface = Draw(600, 400);
  ASSERT_EQ(surface.boxes.size(), 1u);
  const auto& frame = surface.boxes[0];
  // Left 10 %, right 15 % for the legend, 1.5 text lines on top, 3 below.
  EXPECT_DOUBLE_EQ(frame.x1, 60);
  EXPECT_DOUBLE_EQ(frame.y1, 21);
  EXPECT_DOUBLE_EQ(frame.x2, 60 + 450 - 1);
  EXPECT_DOUBLE_EQ(frame.y2, 400 - 42 - 1);
  EXPECT_EQ(frame.colour, Black);
  EXPECT_EQ(frame.style, LineStyle::Solid);
  EXPECT_EQ(frame.width, 1);
  // The title centred over the frame on the first line.
  const auto* title = Find(surface, G.TitleLines[0]);
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->y, 0);
  EXPECT_NEAR(title->x + 7 * G.TitleLines[0].size() / 2.0, 60 + 225, 1);
  EXPECT_TRUE(recorder.messages.empty());
  // The surface is left in twips, width 1, solid.
  EXPECT_TRUE(surface.leftInSurfaceUnits);
  EXPECT_EQ(surface.lineWidth, 1);
  EXPECT_EQ(surface.style, LineStyle::Solid);
}

TEST_F(Plot, EachFurtherTitleLineMovesTheFrameDownOneLine) {
  G.TitleLines = {"Head", "alpha=.05", "Standard Deviation=1"};
  const Drawing surface = Draw(600, 400);
  ASSERT_EQ(surface.boxes.size(), 1u);
  EXPECT_DOUBLE_EQ(surface.boxes[0].y1, 3.5 * 14);
  EXPECT_DOUBLE_EQ(Find(surface, "Standard Deviation=1")->y, 2 * 14);
}

TEST_F(Plot, TicksGridAndLabelsOfBothAxes) {
  const Drawing surface = Draw(600, 400);
  const double bottom = 357;
  // Nine steps of x: ten ticks below the frame and nine grid lines from the first nine.
  EXPECT_EQ(VerticalsFromBottom(surface, bottom, Black), 10);
  EXPECT_EQ(VerticalsFromBottom(surface, bottom, Grey), 9);
  // A span below 10 shows one decimal.
  for (int x = 1; x <= 10; ++x) EXPECT_TRUE(Printed(surface, std::to_string(x) + ".0")) << x;
  const auto* first = Find(surface, "1.0");
  const auto* last = Find(surface, "10.0");
  EXPECT_NEAR(first->x + 10.5, 60, 1);
  EXPECT_NEAR(last->x + 14, 509, 1);
  // Automatic y from 0 (a power cannot be negative) in ten steps of .1, one decimal shown.
  EXPECT_EQ(G.YMin, 0);
  EXPECT_FLOAT_EQ(G.YMax, 1);
  for (const char* label : {".0", ".1", ".5", ".9", "1.0"})
    EXPECT_TRUE(Printed(surface, label)) << label;
  const auto* top = &surface.texts[0];
  for (const auto& t : surface.texts)
    if (t.text == "1.0") top = &t;  // the last one, after the x labels
  EXPECT_LT(top->x + 7 * 3, 60);    // right-aligned before the tick
  // The axis titles: x centred below the labels, y written downwards left of the labels.
  EXPECT_TRUE(Printed(surface, "Sample Size 1"));
  const auto* p = Find(surface, "P");
  const auto* w = Find(surface, "w");
  ASSERT_TRUE(p && w);
  EXPECT_EQ(w->y - p->y, 2 * 14);
  EXPECT_LT(p->x, top->x);
}

TEST_F(Plot, LegendShowsEveryZValueWithItsColourAndStyle) {
  const Drawing surface = Draw(600, 400);
  for (const char* z : {" .5", " .8", " 1"}) EXPECT_TRUE(Printed(surface, z)) << z;
  std::vector<Drawing::Stroke> samples;
  for (const auto& l : surface.lines)
    if (!l.inUserScale && l.y1 == l.y2 && l.x1 > 509) samples.push_back(l);
  ASSERT_EQ(samples.size(), 3u);
  EXPECT_EQ(samples[0].colour, PaletteColour(0));
  EXPECT_EQ(samples[1].colour, PaletteColour(1));
  EXPECT_EQ(samples[2].colour, PaletteColour(2));
  EXPECT_EQ(samples[1].style, LineStyle::Dash);
  EXPECT_EQ(samples[2].style, LineStyle::Dot);
  // The curves match their samples.
  const auto curves = Curves(surface);
  ASSERT_EQ(curves.size(), 27u);
  EXPECT_EQ(curves[9].colour, PaletteColour(1));
  EXPECT_EQ(curves[9].style, LineStyle::Dash);
  EXPECT_TRUE(Printed(surface, "E"));  // the legend title, downwards
}

TEST_F(Plot, FifteenCurvesSkipTheGreyAndStartAgainAtBlack) {
  std::vector<Single> z(15);
  for (int j = 0; j < 15; ++j) z[j] = static_cast<Single>(j + 1) / 10;
  Series(1, 10, 1, z);
  const Drawing surface = Draw(600, 400);
  std::vector<Rgb> colours;
  for (const auto& l : surface.lines)
    if (!l.inUserScale && l.y1 == l.y2 && l.x1 > 509) colours.push_back(l.colour);
  ASSERT_EQ(colours.size(), 15u);
  EXPECT_EQ(colours[6], PaletteColour(6));
  EXPECT_EQ(colours[7], PaletteColour(8));
  EXPECT_EQ(colours[13], PaletteColour(14));
  EXPECT_EQ(colours[14], PaletteColour(0));
}

TEST_F(Plot, CurvesBreakAtCellsWithoutValue) {
  G.YValues[5][2] = 99999;
  for (int i = 1; i <= 10; ++i) G.YValues[i][3] = 99999;  // a curve with no value at all
  const Drawing surface = Draw(600, 400);
  const auto curves = Curves(surface);
  // Curve 1 whole (9 segments), curve 2 without the two segments at x = 5, curve 3 none.
  ASSERT_EQ(curves.size(), 9u + 7u);
  for (const auto& c : curves) {
    EXPECT_LT(std::fabs(c.y1), 99999);
    EXPECT_FALSE(c.colour == PaletteColour(1) && (c.x1 == 5 || c.x2 == 5));
  }
  EXPECT_TRUE(Printed(surface, " 1"));  // its legend entry stays
}

TEST_F(Plot, CurvesAreClippedToTheGivenRanges) {
  G.XAxis = {"Sample Size 1", "2.5", "8.5", "1"};
  G.YAxis = {"Power", ".05", ".15", ".05"};
  const Drawing surface = Draw(600, 400);
  const auto curves = Curves(surface);
  ASSERT_FALSE(curves.empty());
  for (const auto& c : curves) {
    for (auto [x, y] : {std::pair{c.x1, c.y1}, std::pair{c.x2, c.y2}}) {
      EXPECT_GE(x, 2.5 - 1e-9);
      EXPECT_LE(x, 8.5 + 1e-9);
      EXPECT_GE(y, 0.05 - 1e-6);
      EXPECT_LE(y, 0.15 + 1e-6);
    }
  }
  // Curve 1 (x / 30) enters at x = 2.5 and leaves the top at x = 4.5.
  const auto& firstOfCurve1 = curves.front();
  EXPECT_DOUBLE_EQ(firstOfCurve1.x1, 2.5);
  EXPECT_NEAR(firstOfCurve1.y1, 2.5 / 30, 1e-6);
  const bool endsAtTop = std::any_of(curves.begin(), curves.end(), [](const auto& c) {
    return c.colour == PaletteColour(0) && std::fabs(c.x2 - 4.5) < 1e-5 &&
           std::fabs(c.y2 - 0.15) < 1e-6;
  });
  EXPECT_TRUE(endsAtTop);
  // The user scale puts the given range on the frame.
  const auto& u = surface.userScales.back();
  const double pxPerX = 600 / (u.right - u.left);
  EXPECT_NEAR((2.5 - u.left) * pxPerX, 60, 1);
  EXPECT_NEAR((8.5 - u.left) * pxPerX, 509, 2);
}

TEST_F(Plot, ASeriesSteppedDownwardsDrawsAReversedXAxis) {
  Series(10, 10, -1, {0.5f, 0.8f});
  G.XAxis = {"Sample Size 1", "10", "1", "-1"};
  const Drawing surface = Draw(600, 400);
  EXPECT_NEAR(Find(surface, "10.0")->x + 14, 60, 1);  // the larger value on the left
  EXPECT_NEAR(Find(surface, "1.0")->x + 10.5, 509, 1);
  const auto& u = surface.userScales.back();
  EXPECT_GT(u.left, u.right);
  EXPECT_EQ(Curves(surface).size(), 18u);
  // A narrower reversed range clips the segments that cross it instead of dropping them.
  G.XAxis = {"Sample Size 1", "8.5", "2.5", "-1"};
  G.YAxis = {"Power", "", "", ""};
  const Drawing narrow = Draw(600, 400);
  double lowest = 99, highest = -99;
  for (const auto& c : Curves(narrow)) {
    lowest = std::min({lowest, c.x1, c.x2});
    highest = std::max({highest, c.x1, c.x2});
  }
  EXPECT_DOUBLE_EQ(lowest, 2.5);
  EXPECT_DOUBLE_EQ(highest, 8.5);
}

TEST_F(Plot, AReversedYRangeDrawsItsCurvesUpsideDown) {
  G.YAxis = {"Power", ".3", "0", "-.1"};
  const Drawing surface = Draw(600, 400);
  const auto& u = surface.userScales.back();
  EXPECT_LT(u.top, u.bottom);  // y grows downwards
  // Each curve stops where it reaches .3: curve 1 at x = 9, curve 2 at 4.5, curve 3 at 3.
  EXPECT_EQ(Curves(surface).size(), 8u + 4u + 2u);
  EXPECT_TRUE(Printed(surface, ".3"));
}

TEST_F(Plot, LabelsTooWideForTheTicksLeaveOnlyTheEnds) {
  const Drawing surface = Draw(150, 400);
  EXPECT_TRUE(Printed(surface, "1.0"));
  EXPECT_TRUE(Printed(surface, "10.0"));
  EXPECT_FALSE(Printed(surface, "5.0"));
  const double bottom = surface.boxes[0].y2;
  EXPECT_EQ(VerticalsFromBottom(surface, bottom, Black), 10);
}

TEST_F(Plot, YTicksCloserThanALineLeaveOnlyTheEnds) {
  const Drawing surface = Draw(600, 150);
  EXPECT_TRUE(Printed(surface, ".0"));
  EXPECT_TRUE(Printed(surface, "1.0"));
  EXPECT_FALSE(Printed(surface, ".5"));
}

struct YAxisCase {
  Double lowest;      // lowest allowed value of the calculated parameter
  Single yFrom, yTo;  // the data
  Single yMin, yMax, yTick;
};

class AutomaticYAxis : public Plot, public ::testing::WithParamInterface<YAxisCase> {};

TEST_P(AutomaticYAxis, StartsAtZeroOnlyForQuantitiesThatCannotBeNegative) {
  const YAxisCase& c = GetParam();
  SetLowestValueOfY(c.lowest);
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 3; ++j) G.YValues[i][j] = c.yFrom + (c.yTo - c.yFrom) * (i - 1) / 9;
  const Drawing surface = Draw(600, 400);
  EXPECT_FLOAT_EQ(G.YMin, c.yMin);
  EXPECT_FLOAT_EQ(G.YMax, c.yMax);
  EXPECT_FLOAT_EQ(G.YTick, c.yTick);
  EXPECT_EQ(G.YAxis[1], Str(c.yMin));
  EXPECT_EQ(G.YAxis[2], Str(c.yMax));
}

INSTANTIATE_TEST_SUITE_P(Ranges, AutomaticYAxis,
                         ::testing::Values(YAxisCase{-1e10, 50, 80, -10, 90, 10},
                                           YAxisCase{0, 50, 80, 0, 90, 9},
                                           YAxisCase{5, 50, 80, -10, 90, 10},
                                           YAxisCase{0, 0.2f, 0.93f, 0, 1, 0.1f},
                                           YAxisCase{-1e10, -30, -5, -40, 10, 5}));

TEST_F(Plot, TheFirstDrawingStoresItsAxesAndLaterOnesReproduceThem) {
  const Drawing first = Draw(600, 400);
  EXPECT_EQ(G.XAxis[1], " 1");
  EXPECT_EQ(G.XAxis[2], " 10");
  EXPECT_EQ(G.XAxis[3], " 1");
  EXPECT_EQ(G.YAxis[1], " 0");
  EXPECT_EQ(G.YAxis[2], " 1");
  EXPECT_EQ(G.YAxis[3], " .1");
  EXPECT_FALSE(GraphForms[1].txtHide.Visible);
  const Drawing second = Draw(600, 400);
  ASSERT_EQ(second.texts.size(), first.texts.size());
  for (size_t i = 0; i < first.texts.size(); ++i)
    EXPECT_EQ(second.texts[i].text, first.texts[i].text);
  EXPECT_EQ(Curves(second).size(), Curves(first).size());
  EXPECT_EQ(second.clears, 1);
}

TEST_F(Plot, NarrowRangesAreRefusedWithAMessageAndNothingDrawn) {
  G.YAxis = {"Power", ".5", ".5", ".1"};
  const Drawing surface = Draw(600, 400);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].text, "Insufficient resolution in the Y direction !");
  EXPECT_EQ(recorder.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(recorder.messages[0].title, "Vexalor");
  EXPECT_TRUE(surface.boxes.empty());
  EXPECT_TRUE(surface.leftInSurfaceUnits);

  // A series of one x value has no x range to spread over the frame.
  recorder.messages.clear();
  Series(1, 1, 1, {0.5f});
  G.XAxis = {"Sample Size 1", "1", "1", "1"};
  G.YAxis = {"Power", "", "", ""};
  const Drawing single = Draw(600, 400);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].text, "Insufficient resolution in the X direction !");
  EXPECT_TRUE(single.boxes.empty());
}

TEST_F(Plot, AMinimisedPictureDrawsNothing) {
  const Drawing surface = Draw(600, 0);
  EXPECT_TRUE(surface.boxes.empty());
  EXPECT_TRUE(surface.texts.empty());
  EXPECT_TRUE(recorder.messages.empty());
}

// Axis texts from a damaged file or typed oddly: the graph is drawn or refused with a message,
// never with coordinates that are not finite, and drawing always ends.
TEST_F(Plot, DamagedAxisTextsNeverBreakTheDrawing) {
  const std::vector<std::array<std::string, 3>> texts = {
      {"abc", "", "x"},       {"1E999", "1", "1"}, {"-", ".", ","},  {"1,5", "9,5", "0,5"},
      {"1", "10", "1E-30"},   {"1", "10", "-1"},   {"10", "1", "1"}, {"0", "0", "0"},
      {"1E30", "-1E30", "1"}, {"1", "10", "1E38"}, {"5", "5", "0"}};
  for (const auto& x : texts) {
    for (const auto& y : texts) {
      G.XAxis = {"x", x[0], x[1], x[2]};
      G.YAxis = {"y", y[0], y[1], y[2]};
      const Drawing surface = Draw(600, 400);
      SCOPED_TRACE(x[0] + " " + x[1] + " " + x[2] + " / " + y[0] + " " + y[1] + " " + y[2]);
      EXPECT_LT(surface.lines.size(), 2000u);
      for (const auto& l : surface.lines)
        ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                    std::isfinite(l.y2));
      for (const auto& t : surface.texts) ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
      EXPECT_TRUE(surface.leftInSurfaceUnits);
    }
  }
}

TEST_F(Plot, CommasInTheAxisTextsAreReadAsPointsAndStoredSo) {
  G.XAxis = {"Sample Size 1", "1,5", "9,5", "0,5"};
  const Drawing surface = Draw(600, 400);
  EXPECT_EQ(G.XAxis[1], " 1.5");
  EXPECT_EQ(G.XAxis[2], " 9.5");
  EXPECT_EQ(G.XAxis[3], " .5");
  EXPECT_TRUE(Printed(surface, "1.5"));
}

TEST_F(Plot, OnThePrinterTheDrawingKeepsTheWindowsProportions) {
  GraphForms[1].picPlot.Width = 8000;
  GraphForms[1].picPlot.Height = 4000;
  // A portrait page in twips with its line width 2 from the print set-up.
  const Drawing page = Draw(800 * 15, 1100 * 15, true, 15);
  ASSERT_EQ(page.boxes.size(), 1u);
  const double W = 800 * 15;
  // The drawing spans 10 % to 90 % of the width; the frame starts 10 % further in.
  EXPECT_DOUBLE_EQ(page.boxes[0].x1, W * 0.2);
  EXPECT_DOUBLE_EQ(page.boxes[0].x2, W * (0.9 - 0.15) - 1);
  // Its height keeps the window's 1:2 proportions: 0.8 W / 2 of page below 10 % from the top.
  const double drawingBottom = 1100 * 15 * (0.1 + 0.8 * 0.5 / (1100.0 / 800));
  EXPECT_NEAR(page.boxes[0].y2, drawingBottom - 3 * 14 * 15 - 1, 1e-6);
  EXPECT_EQ(page.clears, 0);  // the printer page is not cleared
  // Ticks keep the printer's line width; the frame is drawn at width 1.
  const double bottom = page.boxes[0].y2;
  bool tickWidth2 = false;
  for (const auto& l : page.lines)
    if (l.y1 == bottom && l.y2 == bottom + 40 && l.width == 2) tickWidth2 = true;
  EXPECT_TRUE(tickWidth2);
  EXPECT_EQ(page.boxes[0].width, 1);
}

}  // namespace
