// One calculation in a Calculation window: layout for a design, solving the chosen parameter,
// and the window's handlers.
#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <string>

#include "design/DIMGETPAR.h"
#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/DIMCALC.h"
#include "drivers/SETOTHER.h"
#include "forms/SessionWindows.h"
#include "output/DisplayFormats.h"
#include "output/NumberText.h"
#include "state/DIMGLOB.h"
#include "state/SessionWindowEvents.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

// Positions of the two-sided unpaired t-test with its default alternatives.
enum UnpairedPosition : Integer {
  Sig = 0,
  Power = 1,
  H0 = 2,
  H1 = 3,
  Sd = 4,
  Size1 = 5,
  Ratio = 6
};

// Each test starts with one Calculation session whose unpaired t-test is already chosen and
// confirmed. Window 1 therefore already shows a calculated power before the test body runs, as the
// first test checks.
class Calculation : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    Integer newCalculation = FileNewCalculation;
    FileCommand(newCalculation);
    mnuTest_Click(TestUnpairedT);
    cmdOK_Click();
  }

  static FrmCalc& Window() { return CalcForms[1]; }
  static TextBox& Field(Integer p) { return Window().txtParValue[p]; }
  static const std::string& Shown(Integer p) { return Field(p).Text; }
  // Reads the value back from the field text through Val, so it sees the number as displayed,
  // rounded to its format, not the value held internally.
  static Double ShownValue(Integer p) { return Val(Shown(p)); }

  // Setting Text alone does not run the window's change handling. Calling txtParValue_Change for
  // window 1 and the position makes the text count as a user edit, which the letter test relies on
  // to make the result stale.
  static void Type(Integer p, const std::string& text) {
    Field(p).Text = text;
    txtParValue_Change(1, p);
  }

  // Power of the two-sided unpaired t-test from the exact non-central t distribution.
  static double ExactPower(double alpha, double diff, double sd, double n1, double ratio) {
    // n2 follows from the allocation ratio, and df = n1 + n2 - 2. The noncentrality is the
    // difference over its standard error, so n1 = n2 = 10 gives df = 18 and delta = diff / (sd *
    // sqrt(0.2)).
    const double n2 = n1 * ratio;
    const double df = n1 + n2 - 2;
    const double delta = diff / (sd * std::sqrt(1 / n1 + 1 / n2));
    // Power is the probability that the noncentral t falls outside ±t, the two-sided critical
    // value of the central t at alpha / 2.
    const double t = boost::math::quantile(boost::math::students_t(df), 1 - alpha / 2);
    const boost::math::non_central_t nct(df, delta);
    return 1 - boost::math::cdf(nct, t) + boost::math::cdf(nct, -t);
  }
  // Takes every input from the displayed texts, so the 0.002 tolerance in the tests covers the
  // rounding of the shown numbers.
  static double ExactPowerShown() {
    return ExactPower(ShownValue(Sig), ShownValue(H1) - ShownValue(H0), ShownValue(Sd),
                      ShownValue(Size1), ShownValue(Ratio));
  }

  RecordingPlatform platform;
};

TEST_F(Calculation, OkShowsThePowerOfTheDefaultDesign) {
  ASSERT_EQ(G.LastPar, Ratio);
  EXPECT_EQ(G.CalcPar, Power);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_NEAR(ShownValue(Power), ExactPowerShown(), 0.002);
  // The shown text must be exactly what formatting its own value with the magnitude-chosen format
  // gives, so reading and re-formatting it is stable.
  EXPECT_EQ(Shown(Power), Format(ShownValue(Power), FormatForMagnitude(ShownValue(Power))));
  EXPECT_EQ(G.ParDefault[G.ParIndex[Power]], Shown(Power));
  for (Integer p = 0; p <= G.LastPar; ++p)
    EXPECT_EQ(Field(p).BackColor, p == Power ? ColorSystemWindow : ColorLightGrey) << p;
}

// Clicking the button of sample size 1 solves that position. It moves the window colour there,
// sets the roles XPar 1 and ZPar 0, and stores the text and the calculated position in the session
// record.
TEST_F(Calculation, ButtonClickSolvesItsPositionAndMovesTheHighlight) {
  const std::string power = Shown(Power);
  cmdParLabel_Click(1, Size1);
  EXPECT_EQ(G.CalcPar, Size1);
  EXPECT_EQ(G.XPar, 1);
  EXPECT_EQ(G.ZPar, 0);
  EXPECT_EQ(Field(Power).BackColor, ColorLightGrey);
  EXPECT_EQ(Field(Size1).BackColor, ColorSystemWindow);
  // The sample size found gives back the power it was solved for.
  EXPECT_NEAR(ExactPowerShown(), Val(power), 0.002);
  EXPECT_EQ(G.ParDefault[G.ParIndex[Size1]], Shown(Size1));
  EXPECT_EQ(G.Sessions[1].ValueText[Size1], Shown(Size1));
  EXPECT_EQ(G.Sessions[1].CalcPar, Size1);
  EXPECT_TRUE(IsTrue(G.ResultValid));
}

