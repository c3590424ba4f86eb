/*
 * Pads texts by repeating a pad string until the surface measures them as wide as a target, which
 * aligns columns and centres title lines in the text output. Widths come from the surface in its
 * current font, so the font must be set before these calls.
 */
#include "output/TextPadding.h"

#include <algorithm>

#include "platform/Surface.h"
#include "state/DIMGLOB.h"

std::string PadToWidth(const Surface& surface, const std::string& reference, const std::string& text,
                       const std::string& pad, int mode) {
  const double w = surface.TextWidth(reference);
  std::string result = text;
  // A pad of no width could never reach the reference.
  const bool grows = surface.TextWidth(pad) > 0;
  // The do-while adds a pad even to text already wide enough; on a surface of one-unit characters,
  // reference "abcde", text "ab", pad " ", mode 3 give " ab " (4), then "  ab  " (6), which stops.
  do {
    if (mode == 1 || mode == 3) result += pad;
    if (mode == 2 || mode == 3) result = pad + result;
  } while (grows && surface.TextWidth(result) < w);
  return result;
}

void PadColumn(const Surface& surface, std::vector<std::string>& texts, const std::string& pad) {
  const auto width = [&](const std::string& t) { return static_cast<long>(surface.TextWidth(t)); };
  // Widths are truncated to whole units before comparing.
  long widest = 0;
  for (const std::string& t : texts) widest = std::max(widest, width(t));
  // Measured first, then left unchanged when the pad has no width, which would never reach the
  // widest.
  if (surface.TextWidth(pad) <= 0) return;
  for (std::string& t : texts)
    while (width(t) < widest) t += pad;
}

std::string TitleText(const Surface& surface, const std::string& reference) {
  std::string text;
  for (const std::string& line : G.TitleLines) text += PadToWidth(surface, reference, line, " ", 3) + G.CrLf;
  return text;
}
