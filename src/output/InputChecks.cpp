#include "output/InputChecks.h"

#include <cmath>

#include "drivers/Cp1252.h"
#include "output/DIMGNRL.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"

namespace {

const std::string AllowedCharacters = "0123456789.-, ";

bool Allowed(char c) { return AllowedCharacters.find(c) != std::string::npos; }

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
  // A typed letter goes as a whole; a byte that is no character goes alone.
  const std::size_t length = Utf8CharacterLength(text, bad);
  platform().Beep();
  MsgBox(text.substr(bad, length) + "   is not allowed. Must be a digit.", MsgButtons::OK,
         MsgIcon::Exclamation, "");
  text.erase(bad, length);
  return false;
}

std::string TextKeptByField(const std::string& text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    if (Allowed(text[at]))
      kept += text[at++];
    else
      at += Utf8CharacterLength(text, at);
  }
  return kept;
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
  RefuseField("Min = " + minBox.Text + ",  Max = " + maxBox.Text + "  and  Tick = " + tickBox.Text +
                  "  Results In Too Many Intervals   (Maximum Number = " + Str(Long{maxCount}) +
                  ")",
              minBox);
  return false;
}

bool ForbiddenValueCheck(TextBox& box, Single forbidden) {
  if (static_cast<Single>(ReadValueText(box.Text)) != forbidden) return true;
  RefuseField(box.Text + "  Is Not Allowed", box);
  return false;
}
