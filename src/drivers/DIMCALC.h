#pragma once
// Calculating one parameter: the Calculation window's layout for a design, the driver that
// solves the parameter to calculate from the typed values, and the window's event handlers.
#include "forms/FrmCalc.h"
#include "state/Types.h"

// Solves CalcPar on the current Calculation window from its value fields and shows the result
// (or "-"); does nothing while ResultValid is true. Updates ParDefault and the session record.
void CalculateParameter();

// One search for CalcPar over its family's search interval: the last trial point and the
// residual there (both the no-value mark when the interval is empty). Where the residual jumps
// across zero (jump is true), root is the end of the search's closed bracket at which the
// requirement is met (residual >= 0) and residual is the residual there.
struct CalcParRoot {
  Double root;
  Double residual;
  bool jump = false;
};
CalcParRoot SolveCalcPar();

// The acceptance rule of every driver: |residual| <= 0.001 (NaN never passes), or a jump.
bool RootAccepted(const CalcParRoot& found);

// True for a solved value the window shows as "-": the no-value mark, or an integer part of
// 66666, 6666, 66667 or 9999, which some families return when they give up.
bool ShownAsNoValue(Double x);

// The objective of the root finder: ParValues(CalcPar) = x, result = the design's residual.
void ResidualAt(Double& x, Double& result);

// Lays out the current session's window (or tool form) for its design, by session kind.
void LayoutSessionWindow();

// Lays out the current Calculation window: one button and field per position, the rest hidden.
void LayoutCalcWindow();

// The current Calculation window in its normal state, its height fitted below the last row.
void FitCalcWindow();

// The current Calculation window, or nullptr when there is none.
FrmCalc* CurrentCalcWindow();

// Event handlers of the Calculation window at winIndex.
void cmdParLabel_Click(Integer winIndex, Integer k);
void txtParValue_Change(Integer winIndex, Integer index);
// Enter in a value field calculates as the button of the parameter to calculate does.
void txtParValue_EnterPressed(Integer winIndex);

// Before the current session is stored to a file: a Calculation whose values were typed since
// its last calculation is calculated, so that the file holds what the window shows, with a
// result that belongs to those values (nothing happens while the shown result is valid).
void CalculateBeforeSaving();
void txtParValue_GotFocus(Integer winIndex, Integer index);
// The inner size of the window in twips: the cover box fills it.
void frmCalc_Resize(Integer winIndex, int innerWidth, int innerHeight);
