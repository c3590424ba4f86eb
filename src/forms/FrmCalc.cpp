/*
 * Lays out the Calculation window's thirteen button-and-field pairs in two columns, two positions
 * to a row, so that each position p has a fixed place and tab slot.
 */
#include "forms/FrmCalc.h"

namespace {

constexpr int FirstRowTop = 480;
constexpr int RowHeight = 480;
constexpr int LeftButton = 47, LeftField = 3325;
constexpr int RightButton = 4496, RightField = 7774;

}  // namespace

FrmCalc::FrmCalc() {
  lblHead1.Left = 120;
  lblHead1.Top = 90;
  lblHead1.Width = 8535;
  lblHead1.Height = 255;
  for (int p = 0; p < CalcWindowPositions; ++p) {
    // Example: position 5 sits in row 5 / 2 = 2 at top 480 + 480 * 2 = 1440 and, being odd, takes
    // the right column at 4496 and 7774.
    const int top = FirstRowTop + RowHeight * (p / 2);
    const bool left = p % 2 == 0;
    CommandButton& button = cmdParLabel[p];
    button.Left = left ? LeftButton : RightButton;
    button.Top = top;
    button.Width = 3185;
    button.Height = 337;
    TextBox& field = txtParValue[p];
    field.Left = left ? LeftField : RightField;
    field.Top = top;
    field.Width = 937;
    field.Height = 309;
    field.BackColor = ColorLightGrey;
    // Tab order runs along the rows: button, field, button, field.
    button.TabIndex = 2 * p + 1;
    field.TabIndex = 2 * p + 2;
  }
}
