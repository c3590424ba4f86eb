/*
 * Gives the Output window its starting size and client area, its scroll-bar thicknesses, and the
 * captions and common size of its four buttons. No button's place is set here.
 */
#include "forms/FrmOutput.h"

namespace {

constexpr int BarThickness = 255;  // 17 pixels
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;
// Client area of the 8850 x 4800 twips window until the shell reports its own.
constexpr int ClientWidth = 8730;
constexpr int ClientHeight = 4380;

}  // namespace

FrmOutput::FrmOutput() {
  Caption = "Output";
  Width = 8850;
  Height = 4800;
  // The client area is 120 twips narrower and 420 shorter than the 8850 x 4800 window.
  ScaleWidth = ClientWidth;
  ScaleHeight = ClientHeight;
  HScroll1.Height = BarThickness;
  VScroll1.Width = BarThickness;
  cmdEditOutput.Caption = "&Edit Output";
  cmdCancel.Caption = "&Cancel";
  cmdCopyOutput.Caption = "C&opy";
  cmdPrintOutput.Caption = "&Print";
  for (CommandButton* b : {&cmdEditOutput, &cmdCancel, &cmdCopyOutput, &cmdPrintOutput}) {
    b->Width = ButtonWidth;
    b->Height = ButtonHeight;
  }
}

FrmOutput frmOutput;
