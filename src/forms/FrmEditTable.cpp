/*
 * Lays out the Edit Table dialog: font name, size and bold on the top row, the title box below,
 * then the column and decimal lists beside the OK and Cancel buttons.
 */
#include "forms/FrmEditTable.h"

FrmEditTable::FrmEditTable() {
  Width = 6300;
  Height = 4200;
  lblFont.Caption = "&Font Name:";
  lblSize.Caption = "Font &Size:";
  chkBold.Caption = "Font &Bold:";
  lblTitle.Caption = "&Title:";
  lblCol.Caption = "&No Of Columns:";
  lblDec.Caption = "No Of &Decimals:";
  cmdOK.Caption = "OK";
  cmdCancel.Caption = "&Cancel";
  Place(lblFont, 120, 120, 2800, 240);
  Place(cmbFonts, 120, 360, 2800, 315);
  Place(lblSize, 3120, 120, 1000, 240);
  Place(cmbSize, 3120, 360, 1000, 315);
  Place(chkBold, 4320, 390, 1500, 255);
  Place(lblTitle, 120, 840, 2800, 240);
  Place(txtTitle, 120, 1080, 5880, 1500);
  Place(lblCol, 120, 2760, 1800, 240);
  Place(cmbCol, 120, 3000, 1000, 315);
  Place(lblDec, 2160, 2760, 1800, 240);
  Place(cmbDec, 2160, 3000, 1000, 315);
  Place(cmdOK, 4200, 2880, 855, 375);
  Place(cmdCancel, 5160, 2880, 855, 375);
  // Tab order follows the list below, from 1 for the font list to 8 for Cancel. The labels are not
  // listed and keep TabIndex 0.
  int tab = 0;
  for (Control* c : {static_cast<Control*>(&cmbFonts), static_cast<Control*>(&cmbSize),
                     static_cast<Control*>(&chkBold), static_cast<Control*>(&txtTitle),
                     static_cast<Control*>(&cmbCol), static_cast<Control*>(&cmbDec),
                     static_cast<Control*>(&cmdOK), static_cast<Control*>(&cmdCancel)})
    c->TabIndex = ++tab;
}
