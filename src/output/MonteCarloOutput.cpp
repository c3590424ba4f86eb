#include "output/MonteCarloOutput.h"

#include <algorithm>
#include <vector>

#include "drivers/MonteCarloForms.h"
#include "output/DIMGNRL.h"
#include "output/DIMPRINTCOPY.h"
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
std::string Header(const Label& label) { return WithoutLeadingBlanks(StripAccelerator(label.Caption)); }

// "Lower", "Estim." and "Upper" over the three numbers of an estimate caption.
std::string SubHeader(const Surface& s, const std::string& estimate) {
  const std::size_t blank = estimate.find(' ');
  const std::string first = estimate.substr(0, blank);
  if (s.TextWidth(first) < s.TextWidth("Lower")) return "Lower    Estim.    Upper ";
  const std::size_t second = estimate.find_first_not_of(' ', blank);
  std::vector<std::string> a{estimate.substr(0, second), "Lower", "Estim.", "Upper"};
  PadColumn(s, a, " ");
  return a[1] + a[2] + a[3];
}

struct Columns {
  std::string h0, h1, h2, h3, sub;
  std::string Reference() const { return h0 + Tab + h1 + Tab + h2 + Tab + h3; }
};

std::string SetUpBlock(const Surface& s, const std::string& resRef) {
  const FrmShowIntPar& f = frmShowIntPar;
  const int k = G.NoOfInterim;
  const bool times = Header(f.lblSize1) == "Study Time";
  std::vector<std::string> c{"", Header(f.lblSize1) + "  ", times ? "" : Header(f.lblSize2) + "  ",
                             Header(f.lblRejectH0) + "  ", Header(f.lblAcceptH0)};
  PadColumn(s, c, " ");
  const std::string& cell = c[1];
  const std::string hr = c[1] + Tab + c[2] + Tab + c[3] + Tab + c[4];
  const std::string first = f.lblAnalysis[1].Caption + "0 ";
  const std::string centred = PadToWidth(s, resRef, first + Tab + hr, " ", PadMode::BothSides);
  const std::string indent = centred.substr(0, centred.find_first_not_of(' '));

  std::string text = indent + PadToWidth(s, first, "", " ", PadMode::AppendEnd) + Tab + hr + G.CrLf;
  for (int i = 0; i <= k; ++i) {
    text += indent + PadToWidth(s, first, f.lblAnalysis[i].Caption, " ", PadMode::AppendEnd);
    const std::string size2 = times ? "" : f.txtSize2[i].Text;
    for (const std::string* box : {&f.txtSize1[i].Text, &size2, &f.txtRejectH0[i].Text, &f.txtAcceptH0[i].Text})
      text += Tab + PadToWidth(s, cell, *box, " ", PadMode::AppendEnd);
    text += G.CrLf;
  }
  return text + G.CrLf + G.CrLf;
}

std::string ResultsBlock(const Surface& s, const FrmMonte& w, const Columns& col) {
  const int k = G.NoOfInterim;
  std::string text = PadToWidth(s, col.Reference(),
                                "Results of " + w.lblSimValue.Caption + " Monte Carlo Simulations.", " ", PadMode::BothSides) +
                     G.CrLf;
  text += PadToWidth(s, col.h0, "", " ", PadMode::AppendEnd) + Tab + PadToWidth(s, col.h1, w.lblSignLevel.Caption, " ", PadMode::AppendEnd) + Tab +
          PadToWidth(s, col.h2, w.lblPower.Caption, " ", PadMode::AppendEnd) + Tab +
          PadToWidth(s, col.h3, w.lblPrAccept.Caption, " ", PadMode::AppendEnd) + G.CrLf;
  text += PadToWidth(s, col.h0, "Analysis No", " ", PadMode::AppendEnd);
  for (const std::string* h : {&col.h1, &col.h2, &col.h3}) text += Tab + PadToWidth(s, *h, col.sub, " ", PadMode::AppendEnd);
  text += G.CrLf;
  const int lastRow = k >= 1 ? k + 1 : 0;
  for (int r = 0; r <= lastRow && r < MonteResultRows; ++r) {
    const std::string name = r < k ? std::to_string(r + 1) : w.lblInterimAnalysis[r].Caption;
    text += PadToWidth(s, col.h0, name, " ", PadMode::AppendEnd) + Tab +
            PadToWidth(s, col.h1, w.lblSignEstimate[r].Caption, " ", PadMode::AppendEnd) + Tab +
            PadToWidth(s, col.h2, w.lblPowerEstimate[r].Caption, " ", PadMode::AppendEnd) + Tab +
            PadToWidth(s, col.h3, w.lblPrAcceptEstimate[r].Caption, " ", PadMode::AppendEnd) + G.CrLf;
  }
  return text;
}

}  // namespace

void MonteCarloTitleLines() {
  const FrmMonte* window = CurrentMonteWindow();
  const int c = G.OutputLineCount;
  const int groups = c >= 0 ? c / ValuesPerTitleLine : 0;
  G.TitleLines.assign(static_cast<std::size_t>(groups) + 2, "");
  G.TitleLines[0] = window != nullptr ? window->lblHead1.Caption : "";
  for (int g = 0; g <= groups; ++g) {
    std::string line;
    for (int i = ValuesPerTitleLine * g; i <= std::min(ValuesPerTitleLine * g + 2, c); ++i)
      line += StripAccelerator(frmShowIntPar.lblParName[i].Caption) + "=" +
              WithoutLeadingBlanks(frmShowIntPar.txtParValue[i].Text) + "    ";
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
  col.h1 = col.h2 = col.sub + "      ";
  col.h3 = col.sub;
  const std::string resRef = col.Reference();
  return G.CrLf + TitleText(surface, resRef) + G.CrLf + SetUpBlock(surface, resRef) + ResultsBlock(surface, w, col);
}
