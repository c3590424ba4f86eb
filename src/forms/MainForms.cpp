#include "forms/FrmMain.h"
#include "forms/FrmSplash.h"

FrmMain frmMain;
FrmSplash frmSplash;
