/*
 * Checks the parameter catalogue that BuildCatalogue writes into the global G, index by index:
 * label, default text, x range and step, the combined z text, and numeric low and high limits. The
 * fixture replaces G with a fresh DimGlob and rebuilds before each test, so no test sees another's
 * edits. Spot checks cover every limit class. Further tests require unfilled indexes to hold "0"
 * texts and zero limits, every filled index to have an ordered range, and a rebuild to discard
 * typed texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "output/NumberText.h"
#include "state/DIMGLOB.h"
#include "state/DIMSETPAR.h"

namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    G = DimGlob{};
    BuildCatalogue();
  }
};

// One expected catalogue entry: its index, the texts as stored, and the numeric limits compared
// exactly.
struct Row {
  int index;
  const char* label;
  const char* value;
  const char* xFrom;
  const char* xTo;
  const char* xStep;
  Double low, high;
};

// 1E-05, 0.99999 and 1.99999 as Singles, to the last bit
constexpr Double Small = 9.999999747378752E-06;
constexpr Double NearOne = 0.9999899864196777;
constexpr Double NearTwo = 1.9999899864196777;

// One row or more of every limit class, the labels with double blanks, and both texts
// that only normalisation turns into their final form.
const Row SpotChecks[] = {
    {0, "S&ignificance Level", "0.05", "0.001", "0.1", "0.01", Small, NearOne},                // A
    {2, "&Standard Deviation", "0.3", "0.2", "0.4", "0.02", Small, 99999},                     // B
    {38, "Sample Size &2 - Sample Size 1", "0", "-50", "50", "5", -99999, 99999},              // C
    {16, "D&iff. of Diagonal Probabilities", "0.3", "0.2", "0.4", "0.01", -NearOne, NearOne},  // D
    {187, "H1: &Corr.Coeff. - H0: Corr.Coeff.", "0.3", "0.2", "0.4", "0.05", -NearTwo,
     NearTwo},                                                                       // E
    {31, "Pop&ulation Size", "500", "200", "700", "20", 3, 99999},                   // F
    {17, "&No Of Groups In ANOVA", "5", "3", "7", "1", 2, 99999},                    // G
    {13, "&Loss Rate 1", "0", "0.3", "0.7", "0.02", 0, 99999},                       // H
    {121, "L&oss Incide.2 - Loss Incide.1", "0", "0.1", "0.2", "0.01", 0, NearOne},  // I
    {5, "Sample Size &2 / Sample Size 1", "1", "0.5", "1.5", "0.1", Small, 9999},    // J
    {33, "Re&cruiting Rate", "0", "-2", "2", "0.5", -99, 99},                        // K
    {40, "H1:Pr&oportion  -  H0:Proportion", "0.3", "0.2", "0.4", "0.05", -NearOne, NearOne},
    {193, "H1:  C&orr.Coeff.2 / Corr.Coeff.1", "1.3", "1.1", "1.5", "0.05", -99999, 99999},
    {46, "L&oss Rate 2 - Loss Rate 1", "0", "0.1", "0.5", "0.05", -99999, 99999},
    {123, "H1: Proportio&n 11", "0.4", "0.35", "0.45", "0.01", Small, NearOne},
    {222, "Std.&Dev.Cov.2 / Std.Dev.Cov.1", "1.2", "1.1", "1.3", "0.05", Small, 99999},
};

// The trailing letters in SpotChecks mark the limit classes. The z text must be the x start,
// default and x end joined by single blanks; for index 0 that is "0.001 0.05 0.1".
TEST_F(Catalogue, SpotChecks) {
  for (const Row& r : SpotChecks) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(G.ParLabel[r.index], r.label);
    EXPECT_EQ(G.ParDefault[r.index], r.value);
    EXPECT_EQ(G.ParXmin[r.index], r.xFrom);
    EXPECT_EQ(G.ParXmax[r.index], r.xTo);
    EXPECT_EQ(G.ParXstep[r.index], r.xStep);
    EXPECT_EQ(G.ParZValues[r.index], std::string(r.xFrom) + " " + r.value + " " + r.xTo);
    // The limits are compared with exact equality, so they must be the Single-rounded constants
    // above and not the decimal values.
    EXPECT_EQ(G.ParLowLimit[r.index], r.low);
    EXPECT_EQ(G.ParHighLimit[r.index], r.high);
  }
}

TEST_F(Catalogue, FractionalLimitsAreSingleConstants) {
  // Rounding 0.99999 to Single lands below it. Str prints the result with a leading blank, no
  // leading zero and 15 significant digits.
  EXPECT_LT(G.ParHighLimit[0], 0.99999);
  EXPECT_EQ(Str(G.ParHighLimit[0]), " .999989986419678");
  EXPECT_EQ(Str(G.ParLowLimit[0]), " 9.99999974737875E-06");
  EXPECT_EQ(Str(G.ParHighLimit[187]), " 1.99998998641968");
}

TEST_F(Catalogue, IndexZeroStartsAsTheSignificanceLevel) {
  EXPECT_EQ(G.ParZValues[0], "0.001 0.05 0.1");
}

TEST_F(Catalogue, UnfilledIndexesAreEmptyWithZeroTexts) {
  // Texts at these indexes are "0", not empty, so only the empty label marks an index as unfilled.
  for (int index : {20, 21, 25, 28, 32, 109, 144, 223, 224, 225}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(G.ParLabel[index], "");
    EXPECT_EQ(G.ParDefault[index], "0");
    EXPECT_EQ(G.ParXmin[index], "0");
    EXPECT_EQ(G.ParXstep[index], "0");
    EXPECT_EQ(G.ParZValues[index], "0 0 0");
    EXPECT_EQ(G.ParLowLimit[index], 0);
    EXPECT_EQ(G.ParHighLimit[index], 0);
  }
}

TEST_F(Catalogue, EveryOtherIndexIsFilledWithAnOrderedRange) {
  int filled = 0;
  // An empty label marks an unused index. Every other index needs an '&' accelerator in its label,
  // a low limit strictly below its high limit, and an x start strictly below its x end after
  // parsing with stod. There must be 216 such indexes.
  for (int index = 0; index < CatalogueSize; ++index) {
    if (G.ParLabel[index].empty()) continue;
    ++filled;
    SCOPED_TRACE(index);
    EXPECT_NE(G.ParLabel[index].find('&'), std::string::npos);
    EXPECT_LT(G.ParLowLimit[index], G.ParHighLimit[index]);
    EXPECT_LT(std::stod(G.ParXmin[index]), std::stod(G.ParXmax[index]));
  }
  EXPECT_EQ(filled, 216);
}

TEST_F(Catalogue, RebuildingForgetsTypedTexts) {
  // BuildCatalogue rewrites every entry, not just the filled ones: the typed "0,1" default returns
  // to "0.05" and the stale label at unused index 20 is cleared.
  G.ParDefault[0] = "0,1";
  G.ParLabel[20] = "stale";
  BuildCatalogue();
  EXPECT_EQ(G.ParDefault[0], "0.05");
  EXPECT_EQ(G.ParLabel[20], "");
}

}  // namespace
