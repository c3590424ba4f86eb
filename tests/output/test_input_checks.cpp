/*
 * Tests the checks on numeric text boxes. These cover rejecting characters one at a time,
 * repeating that repair on each change, predicting the text a field keeps, and refusing missing,
 * misordered, too finely divided or forbidden values. Every message and beep goes through the
 * RecordingPlatform member, which the tests read back. Refusals also set FocusRequested on the box
 * at fault. G is reset for each test because ValueTextChanged clears ResultValid.
 */
#include <gtest/gtest.h>

#include <string>

#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"
#include "support/RecordingPlatform.h"

namespace {

class InputChecks : public ::testing::Test {
 protected:
  void SetUp() override { G = DimGlob{}; }

  static TextBox Box(const std::string& text) {
    TextBox box;
    box.Text = text;
    return box;
  }

  // This is the refusal form shared by ValueMissing, RelationCheck, IntervalCountCheck and
  // ForbiddenValueCheck. DigitCheck's message has an empty title, so it is checked separately.
  void ExpectRefusal(const std::string& text) {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OK);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].title, "Can't Calculate");
  }

  // Holds, in order, the messages shown and the number of beeps produced by the calls under test.
  RecordingPlatform ui;
};

// Blanks, a minus sign, commas and points all pass, so the text is left as it was and nothing is
// shown.
TEST_F(InputChecks, DigitCheckAcceptsNumberCharacters) {
  std::string text = " -0,05 1.5";
  EXPECT_TRUE(DigitCheck(text));
  EXPECT_EQ(text, " -0,05 1.5");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.beeps, 0);
}

// One call removes only the first rejected character. It returns false, beeps once, and names the
// character followed by three blanks.
TEST_F(InputChecks, DigitCheckRemovesOnlyTheFirstOffender) {
  std::string text = "a1b";
  EXPECT_FALSE(DigitCheck(text));
  EXPECT_EQ(text, "1b");
  EXPECT_EQ(ui.beeps, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "a   is not allowed. Must be a digit.");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OK);
  EXPECT_EQ(ui.messages[0].title, "");
}

// All the bytes of a multi-byte character go together, so the message names the whole character.
TEST_F(InputChecks, DigitCheckRemovesAWholeTypedLetter) {
  std::string text = "1\xC3\xA9";  // 1 and a two-byte letter
  EXPECT_FALSE(DigitCheck(text));
  EXPECT_EQ(text, "1");
  EXPECT_EQ(ui.messages[0].text, "\xC3\xA9   is not allowed. Must be a digit.");
}

TEST_F(InputChecks, DigitCheckRemovesOnlyTheBytesOfOneCharacter) {
  // A byte that starts no valid character goes alone; what follows it stays for the next check.
  struct Case {
    std::string typed, left, reported;
  };
  const Case cases[] = {
      {"0\xC3"
       "5",
       "05", "\xC3"},  // a lead byte without its continuation
      {"1\xA9"
       "2",
       "12", "\xA9"},  // a continuation byte alone
      {"\xE2\x82"
       "7",
       "\x82"
       "7",
       "\xE2"},                                // a three-byte character cut short
      {"9\xE2\x82\xAC", "9", "\xE2\x82\xAC"},  // the euro sign, whole
      {"3\xC3", "3", "\xC3"},                  // a lead byte at the end
  };
  // Messages are cleared for each case, so that each case can assert that exactly one message was
  // shown.
  for (const Case& c : cases) {
    std::string text = c.typed;
    ui.messages.clear();
    EXPECT_FALSE(DigitCheck(text));
    EXPECT_EQ(text, c.left);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.reported + "   is not allowed. Must be a digit.");
  }
}

// TextKeptByField must give the same text that ValueTextChanged leaves, without producing messages
// of its own.
TEST_F(InputChecks, TextKeptByFieldIsWhatTheRepeatedCheckLeaves) {
  for (const std::string typed : {"1e-999", "1e5", "a1b",
                                  "0\xC3"
                                  "5",
                                  "\xE2\x82"
                                  "7\xE2\x82\xAC",
                                  "0,5 -1", ""}) {
    TextBox box = Box(typed);
    ValueTextChanged(box);
    const std::size_t shown = ui.messages.size();
    EXPECT_EQ(TextKeptByField(typed), box.Text) << typed;
    EXPECT_EQ(ui.messages.size(), shown);  // no message of its own
  }
  // The letter e is rejected, so exponent notation loses it and leaves "1-999".
  EXPECT_EQ(TextKeptByField("1e-999"), "1-999");
  // Even a run of 131000 rejected characters is stripped completely.
  EXPECT_EQ(TextKeptByField(std::string(131000, 'x') + "7"), "7");
}

// ResultValid drops to FalseFlag even when the change was partly rejected.
TEST_F(InputChecks, TypingALetterBeepsAndLeavesTheDigits) {
  TextBox box = Box("5a");
  G.ResultValid = TrueFlag;
  ValueTextChanged(box);
  EXPECT_EQ(box.Text, "5");
  EXPECT_EQ(ui.beeps, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "a   is not allowed. Must be a digit.");
  EXPECT_EQ(G.ResultValid, FalseFlag);
}

