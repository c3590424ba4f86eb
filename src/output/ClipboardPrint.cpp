/*
 * Carries out Edit Copy and File Print for the current session, chosen by the session's kind. A
 * Calculation or Monte Carlo Simulation is laid out in the output window, shown modally with one
 * button; that button's handler, cmdCopyOutput_Click or cmdPrintOutput_Click, then copies or
 * prints it. A Table or Graph goes straight to the clipboard or to the printer. Printing goes
 * through PrintOnPrinter, which asks SetupPrinter for the page, draws, then ends the document.
 * Both commands do nothing while G.Busy is set.
 */
#include "output/ClipboardPrint.h"

#include "drivers/DIMCALC.h"
#include "drivers/MonteCarloForms.h"
#include "forms/FrmCalc.h"
#include "forms/FrmGraph.h"
#include "forms/FrmMonte.h"
#include "forms/FrmTable.h"
#include "graphs/XYZPLOT.h"
#include "output/DIMPRINTCOPY.h"
#include "output/MonteCarloOutput.h"
#include "output/OutputWindow.h"
#include "output/TableWindows.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"

namespace {

constexpr int HelpContextOutput = 1011;
constexpr double PrintedShare = 0.9;  // of the page's width and height; the rest is margin

enum class OutputButton { Copy, Print };

Integer CurrentKind() {
  // Session 0 is never current; -1 matches no kind, so both commands fall to their default case
  // and do nothing.
  if (G.CurSession < 1 || static_cast<std::size_t>(G.CurSession) >= G.Sessions.size()) return -1;
  return G.Sessions[G.CurSession].Kind;
}

// Called only after CurrentKind matched a kind, which needs CurSession within range of Sessions.
bool CurrentChanged() { return IsTrue(G.SessionFlags[G.CurSession].Changed); }

// A design laid out in the session's window: something to show.
bool HasDesign() { return G.LastPar >= 1; }

bool TableDrawn() {
  const FrmTable* w = CurrentTableWindow();
  // A drawn table is marked by its visible edit button; this also keeps CopyTable from getting a
  // null window.
  return w != nullptr && w->cmdEditTable.Visible;
}

bool GraphDrawn() {
  const FrmGraph* w = CurrentGraphWindow();
  // txtHide hidden is what marks a plotted graph; the non-null check lets CopyGraph use the window
  // directly.
  return w != nullptr && !w->txtHide.Visible;
}

void CopiedMessage(const std::string& caption) {
  MsgBox(caption + " has been Copied to the Clipboard", MsgButtons::OK, MsgIcon::Exclamation,
         "Copy");
}

// Lays the Calculation or Monte Carlo Simulation out in the output window and shows it with
// the button that copies or prints it.
void ShowOutputWindow(OutputButton button) {
  frmOutput_Load();
  // The font is set before the titles and layout are built, because the layout is measured in it.
  ApplyOutputFont(PictureOf(frmOutput.picOutput));
  if (CurrentKind() == KindMonteCarlo)
    MonteCarloTitleLines();
  else
    G.TitleLines = {G.HeadText};
  DrawOutputWindow();
  frmOutput.HelpContextID = HelpContextOutput;
  frmOutput.cmdPrintOutput.Visible = button == OutputButton::Print;
  frmOutput.cmdCopyOutput.Visible = button == OutputButton::Copy;
  frmOutput.Visible = true;
  platform().ShowModal(frmOutput);
}

void CopyTable() {
  FrmTable* window = CurrentTableWindow();
  // Clearing first means the clipboard holds only the rich text and its plain form set next.
  platform().ClearClipboard();
  // The text is measured on the table window's own picture, so its blank padding matches that
  // picture's font.
  const std::string text = TableOutputText(PictureOf(window->PicTable));
  platform().SetClipboardRichText(MakeRtf(text), text);
  CopiedMessage(window->Caption);
}

void CopyGraph() {
  FrmGraph* window = CurrentGraphWindow();
  platform().ClearClipboard();
  platform().SetClipboardPicture(window->picPlot);
  CopiedMessage(window->Caption);
}

// Prints with the drawer on the printer unless the dialog is cancelled, then ends the document.
template <typename Draw>
void PrintOnPrinter(Draw draw) {
  Surface* printer = SetupPrinter();
  // SetupPrinter sets AbortFlag on a cancel; clearing it here means a cancelled print leaves no
  // abort behind, and nothing is drawn.
  if (printer == nullptr) {
    G.AbortFlag = FalseFlag;
    return;
  }
  draw(*printer);
  // Reached whatever the drawer returned, so a graph refused for a narrow range still ends its
  // document.
  platform().EndPrinterDocument();
}

}  // namespace

