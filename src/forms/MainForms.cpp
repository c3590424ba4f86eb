/*
 * Defines the single main, splash and About form objects declared in their headers.
 */
#include "forms/FrmAboutBox.h"
#include "forms/FrmMain.h"
#include "forms/FrmSplash.h"

FrmMain frmMain;
FrmSplash frmSplash;
FrmAboutBox frmAboutBox;
