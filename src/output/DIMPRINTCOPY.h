#pragma once
// Clipboard and printing services shared by the output windows.
#include "platform/Surface.h"

// Puts the output font (OutFontName, OutFontSize, OutFontBold) on the surface; rules drawn on
// the printer get width 2, or 4 with bold output, on any other surface 1.
void ApplyOutputFont(Surface& surface);
