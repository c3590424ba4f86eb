#include "ui/frmTable.h"

#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"

FrmTableWindow::FrmTableWindow(Integer winIndex) : SessionSubWindow(KindTable, winIndex) {}

