#pragma once
// Checks of typed input. Each check that fails shows its message (exclamation icon, OK) and,
// where a field is at fault, asks for the focus on that field.
#include <string>

#include "forms/Controls.h"
#include "state/Types.h"

// True if text holds only digits, ".", "-", "," and blanks. Otherwise beeps, reports the first
// character that is not allowed, removes it from text and returns false.
bool DigitCheck(std::string& text);

// What a numeric field keeps of a typed text once its change handling has taken out every
// character that is not allowed, one at a time; no message.
std::string TextKeptByField(const std::string& text);

// Change handler of numeric entry fields: repairs the text or marks the results as stale.
void ValueTextChanged(TextBox& box);

// Focus handler of entry fields: selects the whole text, so typing replaces it.
void SelectAllText(TextBox& box);

// True (after a message) if the field is empty or blank.
bool ValueMissing(TextBox& box);

// False (after a message) if max is below min while the tick is positive.
bool RelationCheck(TextBox& minBox, TextBox& maxBox, TextBox& tickBox);

// False (after a message) if min to max in steps of tick makes more than maxCount intervals.
bool IntervalCountCheck(TextBox& minBox, TextBox& maxBox, TextBox& tickBox, Integer maxCount);

// False (after a message) if the field holds the forbidden value.
bool ForbiddenValueCheck(TextBox& box, Single forbidden);
