#pragma once
// Padding texts to measured widths on a drawing surface, and the centred title lines: the
// column alignment of the text outputs (widths are the surface's, in its current font).
#include <string>
#include <vector>

class Surface;

// text padded until it is at least as wide as reference: mode 1 appends pad (left-aligned),
// 2 puts it in front (right-aligned), 3 both (centred). At least one pad (two in mode 3).
std::string PadToWidth(const Surface& surface, const std::string& reference, const std::string& text,
                       const std::string& pad, int mode);
// Every element padded at its end to the width of the widest.
void PadColumn(const Surface& surface, std::vector<std::string>& texts, const std::string& pad);
// All title lines, each centred to the reference's width and followed by a line break.
std::string TitleText(const Surface& surface, const std::string& reference);