Surface* SetupPrinter() {
  Surface* printer = platform().StartPrinterDocument();
  if (printer == nullptr) {
    G.AbortFlag = TrueFlag;
    return nullptr;
  }
  // With a width of 12000 twips, left is -600, so x = 0 falls 600 twips in from the edge, 5% of
  // the width, and the scale still spans 12000 units.
  printer->SetScaleUnit(ScaleUnit::Twips);
  const double w = printer->ScaleWidth(), h = printer->ScaleHeight();
  const double left = -(w - PrintedShare * w) / 2, top = -(h - PrintedShare * h) / 2;
  printer->SetUserScale(left, top, left + w, top + h);
  // The printer gets the output font so widths measured on it match the lines drawn on it.
  ApplyOutputFont(*printer);
  return printer;
}

void EditCopy() {
  if (IsTrue(G.Busy)) return;
  switch (CurrentKind()) {
    case KindCalculation:
      if (CurrentChanged() && HasDesign()) ShowOutputWindow(OutputButton::Copy);
      break;
    case KindTable:
      // Unlike File Print, copying a Table also needs ResultValid.
      if (IsTrue(G.ResultValid) && TableDrawn()) CopyTable();
      break;
    case KindGraph:
      if (GraphDrawn()) CopyGraph();
      break;
    case KindMonteCarlo:
      if (CurrentChanged() && HasDesign()) ShowOutputWindow(OutputButton::Copy);
      break;
    default: break;
  }
}

void PrintCurrentSession() {
  if (IsTrue(G.Busy)) return;
  switch (CurrentKind()) {
    case KindCalculation:
    case KindMonteCarlo:
      // Unlike Edit Copy, printing needs no Changed flag.
      if (HasDesign()) ShowOutputWindow(OutputButton::Print);
      break;
    case KindTable:
      if (TableDrawn()) PrintOnPrinter([](Surface& printer) { PrintTableOutput(printer); });
      break;
    case KindGraph:
      if (GraphDrawn()) PrintOnPrinter([](Surface& printer) { DrawGraph(printer); });
      break;
    default: break;
  }
}

void cmdCopyOutput_Click() {
  Surface& picture = PictureOf(frmOutput.picOutput);
  ApplyOutputFont(picture);
  platform().ClearClipboard();
  const bool monteCarlo = CurrentKind() == KindMonteCarlo;
  // The text is the same in any unit; measured in millimetres as the copy always was.
  picture.SetScaleUnit(ScaleUnit::Millimetres);
  const std::string text = monteCarlo ? MonteCarloOutputText(picture) : CalcOutputText(picture);
  platform().SetClipboardRichText(MakeRtf(text), text);
  picture.SetScaleUnit(ScaleUnit::Twips);
  const FrmMonte* monte = CurrentMonteWindow();
  const FrmCalc* calc = CurrentCalcWindow();
  // Only the message for the session's kind is shown, and none when its window is missing.
  if (monteCarlo && monte != nullptr) CopiedMessage(monte->Caption);
  if (!monteCarlo && calc != nullptr) CopiedMessage(calc->Caption);
  frmOutput_Unload();
}

void cmdPrintOutput_Click() {
  // The output window closes before the print dialog opens; the printer layout is rebuilt from the
  // session, not from that window.
  frmOutput_Unload();
  const bool monteCarlo = CurrentKind() == KindMonteCarlo;
  PrintOnPrinter([monteCarlo](Surface& printer) {
    if (monteCarlo)
      PrintMonteCarloOutput(printer);
    else
      PrintCalcOutput(printer);
  });
}
