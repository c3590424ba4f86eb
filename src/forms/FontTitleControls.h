#pragma once
// The controls that the format dialogs of tables and graphs share: the title lines and the
// output font with its preview.
#include "forms/Controls.h"

struct FontTitleControls {
  Label lblTitle;      // "&Title:"
  TextBox txtTitle;    // one title line per line
  Label lblFont;       // "&Font Name:"
  ComboBox cmbFonts;
  Label lblSize;       // "Font &Size:"
  ComboBox cmbSize;
  CheckBox chkBold;    // "Font &Bold"
};
