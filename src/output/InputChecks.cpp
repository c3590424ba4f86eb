#include "output/InputChecks.h"

#include <algorithm>
#include <cmath>

#include "output/DIMGNRL.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"

namespace {

const std::string AllowedCharacters = "0123456789.-, ";

// Bytes of the UTF-8 character that starts at text[at], so a typed letter goes as a whole.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - at);
}

// The dialogs' refusal: message, then the focus on the field at fault.
void RefuseField(const std::string& message, Control& field) {
  MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, "Can't Calculate");
  field.SetFocus();
}

struct Range {
  Double min, max, tick;
};

Range ReadRange(const TextBox& minBox, const TextBox& maxBox, const TextBox& tickBox) {
  return {ReadValueText(minBox.Text), ReadValueText(maxBox.Text), ReadValueText(tickBox.Text)};
}

}  // namespace

bool DigitCheck(std::string& text) {
  const std::size_t bad = text.find_first_not_of(AllowedCharacters);
  if (bad == std::string::npos) return true;
  const std::size_t length = CharacterLength(text, bad);
  platform().Beep();
  MsgBox(text.substr(bad, length) + "   is not allowed. Must be a digit.", MsgButtons::OK,
         MsgIcon::Exclamation, "");
  text.erase(bad, length);
  return false;
}

void ValueTextChanged(TextBox& box) {
  // Writing the repaired text back raises the change event again, which checks it once more;
  // a loop instead of that nesting, so a long pasted text cannot exhaust the stack.
  std::string text = box.Text;
  while (!DigitCheck(text)) box.Text = text;
  G.ResultValid = FalseFlag;
}

void SelectAllText(TextBox& box) {
  box.SelStart = 0;
  box.SelLength = static_cast<int>(box.Text.size());
}

bool ValueMissing(TextBox& box) {
  if (box.Text.find_first_not_of(' ') != std::string::npos) return false;
  RefuseField("A Value Is Missing", box);
  return true;
}

bool RelationCheck(TextBox& minBox, TextBox& maxBox, TextBox& tickBox) {
  const Range r = ReadRange(minBox, maxBox, tickBox);
  if (!(r.max < r.min && r.tick > 0)) return true;
  RefuseField("Error In Relation: Min = " + minBox.Text + " > Max = " + maxBox.Text, minBox);
  return false;
}

bool IntervalCountCheck(TextBox& minBox, TextBox& maxBox, TextBox& tickBox, Integer maxCount) {
  const Range r = ReadRange(minBox, maxBox, tickBox);
  const Double intervals = std::fabs(r.min - r.max) / std::fabs(r.tick);
  if (!(intervals > maxCount)) return true;
  RefuseField("Min = " + minBox.Text + ",  Max = " + maxBox.Text + "  and  Tick = " +
                  tickBox.Text + "  Results In Too Many Intervals   (Maximum Number = " +
                  Str(Long{maxCount}) + ")",
              minBox);
  return false;
}

bool ForbiddenValueCheck(TextBox& box, Single forbidden) {
  if (static_cast<Single>(ReadValueText(box.Text)) != forbidden) return true;
  RefuseField(box.Text + "  Is Not Allowed", box);
  return false;
}
