#pragma once
// Output text assembly: the clipboard texts and the drawings of the results on a surface (a
// window's picture or the printer). Columns are aligned by the widths the surface measures in
// its current font, never by character counts.
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "state/Types.h"

// Where PadToWidth puts the pad text.
enum class PadMode : Integer { AppendEnd = 1, PrependStart = 2, BothSides = 3 };

// text with pad added (at least once) until it is at least as wide as reference.
std::string PadToWidth(const Surface& surface, const std::string& reference,
                       const std::string& text, const std::string& pad, PadMode mode);

// Every element padded at its end to the width of the widest.
void PadColumn(const Surface& surface, std::vector<std::string>& texts, const std::string& pad);

// The title lines, each centred to the reference's width and followed by a line break.
std::string TitleText(const Surface& surface, const std::string& reference);

// Prints the title lines centred in width, line i at i line heights from the top.
void PrintTitleLines(Surface& surface, Integer width);

// The height of a line of output: the height of "H", as an integer.
Integer OutputLineHeight(const Surface& surface);

// Prints text at x on the current line and stays on it; the new line that follows a text.
void PrintAt(Surface& surface, double x, const std::string& text);
void LineBreak(Surface& surface);

// A horizontal rule from x1 to x2, half a line below the current position (or at y).
void HorizontalRule(Surface& surface, double x1, double x2);
void HorizontalRuleAt(Surface& surface, double x1, double x2, double y);

// Puts the output font on the surface; the printer draws thicker lines.
void ApplyOutputFont(Surface& surface);

// The current Calculation's clipboard text: the title, then the parameters two to a line
// ("label:<tab>value", even positions left, odd ones right); "" without a laid-out design.
std::string CalcOutputText(Surface& surface);

// Draws the current Calculation: title, rule, the parameters in two columns, rule. On the
// printer it is centred across the page; a window's picture grows to it.
void PrintCalcOutput(Surface& surface);

// A minimal rich-text document of an output text in the output font: every line break becomes
// a paragraph mark.
std::string MakeRtf(const std::string& text);

// Moves the printer's horizontal origin so that output width wide stands centred on the page.
void CentreOnPrinterPage(Surface& printer, double width);

// The current Table's clipboard text (recalculated first if needed); "" without a series.
std::string TableOutputText(Surface& surface);

// Draws the current Table (recalculated first if needed); a window's picture grows to it.
void PrintTableOutput(Surface& surface);
