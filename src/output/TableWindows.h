#pragma once
// The Table window (its picture moved by two scroll bars, the "Edit Table" button) and the
// format dialog frmEditTable with the font and title helpers that the graph dialog shares.
#include <string>

#include "forms/FrmEditTable.h"
#include "forms/FrmTable.h"
#include "state/Types.h"

// The current session's Table window, or nullptr.
FrmTable* CurrentTableWindow();

// Clears the window's picture and draws the current table into it in the output font.
void DrawTableWindow(FrmTable& window);

// After a drawing of the given size (pixels): the picture's size, the scroll ranges and which
// bars show.
void SetScrollBars(FrmTable& window, double pictureWidth, double pictureHeight);

// Scroll bars along the right and bottom edges, the button at the bottom right.
void MoveTableControls(FrmTable& window);

// Event handlers of the Table window at winIndex.
// The inner size of the window in twips.
void frmTable_Resize(Integer winIndex, int innerWidth, int innerHeight);
void HScroll1_Change(Integer winIndex, int value);
void VScroll1_Change(Integer winIndex, int value);
// The button and a double click on the picture.
void cmdEditTable_Click(Integer winIndex);
// The window became active for its session: laid out again, its help context re-activated.
void TableWindowActivated(Integer winIndex);

// Shows frmEditTable modally with the output font and title, and for a table its columns and
// decimals; false (AbortFlag cleared) when it was cancelled.
bool RunFormatDialog(const std::string& caption, int helpContext, bool tableControls);

// Runs the format dialog for the current table and redraws it unless cancelled.
void EditTable(FrmTable& window);

// The column and decimal controls, which only a table's dialog shows.
void SetColumnControlsVisible(FrmEditTable& dialog, bool visible);

// Font and title helpers of the format dialogs.
void FillFontLists(FormatDialog& dialog);
void ShowFontSettings(FormatDialog& dialog);
void StoreFontSettings(const FormatDialog& dialog);
void ShowTitleLines(FormatDialog& dialog);
void StoreTitleLines(const FormatDialog& dialog);

// Event handlers of frmEditTable.
void frmEditTable_Load();
// Choosing a font, a size or bold shows the choice in the title box.
void frmEditTable_FontChanged(FormatDialog& dialog);
void frmEditTable_cmdOK_Click();
void frmEditTable_cmdCancel_Click();
