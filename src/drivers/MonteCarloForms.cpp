/*
 * Lays out and handles the two Monte Carlo forms. LayoutIntParForm loads the interim form afresh
 * and uses DistributePositions to split the design's positions into common rows and the two size
 * columns. It proposes per-analysis sizes with Scaled, and LayoutSecondColumn then decides whether
 * and how sample 2 is shown. IntParOK_Click reads the plan through the engine, restores ParDefault
 * and ParValues when it is refused, and otherwise lays out the result window, runs the simulation
 * and stores the session. Every result-window routine goes through CurrentMonteWindow and does
 * nothing when there is no such window.
 */
#include "drivers/MonteCarloForms.h"

#include <cmath>
#include <string>

#include "drivers/MonteCarloEngine.h"
#include "drivers/POWERINT.h"
#include "forms/SessionWindows.h"
#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"
#include "state/MainWindowEvents.h"
#include "state/Sessions.h"

namespace {

// Vertical distance between form rows, in twips. It is used only in the height sums of both forms.
constexpr int RowPitch = 360;
const std::string StudyTimeCaption = "Study &Time";

std::string WithoutLeadingBlanks(const std::string& text) {
  // A text of blanks only, or an empty text, gives the empty string.
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// A proposed size for analysis a of n: the final size in equal steps.
std::string Scaled(const std::string& finalText, int a, int n) {
  // The final size is multiplied before dividing. A final text of 100 with n = 4 gives 25, 50, 75
  // and 100 for a = 0 to 3.
  const Single v = static_cast<Single>(ReadValueText(finalText) * (a + 1) / n);
  return WithoutLeadingBlanks(Str(v));
}

struct PlanTexts {
  // -1 means no common row is in use.
  int lastRow = -1;  // last common value row in use
  std::string size1, size2;
};

// The design's positions into the common rows and the two size columns.
PlanTexts DistributePositions(FrmShowIntPar& f) {
  PlanTexts plan;
  for (Integer p = FirstPlanPar(); p <= G.LastPar; ++p) {
    const Integer index = G.ParIndex[p];
    switch (PlanColumn(index)) {
      case 1:
        plan.size1 = G.ParDefault[index];
        // The leading blanks are stripped again by LayoutSecondColumn, which compares this caption
        // with StudyTimeCaption to tell a time-based plan from a size plan.
        f.lblSize1.Caption = "   " + StudyTimeCaption;
        break;
      case 3:
        plan.size1 = G.ParDefault[index];
        f.lblSize1.Caption = "S&ample Size 1";
        break;
      case 2:
      case 4: plan.size2 = G.ParDefault[index]; break;
      default:
        // Once every common row is filled, further common values get no row.
        if (plan.lastRow + 1 >= IntParCommonRows) break;
        ++plan.lastRow;
        // Records which catalogue index this row shows.
        G.ShownParIndex[plan.lastRow] = index;
        f.lblParName[plan.lastRow].Caption = G.ParLabel[index];
        f.txtParValue[plan.lastRow].Text = G.ParDefault[index];
        f.lblParName[plan.lastRow].Visible = true;
        f.txtParValue[plan.lastRow].Visible = true;
        break;
    }
  }
  return plan;
}

void PlaceAnalysisRow(FrmShowIntPar& f, int a, int top) {
  for (Control* c :
       {static_cast<Control*>(&f.lblAnalysis[a]), static_cast<Control*>(&f.txtSize1[a]),
        static_cast<Control*>(&f.txtSize2[a]), static_cast<Control*>(&f.txtRejectH0[a]),
        static_cast<Control*>(&f.txtAcceptH0[a])})
    c->Top = top;
}

void HideAnalysisRow(FrmShowIntPar& f, int a) {
  f.lblAnalysis[a].Visible = false;
  f.txtSize1[a].Visible = false;
  f.txtSize2[a].Visible = false;
  f.txtRejectH0[a].Visible = false;
  f.txtAcceptH0[a].Visible = false;
}

void LayoutSecondColumn(FrmShowIntPar& f, const PlanTexts& plan) {
  const int n = G.NoOfInterim + 1;
  const bool times = WithoutLeadingBlanks(f.lblSize1.Caption) == StudyTimeCaption;
  // The second column is hidden, but each of its boxes still holds the design's value for sample
  // 2.
  if ((times && !SecondTimeColumn()) || G.NoOfSamples == 1) {
    f.lblSize2.Visible = false;
    for (int a = 0; a < n; ++a) {
      f.txtSize2[a].Text = plan.size2;
      f.txtSize2[a].Visible = false;
    }
    return;
  }
  // With more than two samples the column is left as loaded.
  if (G.NoOfSamples != 2) return;
  static const char* const SizeCaptions[] = {"Sa&mple Size 2", "Si&ze2 - Size1", "Si&ze2 / Size1"};
  static const char* const TimeCaptions[] = {"Study Ti&me 2", "Ti&me2 - Time1", "Ti&me2 / Time1"};
  // EffectForm selects the caption: 0 for a second size or time, 1 for a difference, 2 for a
  // ratio. Any other value keeps the loaded caption.
  if (G.EffectForm >= 0 && G.EffectForm <= 2)
    f.lblSize2.Caption = (times ? TimeCaptions : SizeCaptions)[G.EffectForm];
  f.lblSize2.Visible = true;
  for (int a = 0; a < n; ++a) {
    // A difference or a ratio stays the same at every analysis.
    f.txtSize2[a].Text = G.EffectForm == 0 ? Scaled(plan.size2, a, n) : plan.size2;
    f.txtSize2[a].Visible = true;
  }
}

// The first box of the form that is shown: the first common row, or the first size.
TextBox& FirstBox(FrmShowIntPar& f) {
  return f.txtParValue[0].Visible ? f.txtParValue[0] : f.txtSize1[0];
}

std::string AnalysisName(int number) { return "Interim Analysis" + Str(Long(number)); }

}  // namespace

FrmMonte* CurrentMonteWindow() {
  // Monte windows are numbered from 1, so an index of 0 or one past the list gives nullptr.
  if (G.CurMonteForm < 1 || static_cast<std::size_t>(G.CurMonteForm) >= MonteForms.size())
    return nullptr;
  return &MonteForms[G.CurMonteForm];
}

void LayoutIntParForm() {
  if (G.LastPar <= 0) return;
  frmShowIntPar = FrmShowIntPar{};
  FrmShowIntPar& f = frmShowIntPar;
  f.Loaded = true;
  f.Visible = true;
  frmShowIntPar_Load();

  const PlanTexts plan = DistributePositions(f);
  // Holds -1 when the design has no common row.
  G.OutputLineCount = static_cast<Integer>(plan.lastRow);
  for (int row = plan.lastRow + 1; row < IntParCommonRows; ++row) {
    f.lblParName[row].Visible = false;
    f.txtParValue[row].Visible = false;
  }
  // The separator line sits 150 below the last common row shown, or at 150 when no row is shown.
  const int y = plan.lastRow >= 0
                    ? f.lblParName[plan.lastRow].Top + f.lblParName[plan.lastRow].Height + 150
                    : 150;
  f.lnLine1.Y1 = f.lnLine1.Y2 = y;

  const bool interval = IsTrue(G.SimConfInterval);
  f.lblRejectH0.Caption = interval ? "Confidence &Level" : "&Reject H0 if p<";
  f.lblAcceptH0.Visible = !interval;
  for (Label* header : {&f.lblSize1, &f.lblSize2, &f.lblRejectH0, &f.lblAcceptH0})
    header->Top = y + 150;

  const int last = G.NoOfInterim;
  const int n = last + 1;
  for (int a = 0; a <= last; ++a) {
    // Analysis rows start 400 below the line and are 350 apart.
    PlaceAnalysisRow(f, a, y + 400 + 350 * a);
    f.lblAnalysis[a].Visible = true;
    f.lblAnalysis[a].Caption = AnalysisName(a + 1);
    f.txtSize1[a].Visible = true;
    f.txtSize2[a].Visible = true;
    f.txtRejectH0[a].Visible = true;
    f.txtAcceptH0[a].Visible = !interval;
  }
  // The final analysis always decides.
  f.txtAcceptH0[last].Visible = false;
  f.lblAnalysis[last].Caption = "Final Analysis";
  for (int a = 0; a <= last; ++a) {
    f.txtSize1[a].Text = Scaled(plan.size1, a, n);
    // The value text of position 0 becomes every analysis's reject limit.
    f.txtRejectH0[a].Text = G.ParDefault[G.ParIndex[0]];
    f.txtAcceptH0[a].Text = "1.0";
  }
  LayoutSecondColumn(f, plan);
  for (int a = n; a < IntParAnalysisRows; ++a) HideAnalysisRow(f, a);

  const int y2 = f.txtSize1[last].Top + 400;
  f.lnLine2.Y1 = f.lnLine2.Y2 = y2;
  f.lblMaxNoOfSim.Top = y2 + 100;
  f.txtMaxNoOfSim.Top = y2 + 100;
  f.cmdOK.Top = y2 + 100;
  f.Caption = G.SessionCaption + ". " + G.HeadText;
  // The common rows are counted two to a line. A lastRow of 3 gives 2 lines, and a lastRow of -1
  // gives floor(-0.5) + 1 = 0.
  const int commonLines = static_cast<int>(std::floor(plan.lastRow / 2.0)) + 1;
  // For example, with 2 common lines and 3 analyses the height is 720 + 1550 + 1080 = 3350.
  f.Height = commonLines * RowPitch + 1550 + RowPitch * n;
  f.txtHide.Visible = false;
  DockToolWindows();
  FirstBox(f).SetFocus();
}

void LayoutMonteResults() {
  FrmMonte* window = CurrentMonteWindow();
  if (window == nullptr) return;
  FrmMonte& w = *window;
  const bool interval = IsTrue(G.SimConfInterval);
  w.lblSignLevel.Caption = interval ? "Coverage Probability" : "Actual Significance Level";
  w.lblPower.Caption = interval ? "Prob (Interval Width < w)" : "Power";
  w.lblPrAccept.Visible = !interval;
  w.lblPrAcceptEst.Visible = !interval;

  const int k = G.NoOfInterim;
  // Rows 0 to k - 1 are the interim analyses, row k is the final one and row k + 1 is the over-all
  // row. With no interim analysis, only row 0 is used.
  for (int i = 1; i <= k; ++i) w.lblInterimAnalysis[i - 1].Caption = AnalysisName(i);
  w.lblInterimAnalysis[k].Caption = "Final Analysis";
  if (k > 0) w.lblInterimAnalysis[k + 1].Caption = "Over-All";
  const int last = k > 0 ? k + 1 : 0;
  for (int r = 0; r < MonteResultRows; ++r) {
    const bool used = r <= last;
    w.lblInterimAnalysis[r].Visible = used;
    w.lblSignEstimate[r].Visible = used;
    w.lblPowerEstimate[r].Visible = used;
    // The over-all row has no acceptance estimate.
    w.lblPrAcceptEstimate[r].Visible = r <= k && !interval;
  }
  // The frame grows by one row pitch for each row after the first.
  w.fraSim.Height = RowPitch * last + 1600;
  w.Height = w.fraSim.Top + w.fraSim.Height + 450;
  w.cmdExit.Top = w.lblInterimAnalysis[last].Top + 450 - 40;
  w.lblHead1.Caption = G.HeadText;
  w.txtHide.Visible = false;
}

void ClearSimResults(Integer& n) {
  FrmMonte* window = CurrentMonteWindow();
  if (window == nullptr) return;
  window->lblSimValue.Caption.clear();
  // The loop is also bounded by the window's row count. n is only read.
  for (int r = 0; r <= n && r < MonteResultRows; ++r) {
    window->lblSignEstimate[r].Caption.clear();
    window->lblPowerEstimate[r].Caption.clear();
    if (r < n) window->lblPrAcceptEstimate[r].Caption.clear();
  }
}

void EnableSimResults(Integer flag) {
  FrmMonte* window = CurrentMonteWindow();
  if (window == nullptr) return;
  const bool enabled = IsTrue(flag);
  const int k = G.NoOfAnalyses;
  window->lblSimValue.Enabled = enabled;
  // With two or more analyses, rows 0 to k include the over-all row. With a single analysis only
  // row 0 exists, and k = 0 enables no row.
  const int lastRow = k >= 2 ? k : k - 1;
  for (int r = 0; r <= lastRow && r < MonteResultRows; ++r) {
    window->lblSignEstimate[r].Enabled = enabled;
    window->lblPowerEstimate[r].Enabled = enabled;
    if (r < k) window->lblPrAcceptEstimate[r].Enabled = enabled;
  }
}

void frmShowIntPar_Load() {
  // The form stays at zero height until LayoutIntParForm sizes it.
  frmShowIntPar.Height = 0;
  DesignHelpContext();
  frmShowIntPar.HelpContextID = static_cast<int>(std::lround(G.HelpContext));
}

void frmShowIntPar_Resize(int innerWidth, int innerHeight) {
  TextBox& cover = frmShowIntPar.txtHide;
  cover.Left = 0;
  cover.Top = 0;
  // The cover box is made 10 larger than the inner area in each direction so that it hides the
  // whole of it.
  cover.Width = innerWidth + 10;
  cover.Height = innerHeight + 10;
  DockToolWindows();
}

void IntParText_Change(TextBox& box) { ValueTextChanged(box); }

void IntParText_GotFocus(TextBox& box) { SelectAllText(box); }

void IntParOK_Click() {
  G.AbortFlag = FalseFlag;
  // A refused plan leaves the values as they were.
  const auto texts = G.ParDefault;
  const auto values = G.ParValues;
  // When DesignSimulates refuses, it has already set AbortFlag, so the plan is not read and the
  // restore below runs.
  if (DesignSimulates()) ReadAnalysisPlan();
  if (IsTrue(G.AbortFlag)) {
    G.AbortFlag = FalseFlag;
    G.ParDefault = texts;
    G.ParValues = values;
    return;
  }
  DockToolWindows();
  if (FrmMonte* window = CurrentMonteWindow()) {
    window->State = WindowState::Normal;
    LayoutMonteResults();
    FocusCurrentSessionWindow();
  }
  // The session is stored only after RunSimulation returns.
  RunSimulation();
  StoreSession();
}

void frmMonte_Resize(Integer winIndex, int innerWidth, int innerHeight) {
  if (winIndex < 1 || static_cast<std::size_t>(winIndex) >= MonteForms.size()) return;
  TextBox& cover = MonteForms[winIndex].txtHide;
  cover.Left = 0;
  cover.Top = 0;
  cover.Width = innerWidth + 10;
  cover.Height = innerHeight + 10;
}

void cmdExit_Click() {
  // The running loop is expected to see AbortFlag and stop after its current step.
  G.AbortFlag = TrueFlag;
  // During a run the loop clears Busy when it stops: until then the run's globals are in use,
  // and a command taken in the same turn of the event loop (a copy, a design pick) would read
  // or change them under it.
  if (!SimulationRunning()) G.Busy = FalseFlag;
}
