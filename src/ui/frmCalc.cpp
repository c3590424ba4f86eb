#include "ui/frmCalc.h"

#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"

FrmCalcWindow::FrmCalcWindow(Integer winIndex) : SessionSubWindow(KindCalculation, winIndex) {}

TextBox* FrmCalcWindow::Cover() const { return &CalcForms[WinIndex()].txtHide; }
