/*
 * Builds the Edit Graph dialog: the shared title and font controls at the top, then an x and a y
 * axis column placed by one helper, the z-axis title row and the OK and Cancel buttons. The single
 * instance is defined here.
 */
#include "forms/FrmEditGraph.h"

FrmEditGraph frmEditGraph;

namespace {

// One axis column: its heading, the title row and the rows of minimum, maximum and tick step.
void PlaceAxis(int left, Label& heading, Label& titleLabel, TextBox& title,
               std::array<Label, 4>& labels, std::array<TextBox, 4>& values) {
  // Rows 1 to 3 are 420 twips apart, so the min, max and tick labels stand at 3270, 3690 and 4110.
  constexpr int Row = 420;
  Place(heading, left, 2520, 1500, 255);
  Place(titleLabel, left, 2850, 900, 255);
  Place(title, left + 960, 2820, 2160, 315);
  for (int i = 1; i <= 3; ++i) {
    Place(labels[i], left, 2850 + i * Row, 900, 255);
    Place(values[i], left + 960, 2820 + i * Row, 1200, 315);
  }
  // Slot 0 of both arrays has no row of its own, because the axis title uses separate controls, so
  // it stays hidden.
  values[0].Visible = false;
  labels[0].Visible = false;
}

}  // namespace

FrmEditGraph::FrmEditGraph() {
  Caption = "Edit Graph";
  Visible = false;
  Width = 7080;
  Height = 6240;
  lblTitle.Caption = "&Title:";
  Place(lblTitle, 120, 120, 1500, 255);
  Place(txtTitle, 120, 390, 6720, 1200);
  lblFont.Caption = "&Font Name:";
  Place(lblFont, 120, 1710, 1500, 255);
  Place(cmbFonts, 120, 1980, 3000, 315);
  lblSize.Caption = "Font &Size:";
  Place(lblSize, 3300, 1710, 1100, 255);
  Place(cmbSize, 3300, 1980, 900, 315);
  chkBold.Caption = "Font &Bold";
  Place(chkBold, 4440, 2010, 1500, 255);

  lblXaxis.Caption = "XAxis:";
  lblXAxisValue.Caption = "&Label:";
  lblXValue[1].Caption = "&Xmin:";
  lblXValue[2].Caption = "X&max:";
  lblXValue[3].Caption = "Xt&ick:";
  PlaceAxis(120, lblXaxis, lblXAxisValue, txtXAxisLabel, lblXValue, txtXAxisValue);
  lblYAxis.Caption = "YAxis:";
  lblYAxisValue.Caption = "L&abel:";
  lblYValue[1].Caption = "&Ymin:";
  lblYValue[2].Caption = "Yma&x:";
  lblYValue[3].Caption = "Ytic&k:";
  // The y column starts at 3720, right of the x column, whose title box ends at 120 + 960 + 2160 =
  // 3240.
  PlaceAxis(3720, lblYAxis, lblYAxisValue, txtYAxisLabel, lblYValue, txtYAxisValue);

  lblZaxis.Caption = "&ZAxis:";
  Place(lblZaxis, 120, 4590, 900, 255);
  Place(txtZaxisLabel, 1080, 4560, 2160, 315);

  cmdOK.Caption = "OK";
  Place(cmdOK, 4200, 5160, 1215, 375);
  cmdCancel.Caption = "&Cancel";
  Place(cmdCancel, 5580, 5160, 1215, 375);
}
