#include "ui/frmShowSmp.h"

#include "forms/FrmShowSmp.h"

FrmShowSmpWindow::FrmShowSmpWindow(QWidget* mainWindow) : ToolWindow(frmShowSmp, mainWindow) {}
