#include "output/DIMPRINTCOPY.h"

#include "output/NumberText.h"
#include "state/DIMGLOB.h"

void ApplyOutputFont(Surface& surface) {
  surface.SetFont(G.OutFontName, Val(G.OutFontSize), G.OutFontBold != 0);
  surface.SetLineWidth(surface.IsPrinter() ? 2 * G.OutFontBold + 2 : 1);
}
