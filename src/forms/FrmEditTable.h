#pragma once
// The format dialogs: output font and title lines (shared by the table and graph dialogs), and
// for tables the number of z columns per block and the decimals of the cells.
#include "forms/Controls.h"

// What every format dialog shows; the font and title helpers work on this part.
struct FormatDialog : Form {
  Label lblFont, lblSize, lblTitle;
  ComboBox cmbFonts;  // "&Font Name:"
  ComboBox cmbSize;   // "Font &Size:"
  CheckBox chkBold;   // "Font &Bold:"
  TextBox txtTitle;   // the title lines, one per line
  CommandButton cmdOK, cmdCancel;
  // The font txtTitle shows as a preview of the choice.
  std::string PreviewFontName;
  std::string PreviewFontSize;
  bool PreviewBold = false;
};

// "Edit Table" for a table, "Edit Output" for the output window (then without the column and
// decimal controls).
struct FrmEditTable : FormatDialog {
  FrmEditTable();

  Label lblCol, lblDec;
  ComboBox cmbCol;  // "&No Of Columns:", 1 to 10
  ComboBox cmbDec;  // "No Of &Decimals:", 0 to 8
};

extern FrmEditTable frmEditTable;
