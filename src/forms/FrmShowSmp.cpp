#include "forms/FrmShowSmp.h"

#include <string>

namespace {

// Design-time geometry in twips. Only the tops of the parts below the samples and tails frames
// change at run time (LayoutSelectionForm); everything else stays where it is put here.
constexpr int Margin = 120;
constexpr int FormWidth = 6840;
constexpr int RowHeight = 255;    // one option or check box
constexpr int OptionPitch = 300;  // distance between stacked options inside a frame
constexpr int ColumnWidth = 3240;
constexpr int SecondColumn = Margin + ColumnWidth + 120;

// Options stacked inside a frame, in frame coordinates.
template <size_t N>
void StackOptions(std::array<OptionButton, N>& options, int width) {
  for (size_t i = 0; i < N; ++i)
    Place(options[i], 120, 240 + int(i) * OptionPitch, width - 240, RowHeight);
}

// Options side by side inside a frame, in frame coordinates.
template <size_t N>
void RowOfOptions(std::array<OptionButton, N>& options, int pitch) {
  for (size_t i = 0; i < N; ++i)
    Place(options[i], 120 + int(i) * pitch, 270, pitch - 60, RowHeight);
}

template <size_t N>
void SetCaptions(std::array<OptionButton, N>& options, const char* const (&captions)[N]) {
  for (size_t i = 0; i < N; ++i) options[i].Caption = captions[i];
}

}  // namespace

FrmShowSmp::FrmShowSmp() {
  Width = FormWidth;
  Height = 0;

  fraSamples.Caption = "No Of &Samples";
  Place(fraSamples, Margin, 0, 1800, 1500);
  SetCaptions(optSamples, {"One Sample", "Two Samples"});
  StackOptions(optSamples, fraSamples.Width);

  fraTails.Caption = "No Of &Tails";
  Place(fraTails, 2040, 0, 1920, 1155);
  SetCaptions(optTails, {"One-sided", "Two-sided", "Two One-sided"});
  StackOptions(optTails, fraTails.Width);
  chkLeftTail.Caption = "&Reject in Left Tail";
  Place(chkLeftTail, 2040, 1245, 1920, RowHeight);

  // The parameter list sits beside the samples and tails frames.
  lblParameter.Caption = "P&arameter:";
  Place(lblParameter, 4080, 0, 2640, RowHeight);
  Place(lstParList, 4080, 300, 2640, 1200);
  fraProcedure.Caption = "&Procedure";
  Place(fraProcedure, Margin, 1600, FormWidth - 2 * Margin, 615);
  SetCaptions(optProcedure, {"Test", "Point Estimate", "Conf. Interval"});
  RowOfOptions(optProcedure, 2100);

  fraInterim.Caption = "&Number Of Interim Analyses";
  Place(fraInterim, Margin, 0, FormWidth - 2 * Margin, 615);
  for (size_t i = 0; i < optInterim.size(); ++i) optInterim[i].Caption = std::to_string(i);
  RowOfOptions(optInterim, 1000);

  lnLine.X1 = Margin;
  lnLine.X2 = FormWidth - Margin;
  lblInterchangeable.Caption = "&Interchangeable Parameters:";
  Place(lblInterchangeable, Margin, 0, ColumnWidth, RowHeight);
  for (size_t k = 0; k < fraIntPar.size(); ++k) {
    Place(fraIntPar[k], k % 2 == 0 ? Margin : SecondColumn, 0, ColumnWidth, 1155);
    StackOptions(optIntPar[k], ColumnWidth);
  }

  for (CheckBox& box : chkCheck) Place(box, Margin, 0, 4200, RowHeight);

  cmdOK.Caption = "OK";
  // No taller than a check-box row and its gap, so that it keeps clear of the part above it.
  Place(cmdOK, FormWidth - Margin - 1095, 0, 1095, 345);
  txtHide.Visible = false;
}
