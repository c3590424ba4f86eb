/*
 * Loads, lays out and redraws the output window frmOutput. Each call to Scrolled builds a
 * ScrolledPicture of references to frmOutput's fields, so the shared layout and scroll helpers
 * change the window itself. MoveOutputControls is the layout used by both load and resize.
 * DrawOutputWindow picks the Monte Carlo or the Calculation output from the current session's
 * kind, and Edit Output redraws through it after the format dialog is accepted.
 */
#include "output/OutputWindow.h"

#include "output/DIMPRINTCOPY.h"
#include "output/MonteCarloOutput.h"
#include "output/ScrolledPicture.h"
#include "output/TableWindows.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"

namespace {

// Control positions are kept in twips, at 15 twips to a pixel, so the 5-pixel margin is 75 twips.
constexpr int TwipsPerPixel = 15;
constexpr int OutputButtonSlots = 3;
constexpr int PictureMargin = 5;  // pixels
constexpr int HelpContextEditOutput = 1012;

ScrolledPicture Scrolled() {
  FrmOutput& f = frmOutput;
  return {f.ScaleWidth, f.ScaleHeight, f.picOutput, f.HScroll1, f.VScroll1};
}

// Index 0 and any index past the session list are never Monte Carlo, so Calculation output is
// drawn for them.
bool MonteCarloSession() {
  return G.CurSession >= 1 && static_cast<std::size_t>(G.CurSession) < G.Sessions.size() &&
         G.Sessions[G.CurSession].Kind == KindMonteCarlo;
}

}  // namespace

void frmOutput_Load() {
  // Resets every field to its default before the window is centred and laid out.
  frmOutput = FrmOutput{};
  FrmOutput& f = frmOutput;
  f.Loaded = true;
  f.Left = (platform().ScreenWidth() - f.Width) / 2;
  f.Top = (platform().ScreenHeight() - f.Height) / 2;
  f.HelpContextID = 0;
  PictureOf(f.picOutput).SetScaleUnit(ScaleUnit::Pixels);
  f.picOutput.Left = PictureMargin * TwipsPerPixel;
  f.picOutput.Top = PictureMargin * TwipsPerPixel;
  // The picture starts as wide as the client area less the vertical bar and a margin on each side,
  // and as tall as the client area less the horizontal bar.
  f.picOutput.Width = f.ScaleWidth - f.VScroll1.Width - 2 * PictureMargin * TwipsPerPixel;
  f.picOutput.Height = f.ScaleHeight - f.HScroll1.Height;
  MoveOutputControls();
  f.cmdEditOutput.Visible = true;
}

void frmOutput_Unload() { UnloadForm(frmOutput); }

void SetOutputScrollBars(double pictureWidth, double pictureHeight) {
  SetScrollRanges(Scrolled(), pictureWidth, pictureHeight);
}

void MoveOutputControls() {
  FrmOutput& f = frmOutput;
  // Three slots: the horizontal bar leaves room for three buttons as wide as Edit Output, which is
  // placed third from the right edge and Cancel second.
  const int right = PlaceScrollBars(Scrolled(), f.cmdEditOutput, OutputButtonSlots);
  PlaceBottomButton(Scrolled(), f.cmdEditOutput, right, 3);
  PlaceBottomButton(Scrolled(), f.cmdCancel, right, 2);
  PlaceBottomButton(Scrolled(), f.cmdCopyOutput, right, 1);
  PlaceBottomButton(Scrolled(), f.cmdPrintOutput, right, 1);
}

void frmOutput_Resize(int innerWidth, int innerHeight) {
  // Resize events before the window is loaded are ignored.
  if (!frmOutput.Loaded) return;
  ResizeScrolledPicture(Scrolled(), innerWidth, innerHeight, [] { MoveOutputControls(); });
}

void frmOutput_HScroll1_Change(int value) { ScrollHorizontally(Scrolled(), value); }
void frmOutput_VScroll1_Change(int value) { ScrollVertically(Scrolled(), value); }

void DrawOutputWindow() {
  Surface& picture = PictureOf(frmOutput.picOutput);
  if (MonteCarloSession())
    PrintMonteCarloOutput(picture);
  else
    PrintCalcOutput(picture);
}

void cmdEditOutput_Click() {
  if (!RunFormatDialog("Edit Output", HelpContextEditOutput, false)) return;
  Surface& picture = PictureOf(frmOutput.picOutput);
  ApplyOutputFont(picture);
  // The picture takes the newly stored font and is cleared, so the earlier output does not stay
  // beneath the redraw.
  picture.Clear();
  DrawOutputWindow();
}

void frmOutput_cmdCancel_Click() { frmOutput_Unload(); }
