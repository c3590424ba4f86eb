/*
 * Renders the results of a Monte Carlo simulation in two forms: a tab-separated clipboard text and
 * a drawing on a surface. Both read the captions and texts of the current FrmMonte window and the
 * interim plan in frmShowIntPar. The text form aligns its columns by measured widths through
 * PadToWidth: a title, then the set-up block, then the results block with Lower/Estim./Upper
 * sub-headers. The drawing sizes the surface from the column widths and the line count, then
 * either centres on the printer page or sets the scroll bars, and draws the title, rule, set-up
 * block and results block with PrintAt. MonteCarloTitleLines fills G.TitleLines from the plan's
 * parameters, three to a line.
 */
#include "output/MonteCarloOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drivers/MonteCarloForms.h"
#include "output/DIMGNRL.h"
#include "output/DIMPRINTCOPY.h"
#include "output/OutputWindow.h"
#include "platform/Surface.h"
#include "state/DIMGLOB.h"

namespace {

const std::string Tab = "\t";
constexpr int ValuesPerTitleLine = 3;

std::string WithoutLeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

std::string WithoutTrailingBlanks(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

// A header caption as printed: no accelerator, no leading blanks.
std::string Header(const Label& label) {
  return WithoutLeadingBlanks(StripAccelerator(label.Caption));
}

// "Lower", "Estim." and "Upper" over the three numbers of an estimate caption.
std::string SubHeader(const Surface& s, const std::string& estimate) {
  // When the caption's first number is narrower than "Lower", a fixed sub-header is used.
  // Otherwise the three words are padded to the width of that number together with its following
  // blanks, so each word sits over one number.
  const std::size_t blank = estimate.find(' ');
  const std::string first = estimate.substr(0, blank);
  if (s.TextWidth(first) < s.TextWidth("Lower")) return "Lower    Estim.    Upper ";
  const std::size_t second = estimate.find_first_not_of(' ', blank);
  std::vector<std::string> a{estimate.substr(0, second), "Lower", "Estim.", "Upper"};
  PadColumn(s, a, " ");
  return a[1] + a[2] + a[3];
}

// With interim analyses, one row per analysis and the over-all row; without, the one analysis.
int LastResultRow() {
  // With k = 2, the last row is 3: rows 0 and 1 are named "1" and "2", and rows 2 and 3 take the
  // captions of labels 2 and 3. With no interim analyses only row 0 is shown. The result is capped
  // at the window's last result row.
  const int k = G.NoOfInterim;
  return std::min(k >= 1 ? k + 1 : 0, MonteResultRows - 1);
}

std::string RowName(const FrmMonte& w, int r) {
  return r < G.NoOfInterim ? std::to_string(r + 1) : w.lblInterimAnalysis[r].Caption;
}

struct Columns {
  std::string h0, h1, h2, h3, sub;
  // The four headers joined by tabs: the width the results caption and the title are centred
  // against.
  std::string Reference() const { return h0 + Tab + h1 + Tab + h2 + Tab + h3; }
};

// A time design has no second size: its column stays blank, unless the form shows a second
// study time.
bool SecondColumnBlank() {
  return Header(frmShowIntPar.lblSize1) == "Study Time" && !frmShowIntPar.lblSize2.Visible;
}

// The captions of the set-up columns, padded to one width; c[0] is empty.
std::vector<std::string> SetUpCaptions(const Surface& s) {
  const FrmShowIntPar& f = frmShowIntPar;
  // Each caption except the last gets two blanks before PadColumn evens them out, so c[1] is the
  // width every set-up cell is padded to.
  std::vector<std::string> c{"", Header(f.lblSize1) + "  ",
                             SecondColumnBlank() ? "" : Header(f.lblSize2) + "  ",
                             Header(f.lblRejectH0) + "  ", Header(f.lblAcceptH0)};
  PadColumn(s, c, " ");
  return c;
}

std::string SetUpBlock(const Surface& s, const std::string& resRef) {
  const FrmShowIntPar& f = frmShowIntPar;
  const int k = G.NoOfInterim;
  const bool blank = SecondColumnBlank();
  const std::vector<std::string> c = SetUpCaptions(s);
  const std::string& cell = c[1];
  const std::string hr = c[1] + Tab + c[2] + Tab + c[3] + Tab + c[4];
  // The name column is measured against analysis 1's caption with "0 " appended.
  const std::string first = f.lblAnalysis[1].Caption + "0 ";
  // The whole header row is centred against the results width; only its leading blanks are kept,
  // as an indent that centres every row of this block.
  const std::string centred = PadToWidth(s, resRef, first + Tab + hr, " ", PadMode::BothSides);
  const std::string indent = centred.substr(0, centred.find_first_not_of(' '));

  // A header row with a blank name cell.
  std::string text = indent + PadToWidth(s, first, "", " ", PadMode::AppendEnd) + Tab + hr + G.CrLf;
  for (int i = 0; i <= k; ++i) {
    text += indent + PadToWidth(s, first, f.lblAnalysis[i].Caption, " ", PadMode::AppendEnd);
    // A blank second column still gets a padded empty cell, so the later columns keep their place.
    const std::string size2 = blank ? "" : f.txtSize2[i].Text;
    for (const std::string* box :
         {&f.txtSize1[i].Text, &size2, &f.txtRejectH0[i].Text, &f.txtAcceptH0[i].Text})
      text += Tab + PadToWidth(s, cell, *box, " ", PadMode::AppendEnd);
    text += G.CrLf;
  }
  // Two empty lines separate this block from the results.
  return text + G.CrLf + G.CrLf;
}

std::string ResultsBlock(const Surface& s, const FrmMonte& w, const Columns& col) {
  std::string text = PadToWidth(s, col.Reference(),
                                "Results of " + w.lblSimValue.Caption + " Monte Carlo Simulations.",
                                " ", PadMode::BothSides) +
                     G.CrLf;
  // Group captions, then sub-headers, then one row per analysis. Each cell is padded to its
  // column's header width.
  text += PadToWidth(s, col.h0, "", " ", PadMode::AppendEnd) + Tab +
          PadToWidth(s, col.h1, w.lblSignLevel.Caption, " ", PadMode::AppendEnd) + Tab +
          PadToWidth(s, col.h2, w.lblPower.Caption, " ", PadMode::AppendEnd) + Tab +
          PadToWidth(s, col.h3, w.lblPrAccept.Caption, " ", PadMode::AppendEnd) + G.CrLf;
  text += PadToWidth(s, col.h0, "Analysis No", " ", PadMode::AppendEnd);
  for (const std::string* h : {&col.h1, &col.h2, &col.h3})
    text += Tab + PadToWidth(s, *h, col.sub, " ", PadMode::AppendEnd);
  text += G.CrLf;
  for (int r = 0; r <= LastResultRow(); ++r) {
    const std::string name = RowName(w, r);
    text += PadToWidth(s, col.h0, name, " ", PadMode::AppendEnd) + Tab +
            PadToWidth(s, col.h1, w.lblSignEstimate[r].Caption, " ", PadMode::AppendEnd) + Tab +
            PadToWidth(s, col.h2, w.lblPowerEstimate[r].Caption, " ", PadMode::AppendEnd) + Tab +
            PadToWidth(s, col.h3, w.lblPrAcceptEstimate[r].Caption, " ", PadMode::AppendEnd) +
            G.CrLf;
  }
  return text;
}

// Measured widths are rounded to whole units so that column positions stay integral.
long WidthOf(const Surface& s, const std::string& text) { return std::lround(s.TextWidth(text)); }

// The plan of the interim form, centred in W under a rule-framed caption row.
void DrawSetUpBlock(Surface& s, long W) {
  const FrmShowIntPar& f = frmShowIntPar;
  const std::vector<std::string> c = SetUpCaptions(s);
  const long cw = WidthOf(s, c[1]);
  const std::string hr = WithoutTrailingBlanks(c[1] + c[2] + c[3] + c[4]);
  const long hw = WidthOf(s, hr);
  const long fw = WidthOf(s, f.lblAnalysis[1].Caption + std::string(7, ' '));
  // d centres the name column together with the header: with W = 600, hw = 300 and fw = 100, d =
  // 100 and the header starts at 200.
  const long d = (W - (hw + fw)) / 2;
  PrintAt(s, d + fw, hr);
  LineBreak(s);
  HorizontalRule(s, d + fw, d + fw + hw);
  LineBreak(s);
  // Rows also stop at the form's analysis row count.
  for (int i = 0; i <= G.NoOfInterim && i < IntParAnalysisRows; ++i) {
    PrintAt(s, d, f.lblAnalysis[i].Caption);
    PrintAt(s, d + fw, f.txtSize1[i].Text);
    if (!SecondColumnBlank()) PrintAt(s, d + fw + cw, f.txtSize2[i].Text);
    PrintAt(s, d + fw + 2 * cw, f.txtRejectH0[i].Text);
    PrintAt(s, d + fw + 3 * cw, f.txtAcceptH0[i].Text);
    LineBreak(s);
  }
  HorizontalRule(s, d + fw, d + fw + hw);
  s.Print(G.CrLf + G.CrLf, true);
}

// The estimates: caption, group headers, sub-headers underlined per column, one row per analysis.
void DrawResultsBlock(Surface& s, const FrmMonte& w, const std::string& sub, const long (&col)[4]) {
  const long W = col[0] + col[1] + col[2] + col[3];
  const std::string caption = "Results of " + w.lblSimValue.Caption + " Monte Carlo Simulations.";
  // Integer halves centre the caption across the four columns.
  s.CurrentX = static_cast<double>(W / 2 - WidthOf(s, caption) / 2);
  s.Print(caption, true);
  HorizontalRule(s, 0, W);
  LineBreak(s);
  const long start[3] = {col[0], col[0] + col[1], col[0] + col[1] + col[2]};
  const std::string* groups[3] = {&w.lblSignLevel.Caption, &w.lblPower.Caption,
                                  &w.lblPrAccept.Caption};
  for (int n = 0; n < 3; ++n) PrintAt(s, start[n], *groups[n]);
  LineBreak(s);
  HorizontalRule(s, col[0], W);
  LineBreak(s);
  PrintAt(s, 0, "Analysis No");
  for (long x : start) PrintAt(s, x, sub);
  LineBreak(s);
  s.CurrentX = 0;
  // CurrentY is reset to y0 before each rule so the name underline and the three column underlines
  // share one height.
  const double y0 = std::lround(s.CurrentY);
  // The name column's underline is as wide as the last analysis caption.
  HorizontalRule(s, 0, WidthOf(s, w.lblInterimAnalysis[G.NoOfInterim].Caption));
  for (long x : start) {
    s.CurrentY = y0;
    // Each underline is col[3] wide, the width of the sub-header plus one blank.
    HorizontalRule(s, x, x + col[3]);
  }
  LineBreak(s);
  for (int r = 0; r <= LastResultRow(); ++r) {
    PrintAt(s, 0, RowName(w, r));
    PrintAt(s, start[0], w.lblSignEstimate[r].Caption);
    PrintAt(s, start[1], w.lblPowerEstimate[r].Caption);
    PrintAt(s, start[2], w.lblPrAcceptEstimate[r].Caption);
    LineBreak(s);
  }
  HorizontalRule(s, 0, W);
  LineBreak(s);
}

}  // namespace

void PrintMonteCarloOutput(Surface& surface) {
  const FrmMonte* window = CurrentMonteWindow();
  // Without a window, or with a NoOfInterim outside the result rows, nothing is drawn.
  if (window == nullptr || G.NoOfInterim < 0 || G.NoOfInterim >= MonteResultRows) return;
  Surface& s = surface;
  const std::string sub = SubHeader(s, window->lblSignEstimate[0].Caption);
  // Name column: last analysis caption plus two blanks. The two inner columns are the sub-header
  // plus eight blanks; the last is the sub-header plus one blank.
  const long col[4] = {WidthOf(s, window->lblInterimAnalysis[G.NoOfInterim].Caption + "  "),
                       WidthOf(s, sub + std::string(8, ' ')), WidthOf(s, sub + std::string(8, ' ')),
                       WidthOf(s, sub + " ")};
  const long W = col[0] + col[1] + col[2] + col[3];
  // With 3 title lines, NoOfInterim 2 and a line height of 15, the height is 15 * (2 + 4 + 20) =
  // 390.
  const double height = static_cast<double>(OutputLineHeight(s)) *
                        (static_cast<double>(G.TitleLines.size()) - 1 + 2 * G.NoOfInterim + 20);
  s.Resize(W, height);
  if (s.IsPrinter())
    CentreOnPrinterPage(s, W);
  else
    SetOutputScrollBars(W, height);
  // The width is clamped to the largest Integer before it is passed on.
  PrintTitleLines(s, static_cast<Integer>(std::min(W, 32767L)));
  HorizontalRule(s, 0, W);
  LineBreak(s);
  DrawSetUpBlock(s, W);
  DrawResultsBlock(s, *window, sub, col);
}

void MonteCarloTitleLines() {
  const FrmMonte* window = CurrentMonteWindow();
  // The form has IntParCommonRows value rows; a count beyond them names none.
  const int c = std::min<int>(G.OutputLineCount, IntParCommonRows - 1);
  // With c = 7 there are two groups of three, so TitleLines gets four lines: the head line, then
  // values 0-2, 3-5 and 6-7. A negative c leaves a single empty value line.
  const int groups = c >= 0 ? c / ValuesPerTitleLine : 0;
  G.TitleLines.assign(static_cast<std::size_t>(groups) + 2, "");
  G.TitleLines[0] = window != nullptr ? window->lblHead1.Caption : "";
  for (int g = 0; g <= groups; ++g) {
    std::string line;
    for (int i = ValuesPerTitleLine * g; i <= std::min(ValuesPerTitleLine * g + 2, c); ++i)
      line += StripAccelerator(frmShowIntPar.lblParName[i].Caption) + "=" +
              WithoutLeadingBlanks(frmShowIntPar.txtParValue[i].Text) + "    ";
    // Trimming removes the four-blank separator after the last value.
    G.TitleLines[g + 1] = WithoutTrailingBlanks(line);
  }
}

std::string MonteCarloOutputText(const Surface& surface) {
  const FrmMonte* window = CurrentMonteWindow();
  if (window == nullptr) return "";
  const FrmMonte& w = *window;
  const int k = G.NoOfInterim;
  Columns col;
  col.sub = SubHeader(surface, w.lblSignEstimate[0].Caption);
  col.h0 = w.lblInterimAnalysis[k].Caption + "  ";
  // The two inner headers get six trailing blanks, which separate them from the next column; the
  // last needs none.
  col.h1 = col.h2 = col.sub + "      ";
  col.h3 = col.sub;
  const std::string resRef = col.Reference();
  // The text begins with a line break, and its title is centred against the results width like the
  // set-up indent.
  return G.CrLf + TitleText(surface, resRef) + G.CrLf + SetUpBlock(surface, resRef) +
         ResultsBlock(surface, w, col);
}
