/*
 * Tests the value checks CheckRange, CheckSecondValue, CheckNotAbove and CheckOrder against a
 * five-entry catalogue built in SetUp. Each case places catalogue entries and values at positions
 * and calls a check. It expects true exactly when no message is shown; OnlyMessage then checks the
 * single recorded message's text, exclamation icon, OK button and empty title. Labels carry '&'
 * accelerators, while the expected messages quote them without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "procedures/kit/CHECKSEARCH.h"
#include "state/DIMGLOB.h"
#include "support/RecordingPlatform.h"

namespace {

// Catalogue indexes of the fixture; their labels carry accelerators as the catalogue's do.
enum : Integer { Size1 = 10, Size2Value = 11, Size2Difference = 12, Size2Ratio = 13, Limit = 14 };

class ValueCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    G = DimGlob{};
    // CalcPar 0 keeps positions 2 to 4, where cases place their values, from being the calculated
    // one unless a case sets CalcPar.
    G.CalcPar = 0;
    SetEntry(Size1, "Sample Size &1", 3, 99999);
    SetEntry(Size2Value, "Sample Size &2", 3, 99999);
    SetEntry(Size2Difference, "Sample Size 2 - Sample Size 1", -99999, 99999);
    SetEntry(Size2Ratio, "Sample Size 2 / Sample Size 1", 0, 99999);
    SetEntry(Limit, "Left &Limit", -99999, 99999);
  }
  static void SetEntry(Integer index, const std::string& label, Double low, Double high) {
    G.ParLabel[index] = label;
    // Default value text "1" counts as a typed value. CheckRange reports "has no value" when this
    // text is empty or only a dash.
    G.ParDefault[index] = "1";
    G.ParLowLimit[index] = low;
    G.ParHighLimit[index] = high;
  }
  // Puts catalogue entry index with value v at position pos.
  static void Place(Integer pos, Integer index, Double v) {
    G.ParIndex[pos] = index;
    G.ParValues[pos] = v;
  }
  // The one message shown, or "" when none; a value check shows at most one.
  std::string OnlyMessage() const {
    // More than one message fails the test, but the first message is still returned and compared.
    EXPECT_LE(platform.messages.size(), 1u);
    if (platform.messages.empty()) return "";
    const ShownMessage& m = platform.messages.front();
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(m.title, "");
    return m.text;
  }
  RecordingPlatform platform;
};

struct RangeCase {
  std::string name;
  std::string valueText;
  Double v, lo, hi;
  std::string message;  // "" when the value passes
};

}  // namespace

TEST_F(ValueCheck, CheckRangeTestsOnlyTheBoundsThatAreNotMarks) {
  const std::string low = "Sample Size 1 has to be greater than or equal to ";
  const std::string high = "Sample Size 1 has to be less than or equal to ";
  // 99999 and -99999 act as marks that leave that side untested, and so do bounds beyond them. A
  // bound is compared to the mark in single precision, so -99999.0000001 counts as a mark, while
  // the value is compared in double, so 3-1e-12 fails against 3. Bounds are printed with up to six
  // decimals, and whole numbers end in a period, as in "3.".
  const std::vector<RangeCase> cases = {
      {"empty value text, in range", "", 5, 3, 10, "Sample Size 1 has no value"},
      {"dash value text", "  - ", 5, 3, 10, "Sample Size 1 has no value"},
      {"in range", "5", 5, 3, 10, ""},
      {"below", "2", 2, 3, 10, low + "3."},
      {"above", "11", 11, 3, 10, high + "10."},
      {"both bounds out: lower tested first", "2", 2, 3, 1, low + "3."},
      {"only lower tested when hi is the mark", "1e6", 1e6, 3, 99999, ""},
      {"lower still tested when hi is the mark", "2", 2, 3, 99999, low + "3."},
      {"only upper tested when lo is the mark", "-1e6", -1e6, -99999, 5, ""},
      {"upper still tested when lo is the mark", "6", 6, -99999, 5, high + "5."},
      {"both marks: no range test", "-1e6", -1e6, -99999, 99999, ""},
      {"lo beyond the mark: no range test", "9", 9, -100000, 5, ""},
      {"hi beyond the mark: no range test", "1", 1, 3, 100000, ""},
      {"mark compared in single precision", "-1e6", -1e6, -99999.0000001, 5, ""},
      {"value compared in double precision", "3", 3 - 1e-12, 3, 10, low + "3."},
      {"decimal bound", "1", 1, 0.001, 0.999, high + "0.999"},
      {"bound rounded to six decimals", "0", 0, 0.12345678, 1, low + "0.123457"},
      {"negative bound", "-30", -30, -27, 10, low + "-27."},
  };
  for (const RangeCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    platform.messages.clear();
    Place(4, Size1, rc.v);
    // The value text belongs to the catalogue entry, not the position. The "no value" message
    // therefore wins even when the value 5 lies inside [3, 10].
    G.ParDefault[Size1] = rc.valueText;
    EXPECT_EQ(CheckRange(4, rc.lo, rc.hi), rc.message.empty());
    EXPECT_EQ(OnlyMessage(), rc.message);
  }
}

struct SecondValueCase {
  std::string name;
  Integer calcPar;
  Integer entryIndex;  // catalogue entry of the second member at position 3
  Double first, entry, lo, hi;
  Integer c;
  std::string message;
};

TEST_F(ValueCheck, CheckSecondValueQuotesBoundsForTheEntry) {
  const std::string ratio = "Sample Size 2 / Sample Size 1 has to be ";
  const std::string diff = "Sample Size 2 - Sample Size 1 has to be ";
  // Ratio bounds are the limits divided by the first member: first 30 and lo 3 give 0.1, and first
  // -10 turns [-50, 100] into [-10, 5] with the ends swapped. First 0 lets any ratio pass.
  // Difference bounds are 3-30 = -27 and 99999-30 = 99969. When either member is calculated, ratio
  // and difference entries pass, but a value entry is still tested.
  const std::vector<SecondValueCase> cases = {
      {"ratio below", 0, Size2Ratio, 30, 0.05, 3, 99999, 2, ratio + "greater than or equal to 0.1"},
      {"ratio in range", 0, Size2Ratio, 30, 0.5, 3, 99999, 2, ""},
      {"ratio, negative first member flips the bounds", 0, Size2Ratio, -10, 6, -50, 100, 2,
       ratio + "less than or equal to 5."},
      {"ratio, negative first member, low side", 0, Size2Ratio, -10, -11, -50, 100, 2,
       ratio + "greater than or equal to -10."},
      {"ratio, first member 0 passes", 0, Size2Ratio, 0, 1e9, 3, 99999, 2, ""},
      {"difference below", 0, Size2Difference, 30, -40, 3, 99999, 1,
       diff + "greater than or equal to -27."},
      {"difference above", 0, Size2Difference, 30, 99970, 3, 99999, 1,
       diff + "less than or equal to 99969."},
      {"value below", 0, Size2Value, 30, 2, 3, 99999, 0,
       "Sample Size 2 has to be greater than or equal to 3."},
      {"entry calculated", 3, Size2Ratio, 30, 0.05, 3, 99999, 2, ""},
      {"first member calculated, ratio", 2, Size2Ratio, 30, 0.05, 3, 99999, 2, ""},
      {"first member calculated, difference", 2, Size2Difference, 30, -40, 3, 99999, 1, ""},
      {"first member calculated, value still checked", 2, Size2Value, 30, 2, 3, 99999, 0,
       "Sample Size 2 has to be greater than or equal to 3."},
      {"unknown choice", 0, Size2Ratio, 30, -1e9, 3, 99999, 3, ""},
  };
  for (const SecondValueCase& sc : cases) {
    SCOPED_TRACE(sc.name);
    platform.messages.clear();
    G.CalcPar = sc.calcPar;
    Place(2, Size1, sc.first);
    Place(3, sc.entryIndex, sc.entry);
    EXPECT_EQ(CheckSecondValue(2, 3, sc.lo, sc.hi, sc.c), sc.message.empty());
    EXPECT_EQ(OnlyMessage(), sc.message);
  }
}

TEST_F(ValueCheck, CheckNotAboveAndCheckOrder) {
  struct Case {
    std::string name;
    Integer calcPar;
    Double left, right, lowLimit;
    std::string message;
  };
  // CheckOrder(3) is expected to give the same result and message as CheckNotAbove(2, 3) in every
  // case. The message quotes the Limit label and the right value 4. With low limit 0, the left
  // value -1 is reported against the catalogue limit instead. A calculated member skips the test.
  const std::vector<Case> cases = {
      {"in order", 0, 3, 4, -99999, ""},
      {"equal", 0, 4, 4, -99999, ""},
      {"out of order", 0, 5, 4, -99999, "Left Limit has to be less than or equal to 4."},
      {"below its catalogue limit", 0, -1, 4, 0,
       "Left Limit has to be greater than or equal to 0."},
      {"left calculated", 2, 5, 4, -99999, ""},
      {"right calculated", 3, 5, 4, -99999, ""},
  };
  for (const Case& c : cases) {
    for (bool viaOrder : {false, true}) {
      SCOPED_TRACE(c.name + (viaOrder ? " (CheckOrder)" : " (CheckNotAbove)"));
      platform.messages.clear();
      G.CalcPar = c.calcPar;
      G.ParLowLimit[Limit] = c.lowLimit;
      Place(2, Limit, c.left);
      Place(3, Limit, c.right);
      EXPECT_EQ(viaOrder ? CheckOrder(3) : CheckNotAbove(2, 3), c.message.empty());
      EXPECT_EQ(OnlyMessage(), c.message);
    }
  }
}