// ValueTextChanged repeats the check until the text passes, showing one message per removed
// character, in text order.
TEST_F(InputChecks, PastedTextIsRepairedOneCharacterPerChange) {
  TextBox box = Box("a1b");
  ValueTextChanged(box);
  EXPECT_EQ(box.Text, "1");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "a   is not allowed. Must be a digit.");
  EXPECT_EQ(ui.messages[1].text, "b   is not allowed. Must be a digit.");
}

// Accepted text keeps its comma as typed, and ReadValueText still reads it as 0.05.
TEST_F(InputChecks, AcceptedTypingMakesResultsStale) {
  TextBox box = Box("0,05");
  G.ResultValid = TrueFlag;
  ValueTextChanged(box);
  EXPECT_EQ(box.Text, "0,05");
  EXPECT_EQ(G.ResultValid, FalseFlag);
  EXPECT_DOUBLE_EQ(ReadValueText(box.Text), 0.05);
}

// The selection is reset to start at 0 and cover the full length, which is 5 for "0.125".
TEST_F(InputChecks, SelectAllTextSelectsTheWholeValue) {
  TextBox box = Box("0.125");
  box.SelStart = 3;
  SelectAllText(box);
  EXPECT_EQ(box.SelStart, 0);
  EXPECT_EQ(box.SelLength, 5);
}

// Text made only of blanks counts as missing. Focus is requested only when the value is refused.
TEST_F(InputChecks, ValueMissing) {
  TextBox filled = Box(" 1");
  EXPECT_FALSE(ValueMissing(filled));
  EXPECT_FALSE(filled.FocusRequested);
  TextBox blank = Box("   ");
  EXPECT_TRUE(ValueMissing(blank));
  ExpectRefusal("A Value Is Missing");
  EXPECT_TRUE(blank.FocusRequested);
}

// Min above max is refused only when the tick is positive. With a zero or negative tick the same
// order passes silently. On refusal only the min box gets focus.
TEST_F(InputChecks, RelationCheck) {
  TextBox min = Box("5"), max = Box("1"), tick = Box("0");
  EXPECT_TRUE(RelationCheck(min, max, tick));
  tick.Text = "-1";
  EXPECT_TRUE(RelationCheck(min, max, tick));
  EXPECT_TRUE(ui.messages.empty());

  tick.Text = "1";
  EXPECT_FALSE(RelationCheck(min, max, tick));
  ExpectRefusal("Error In Relation: Min = 5 > Max = 1");
  EXPECT_TRUE(min.FocusRequested);
  EXPECT_FALSE(max.FocusRequested);
}

// The message quotes the texts exactly as typed, while the comparison reads commas as points, so
// "0,5" against "0.5" counts as equal and passes.
TEST_F(InputChecks, RelationCheckReadsCommasAndKeepsTheTypedTexts) {
  TextBox min = Box("0,5"), max = Box("0,25"), tick = Box("0,1");
  EXPECT_FALSE(RelationCheck(min, max, tick));
  ExpectRefusal("Error In Relation: Min = 0,5 > Max = 0,25");
  TextBox equalMax = Box("0.5");
  EXPECT_TRUE(RelationCheck(min, equalMax, tick));
}

TEST_F(InputChecks, IntervalCountAcceptsExactlyTheMaximum) {
  TextBox min = Box("0"), max = Box("1"), tick = Box("0.005");
  EXPECT_TRUE(IntervalCountCheck(min, max, tick, 200));
  EXPECT_TRUE(ui.messages.empty());

  tick.Text = "0.004";
  EXPECT_FALSE(IntervalCountCheck(min, max, tick, 200));
  ExpectRefusal(
      "Min = 0,  Max = 1  and  Tick = 0.004  Results In Too Many Intervals   (Maximum Number = "
      " 200)");
  EXPECT_TRUE(min.FocusRequested);
}

// Signs are ignored: |-1 - 1| / |-0.01| = 200, so the check passes at a maximum of 200 and fails
// at 199.
TEST_F(InputChecks, IntervalCountUsesMagnitudes) {
  TextBox min = Box("1"), max = Box("-1"), tick = Box("-0,01");
  EXPECT_TRUE(IntervalCountCheck(min, max, tick, 200));
  EXPECT_FALSE(IntervalCountCheck(min, max, tick, 199));
}

// The typed value is compared with the forbidden one after conversion to Single, so "0,0" matches
// 0, and a text differing only beyond Single precision matches 0.1f.
TEST_F(InputChecks, ForbiddenValueComparesAsSingle) {
  TextBox box = Box("0,0");
  EXPECT_FALSE(ForbiddenValueCheck(box, 0));
  ExpectRefusal("0,0  Is Not Allowed");
  EXPECT_TRUE(box.FocusRequested);

  TextBox near = Box("0.1000000001");  // the same Single as 0.1
  EXPECT_FALSE(ForbiddenValueCheck(near, 0.1f));
  TextBox other = Box("0.2");
  EXPECT_TRUE(ForbiddenValueCheck(other, 0.1f));
}

}  // namespace
