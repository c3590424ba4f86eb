/*
 * The single global instances of four tool dialogs.
 */
#include "forms/FrmEditTable.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"

FrmShowSmp frmShowSmp;
FrmShowPar frmShowPar;
FrmShowIntPar frmShowIntPar;
FrmEditTable frmEditTable;
