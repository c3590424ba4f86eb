#pragma once
// Tables and graph series of a design: the parameter form frmShowPar, where y, x and z are
// chosen and the fixed values typed, and the series that solves the parameter to calculate
// for every x value and z value.
#include "forms/Controls.h"
#include "state/Types.h"

// At most this many x values in a series.
constexpr Integer MaxSeriesSteps = 100;

// HelpContext from the design settings: design, samples, tails and, for a sample
// distribution, its parameter-list entry and procedure.
void DesignHelpContext();

// Lays frmShowPar out for the current design (loading it first when it was unloaded).
void LayoutParForm();

// Unless ResultValid: reads frmShowPar, checks it, solves every cell and draws the result into
// the session's window. AbortFlag is set on a refusal or Cancel; then the previous series,
// the picture and ResultValid (False) stay as they were.
void ComputeSeries();

// ComputeSeries, then the session's window in its normal state with its re-activated help
// context.
void RunSeries();

// TitleLines of the table or graph (and for a graph its axis texts) from the current roles.
void BuildTitleLines();

// The progress bar for count cells; "Cancel" on the OK button; the other windows disabled.
void ShowProgress(Integer& count);
void HideProgress();

// The graph of a Graph session's series, drawn into its window by the graph drawing.
void DrawSeriesGraph();

// Event handlers of frmShowPar.
void cbYXZPar_Click(Integer k);
// Change of a value box: the x range boxes and the z box also invalidate the series.
void frmShowPar_ValueChange(TextBox& box);
void frmShowPar_GotFocus(TextBox& box);
void frmShowPar_cmdOK_Click();
// The inner size of the form in twips: the cover box fills it.
void frmShowPar_Resize(int innerWidth, int innerHeight);
