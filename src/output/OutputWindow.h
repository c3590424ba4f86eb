#pragma once
// The output window frmOutput: loading, layout, scrolling and "Edit Output". Its Copy and Print
// buttons are with the clipboard and printer commands.
#include "forms/FrmOutput.h"

// Loads the window afresh: centred, 8850 x 4800 twips, an empty picture in the output font.
void frmOutput_Load();
// Unloads it; any of its buttons ends with this.
void frmOutput_Unload();

// After a drawing of width x height pixels on picOutput: its size, the scroll ranges and bars.
void SetOutputScrollBars(double pictureWidth, double pictureHeight);
// Scroll bars along the right and bottom edges, the buttons at the bottom right.
void MoveOutputControls();

// Event handlers; the inner size in twips, bar values in pixels.
void frmOutput_Resize(int innerWidth, int innerHeight);
void frmOutput_HScroll1_Change(int value);
void frmOutput_VScroll1_Change(int value);
// "&Edit Output": the format dialog without its table controls; the output is drawn again in
// the chosen font and title unless cancelled.
void cmdEditOutput_Click();
void frmOutput_cmdCancel_Click();

// Draws the current Calculation or Monte Carlo Simulation on picOutput.
void DrawOutputWindow();
