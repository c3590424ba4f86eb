/*
 * Lays out the parameter form: labelled lists for the y, x and z roles down the left, the x range
 * boxes and z values box beside them, ten fixed-parameter rows, OK and a hidden progress bar. Tab
 * order runs through the role lists, the four value boxes, the fixed-parameter boxes and OK.
 */
#include "forms/FrmShowPar.h"

namespace {

constexpr int LeftColumn = 100;
constexpr int RightColumn = 3600;
constexpr int ListWidth = 3400;
constexpr int BoxWidth = 1000;
constexpr int FirstRowTop = 2280;
constexpr int RowPitch = 360;
constexpr int FormWidth = 7050;

}  // namespace

FrmShowPar::FrmShowPar() {
  Width = FormWidth;
  const char* const roleCaptions[3] = {
      "Parameter To Calculate (&y-axis):", "Independent Parameter 1 (&x-axis):",
      "Independent Parameter 2 (&z-values):"};
  // Roles are 720 twips apart: a 240-twip label with its 315-twip list under it.
  constexpr int roleTops[3] = {120, 840, 1560};
  int tab = 0;
  for (int k = 0; k < 3; ++k) {
    lblYXZParLabel[k].Caption = roleCaptions[k];
    Place(lblYXZParLabel[k], LeftColumn, roleTops[k], ListWidth, 240);
    Place(cbYXZPar[k], LeftColumn, roleTops[k] + 240, ListWidth, 315);
    cbYXZPar[k].TabIndex = ++tab;
  }
  lblXmin.Caption = "M&in:";
  lblXmax.Caption = "M&ax:";
  lblXStep.Caption = "St&ep:";
  Place(lblXmin, 3600, 840, BoxWidth, 240);
  Place(lblXmax, 4700, 840, BoxWidth, 240);
  Place(lblXStep, 5800, 840, BoxWidth, 240);
  Place(txtXminValue, 3600, 1080, BoxWidth, 315);
  Place(txtXmaxValue, 4680, 1080, BoxWidth, 315);
  Place(txtXstepValue, 5800, 1080, BoxWidth, 315);
  lblZValue.Caption = "&Value(s) separated by space:";
  Place(lblZValue, RightColumn, 1560, 3200, 240);
  Place(txtZValue, RightColumn, 1800, 3200, 315);
  for (TextBox* box : {&txtXminValue, &txtXmaxValue, &txtXstepValue, &txtZValue})
    box->TabIndex = ++tab;
  for (int row = 0; row < ParFormFixedRows; ++row) {
    // Example: row 3 has its box at 2280 + 360 * 3 = 3360 and its label 30 twips lower, at 3390.
    const int top = FirstRowTop + RowPitch * row;
    Place(lblParLabel[row], LeftColumn, top + 30, ListWidth, 240);
    Place(txtParValue[row], RightColumn, top, BoxWidth, 315);
    txtParValue[row].TabIndex = ++tab;
  }
  cmdOK.Caption = "OK";
  // OK stands to the right of the first fixed-parameter box, at that row's top.
  Place(cmdOK, 5500, FirstRowTop, 1300, 300);
  cmdOK.TabIndex = ++tab;
  lblProgress.Caption = "Percent Calculated:";
  Place(lblProgress, RightColumn, 120, 3200, 240);
  Place(pgrProgress, RightColumn, 360, 3200, 300);
  lblProgress.Visible = false;
  pgrProgress.Visible = false;
}