TEST_F(Calculation, RolesFollowTheClickedPosition) {
  // Each case pairs a clicked position with the roles it must produce, e.g. clicking Sig gives
  // XPar 2 and ZPar 1, while Power and Sd give ZPar 0.
  const struct { Integer k, x, z; } cases[] = {{Sig, 2, 1}, {Power, 2, 0}, {Sd, 1, 0}};
  for (const auto& c : cases) {
    cmdParLabel_Click(1, c.k);
    EXPECT_EQ(G.CalcPar, c.k);
    EXPECT_EQ(G.XPar, c.x);
    EXPECT_EQ(G.ZPar, c.z);
  }
}

// CalculateParameter alone leaves an unchanged valid result as it is shown. Clicking the button of
// the position that is already calculated solves it again.
TEST_F(Calculation, ClickingTheCalculatedButtonAgainRecalculates) {
  Field(Power).Text = "0.123";  // without the change handling: the result still counts as valid
  CalculateParameter();
  EXPECT_EQ(Shown(Power), "0.123");
  cmdParLabel_Click(1, Power);
  EXPECT_NE(Shown(Power), "0.123");
  EXPECT_NEAR(ShownValue(Power), ExactPowerShown(), 0.002);
}

TEST_F(Calculation, ValueOutOfRangeShowsTheMessageAndNoValue) {
  cmdParLabel_Click(1, Size1);
  // Snapshot of the record after a successful solve, to show that a failed solve later stores
  // nothing.
  const SessionRec stored = G.Sessions[1];
  Type(Power, "1.5");
  cmdParLabel_Click(1, Size1);
  ASSERT_EQ(platform.messages.size(), 1u);
  // rfind with position 0 matches only at the start, so this checks that the message begins with
  // the prefix.
  EXPECT_EQ(platform.messages[0].text.rfind("Power has to be less than or equal to", 0), 0u)
      << platform.messages[0].text;
  EXPECT_EQ(platform.messages[0].title, "");
  EXPECT_EQ(Shown(Size1), "-");
  EXPECT_EQ(G.ParDefault[G.ParIndex[Size1]], "-");
  EXPECT_EQ(Field(Size1).BackColor, ColorLightGrey);  // no highlight
  EXPECT_TRUE(IsTrue(G.ResultValid));
  EXPECT_EQ(G.Sessions[1], stored);  // the record keeps the last calculated inputs
}

TEST_F(Calculation, EmptySearchIntervalShowsNoValueWithoutAMessage) {
  const Integer index = G.ParIndex[Size1];
  // With the high limit equal to the low limit the search for the sample size has no interval to
  // search.
  G.ParHighLimit[index] = G.ParLowLimit[index];
  cmdParLabel_Click(1, Size1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(Shown(Size1), "-");
  EXPECT_EQ(Field(Size1).BackColor, ColorSystemWindow);  // still counts as calculated
  EXPECT_TRUE(IsTrue(G.ResultValid));
  EXPECT_EQ(G.Sessions[1].ValueText[Size1], "-");
}

TEST_F(Calculation, CommaIsReadAsPointButKeptInTheText) {
  Type(Sig, "0,01");
  cmdParLabel_Click(1, Power);
  // The value used in the calculation reads the comma as a decimal point, while the field and its
  // default keep the text as typed.
  EXPECT_DOUBLE_EQ(G.ParValues[Sig], 0.01);
  EXPECT_EQ(Shown(Sig), "0,01");
  EXPECT_EQ(G.ParDefault[G.ParIndex[Sig]], "0,01");
  EXPECT_NEAR(ShownValue(Power),
              ExactPower(0.01, ShownValue(H1) - ShownValue(H0), ShownValue(Sd), ShownValue(Size1),
                         ShownValue(Ratio)),
              0.002);
}

TEST_F(Calculation, TypingALetterIsRefusedAndMakesTheResultStale) {
  Type(Sd, "1x5");
  // The letter is dropped from the text and the rest kept, and the refusal also marks the last
  // result as no longer valid.
  EXPECT_EQ(Shown(Sd), "15");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "x   is not allowed. Must be a digit.");
  EXPECT_FALSE(IsTrue(G.ResultValid));
}

TEST_F(Calculation, FocusOnAFieldRemovesTheHighlightAndSelectsItsText) {
  txtParValue_GotFocus(1, Sd);
  EXPECT_EQ(Field(Power).BackColor, ColorLightGrey);
  EXPECT_EQ(Field(Sd).SelStart, 0);
  EXPECT_EQ(Field(Sd).SelLength, static_cast<int>(Shown(Sd).size()));
}

TEST_F(Calculation, ResultsThatStandForNoValueShowADash) {
  const struct {
    Double x;
    bool none;
  } cases[] = {
      {99999, true},   {-99999, true}, {99999.003, true}, {9999.4, true},
      {66666.2, true}, {6666.9, true}, {66667, true},     {9998.99, false},
      {10000, false},  {-9999, false}, {NAN, true},       {0.8, false},
  };
  // The narrow boundaries are part of the rule: 9999.4 counts as no value but 9998.99 does not,
  // and -99999 counts while -9999 does not.
  for (const auto& c : cases) EXPECT_EQ(ShownAsNoValue(c.x), c.none) << c.x;
}

