/*
 * Lays out the two Monte Carlo forms. The interim-analysis form puts its eleven common values in
 * two columns. Its analysis rows, lines, maximum field and OK get lefts, sizes and captions here,
 * with every top left at 0. The Monte Carlo window places its result grid inside fraSim. Both
 * forms use a row pitch of 360 twips.
 */
#include "forms/FrmMonte.h"
#include "forms/FrmShowIntPar.h"

#include <string>

namespace {

constexpr int LabelHeight = 255;
constexpr int BoxWidth = 1000, BoxHeight = 288;
constexpr int RowPitch = 360;

}  // namespace

FrmShowIntPar::FrmShowIntPar() {
  Width = 8835;
  for (int i = 0; i < IntParCommonRows; ++i) {
    const bool even = i % 2 == 0;
    // Example: value 5 is odd, so it goes to the right column (label 4500, box 7600) in row 5 / 2
    // = 2 at top 840. Value 10 is alone in row 5, at 1920.
    const int top = 120 + RowPitch * (i / 2);
    Place(lblParName[i], even ? 120 : 4500, top, 3000, LabelHeight);
    Place(txtParValue[i], even ? 3200 : 7600, top, BoxWidth, BoxHeight);
  }
  lnLine1.X1 = 120;
  lnLine1.X2 = 8640;
  Place(lblSize1, 2040, 0, 1400, LabelHeight);
  lblSize1.Caption = "S&ample Size 1";
  Place(lblSize2, 3480, 0, 1400, LabelHeight);
  lblSize2.Caption = "Sa&mple Size 2";
  Place(lblRejectH0, 5280, 0, 1600, LabelHeight);
  lblRejectH0.Caption = "&Reject H0 if p<";
  Place(lblAcceptH0, 6960, 0, 1600, LabelHeight);
  lblAcceptH0.Caption = "Accep&t H0 if p>";
  for (int a = 0; a < IntParAnalysisRows; ++a) {
    Place(lblAnalysis[a], 120, 0, 2000, LabelHeight);  // wide enough for its caption in any font
    // Captions run from "Interim Analysis 1" to "Interim Analysis 6".
    lblAnalysis[a].Caption = "Interim Analysis " + std::to_string(a + 1);
    Place(txtSize1[a], 2160, 0, BoxWidth, BoxHeight);
    Place(txtSize2[a], 3600, 0, BoxWidth, BoxHeight);
    Place(txtRejectH0[a], 5700, 0, BoxWidth, BoxHeight);
    Place(txtAcceptH0[a], 7100, 0, BoxWidth, BoxHeight);
  }
  lnLine2.X1 = 120;
  lnLine2.X2 = 8640;
  Place(lblMaxNoOfSim, 120, 0, 2040, LabelHeight);
  lblMaxNoOfSim.Caption = "&Max. No of Simulations";
  Place(txtMaxNoOfSim, 2160, 0, BoxWidth, BoxHeight);
  Place(cmdOK, 7080, 0, 1092, 300);
  cmdOK.Caption = "OK";
  // Tab order: the common rows, then each analysis row, then the maximum and OK.
  int tab = 0;
  for (TextBox& box : txtParValue) box.TabIndex = ++tab;
  // Within each row the order is size 1, size 2, reject, accept. After the 11 common boxes, the
  // first analysis row takes 12 to 15 and the last ends at 35, so the maximum field gets 36 and OK
  // gets 37.
  for (int a = 0; a < IntParAnalysisRows; ++a)
    for (TextBox* box : {&txtSize1[a], &txtSize2[a], &txtRejectH0[a], &txtAcceptH0[a]})
      box->TabIndex = ++tab;
  txtMaxNoOfSim.TabIndex = ++tab;
  cmdOK.TabIndex = ++tab;
}

FrmMonte::FrmMonte() {
  Place(lblHead1, 120, 120, 8535, 375);
  Place(fraSim, 20, 360, 8730, 1600);
  Place(lblSimulationNo, 120, 240, 1400, LabelHeight);
  lblSimulationNo.Caption = "Simulation No:";
  Place(lblSimValue, 120, 480, 1400, LabelHeight);
  Place(lblSignLevel, 1560, 240, 2400, LabelHeight);
  lblSignLevel.Caption = "Actual Significance Level";
  Place(lblPower, 3960, 240, 2400, LabelHeight);
  lblPower.Caption = "Power";
  Place(lblPrAccept, 6450, 240, 2250, LabelHeight);
  lblPrAccept.Caption = "Pr(Accept H0 if H1 true)";
  // Each estimate heading shares its left with its column of cells, so "Lower Estimate Upper"
  // stands over the values.
  const int estLefts[] = {1680, 4050, 6400};
  Label* estHeaders[] = {&lblSignEst, &lblPowerEst, &lblPrAcceptEst};
  for (int c = 0; c < 3; ++c) {
    Place(*estHeaders[c], estLefts[c], 480, 2250, LabelHeight);
    estHeaders[c]->Caption = " Lower   Estimate   Upper";
  }
  for (int i = 0; i < MonteResultRows; ++i) {
    // Result rows start at 840 inside the frame; for example, row 2 is at 840 + 720 = 1560.
    const int top = 840 + RowPitch * i;
    Place(lblInterimAnalysis[i], 120, top, 1572, LabelHeight);
    Place(lblSignEstimate[i], 1680, top, 2250, LabelHeight);
    Place(lblPowerEstimate[i], 4050, top, 2250, LabelHeight);
    Place(lblPrAcceptEstimate[i], 6400, top, 2250, LabelHeight);
  }
  // Exit gets only its left and size here; its top stays 0.
  Place(cmdExit, 7400, 0, 1250, 300);
  cmdExit.Caption = "Exit";
}
