#pragma once
// The format dialogs' output font and title lines, filled from and stored into the globals.
#include "forms/FontTitleControls.h"

// The screen fonts and the sizes 6 to 28 in the lists, showing the current output font.
void FillFontLists(FontTitleControls& dialog);
// OutFontName, OutFontSize and OutFontBold into the font controls.
void ShowFontSettings(FontTitleControls& dialog);
// The font controls into OutFontName, OutFontSize and OutFontBold.
void StoreFontSettings(const FontTitleControls& dialog);
// TitleLines into the title box, each line ended by CrLf.
void ShowTitleLines(FontTitleControls& dialog);
// The title box back into TitleLines: one line per line of the box (a missing final line break
// supplied), at most sixteen.
void StoreTitleLines(const FontTitleControls& dialog);