TEST_F(Calculation, LayoutHidesUnusedPositionsAndFitsTheHeight) {
  FrmCalc& w = Window();
  for (int p = 0; p < CalcWindowPositions; ++p) {
    EXPECT_EQ(w.cmdParLabel[p].Visible, p <= G.LastPar) << p;
    EXPECT_EQ(w.txtParValue[p].Visible, p <= G.LastPar) << p;
  }
  // The expected positions fit two positions per row. Ratio (6) sits in the left column of row 3
  // and sample size 1 (5) in the right column.
  EXPECT_EQ(w.cmdParLabel[Ratio].Left, 47);
  EXPECT_EQ(w.txtParValue[Ratio].Left, 3325);
  EXPECT_EQ(w.cmdParLabel[Size1].Left, 4496);
  EXPECT_EQ(w.txtParValue[Size1].Left, 7774);
  EXPECT_EQ(w.cmdParLabel[Ratio].Top, 480 + 480 * 3);
  // The height is the top of the last row plus 337 plus 450, so it follows the number of rows in
  // use.
  EXPECT_EQ(w.Height, 480 + 480 * 3 + 337 + 450);
  for (Integer p = 0; p <= G.LastPar; ++p) EXPECT_EQ(G.ShownParIndex[p], G.ParIndex[p]);
  // A minimised window keeps its height.
  w.State = WindowState::Minimized;
  w.Height = 1000;
  // A minimised window is laid out again without resizing it.
  LayoutCalcWindow();
  EXPECT_EQ(w.Height, 1000);
}

TEST_F(Calculation, ANewDesignKeepsThePositionToCalculateWhereItStillExists) {
  cmdParLabel_Click(1, Size1);
  // Layout for a new design puts a maximised window back to Normal, so it can be given the fitted
  // height checked below.
  Window().State = WindowState::Maximized;
  mnuTest_Click(TestUnpairedT);
  SetCheckAndClick(0, 1);  // degrees of freedom: one position more
  cmdOK_Click();
  EXPECT_EQ(G.LastPar, Ratio + 1);
  EXPECT_EQ(G.CalcPar, Size1);
  EXPECT_EQ(Field(Size1).BackColor, ColorSystemWindow);
  EXPECT_EQ(Window().State, WindowState::Normal);
  EXPECT_EQ(Window().Height, 480 + 480 * 3 + 337 + 450);

  // Calculating position 7 and then removing it leaves a calculated position past the new last
  // one. The layout then calculates the last position that remains.
  cmdParLabel_Click(1, Ratio + 1);
  SetCheckAndClick(0, 0);
  cmdOK_Click();
  EXPECT_EQ(G.LastPar, Ratio);
  EXPECT_EQ(G.CalcPar, Ratio);  // moved down into the shorter list
  EXPECT_EQ(Field(Ratio).BackColor, ColorSystemWindow);
  EXPECT_FALSE(Window().txtParValue[Ratio + 1].Visible);

  G.CalcPar = 9;  // a position the layout does not have: position 1 is calculated
  LayoutCalcWindow();
  EXPECT_EQ(G.CalcPar, Power);
  EXPECT_EQ(Field(Power).BackColor, ColorSystemWindow);
  EXPECT_EQ(Field(Ratio).BackColor, ColorLightGrey);
}

TEST_F(Calculation, ActivatingAnotherCalculationPutsItsOwnTextsBack) {
  Type(Sd, "0.5");
  cmdParLabel_Click(1, Power);
  const std::string firstPower = Shown(Power);
  Integer newCalculation = FileNewCalculation;
  FileCommand(newCalculation);
  mnuTest_Click(TestUnpairedT);
  // Both the second session and the first keep their own texts, and activation restores the stored
  // result without solving again.
  cmdOK_Click();  // the second session shows the standard deviation typed in the first
  FrmCalc& second = CalcForms[2];
  EXPECT_EQ(second.txtParValue[Sd].Text, "0.5");
  second.txtParValue[Sd].Text = "0.2";
  txtParValue_Change(2, Sd);
  cmdParLabel_Click(2, Size1);

  ActivateSessionWindow(KindCalculation, 1);
  EXPECT_EQ(G.CurSession, 1);
  EXPECT_EQ(G.CalcPar, Power);
  EXPECT_EQ(Shown(Sd), "0.5");
  EXPECT_EQ(Shown(Power), firstPower);  // shown as stored, not solved again
  EXPECT_EQ(Field(Power).BackColor, ColorSystemWindow);
  EXPECT_EQ(G.ParDefault[G.ParIndex[Sd]], "0.5");
}

TEST_F(Calculation, ResizeStretchesTheCoverOverTheWindow) {
  // The cover box takes the full size passed to the resize handler, starting at the top-left
  // corner.
  frmCalc_Resize(1, 8700, 2500);
  const TextBox& cover = Window().txtHide;
  EXPECT_EQ(cover.Left, 0);
  EXPECT_EQ(cover.Top, 0);
  EXPECT_EQ(cover.Width, 8700);
  EXPECT_EQ(cover.Height, 2500);
}

}  // namespace
