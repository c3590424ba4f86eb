#include "ui/frmGraph.h"

#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"

FrmGraphWindow::FrmGraphWindow(Integer winIndex) : SessionSubWindow(KindGraph, winIndex) {}

TextBox* FrmGraphWindow::Cover() const { return &GraphForms[WinIndex()].txtHide; }
