#include "ui/frmMonte.h"

#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"

FrmMonteWindow::FrmMonteWindow(Integer winIndex) : SessionSubWindow(KindMonteCarlo, winIndex) {}

TextBox* FrmMonteWindow::Cover() const { return &MonteForms[WinIndex()].txtHide; }
