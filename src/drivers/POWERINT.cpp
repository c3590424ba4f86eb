#include "drivers/POWERINT.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drivers/DIMCALC.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "forms/SessionWindows.h"
#include "output/DIMGNRL.h"
#include "output/TableWindows.h"
#include "platform/Platform.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"

namespace {

constexpr Single NoValueSingle = static_cast<Single>(NoValue);
constexpr Double UnsolvedWhole = 66666;  // integer part of a root some families give up with
constexpr double ProgressEstimateSeconds = 5;
constexpr double ProgressAfterSeconds = 1.0;
constexpr int DockRightGap = 200;
constexpr int DockBottomGap = 900;
constexpr int HelpContextTableShown = 1021;
constexpr int HelpContextGraphShown = 1031;
constexpr Integer FixedRolesPerTitleLine = 3;
const std::string CancelCaption = "Cancel";

FrmShowPar& F() { return frmShowPar; }

bool IsPosition(Integer p) { return p >= 0 && p <= G.LastPar && p < MaxPositions; }

bool RolesFit() { return IsPosition(G.CalcPar) && IsPosition(G.XPar) && IsPosition(G.ZPar); }

Integer CurrentKind() {
  if (G.CurSession < 1 || static_cast<std::size_t>(G.CurSession) >= G.Sessions.size()) return -1;
  return G.Sessions[G.CurSession].Kind;
}

std::string LabelOf(Integer position) {
  return IsPosition(position) ? StripAccelerator(G.ParLabel[G.ParIndex[position]]) : "";
}

std::string& ValueTextOf(Integer position) { return G.ParDefault[G.ParIndex[position]]; }

// The box shows the text; setting it from code raises its change handling.
void SetBoxText(TextBox& box, const std::string& text) {
  box.Text = text;
  frmShowPar_ValueChange(box);
}

// Setting a list's selection from code raises its click, as a user's choice does, but only
// when the selection changes.
void SelectInList(Integer k, Integer position) {
  ListBox& list = F().cbYXZPar[k];
  if (list.ListIndex == position) return;
  list.ListIndex = position;
  cbYXZPar_Click(k);
}

void ShowXRangeOf(Integer position) {
  const Integer index = G.ParIndex[position];
  SetBoxText(F().txtXminValue, G.ParXmin[index]);
  SetBoxText(F().txtXmaxValue, G.ParXmax[index]);
  SetBoxText(F().txtXstepValue, G.ParXstep[index]);
}

void ShowFixedRow(int row, Integer position) {
  F().lblParLabel[row].Caption = G.ParLabel[G.ParIndex[position]];
  SetBoxText(F().txtParValue[row], ValueTextOf(position));
}

void ShowFixedRows(int count) {
  for (int row = 0; row < ParFormFixedRows; ++row) {
    F().lblParLabel[row].Visible = row < count;
    F().txtParValue[row].Visible = row < count;
  }
}

void DockParForm() {
  F().Left = frmMain.Width - F().Width - DockRightGap;
  F().Top = frmMain.Height - F().Height - DockBottomGap;
}

// The form is loaded afresh: no height until laid out, and the design's help context.
void LoadParForm() {
  frmShowPar = FrmShowPar{};
  F().Loaded = true;
  F().Height = 0;
  DesignHelpContext();
  F().HelpContextID = static_cast<int>(std::lround(G.HelpContext));
}

// Every position whose label is not that of y, x or z gets a fixed row, in position order.
void FillFixedRows() {
  const std::string y = LabelOf(G.CalcPar), x = LabelOf(G.XPar), z = LabelOf(G.ZPar);
  int n = 0;
  for (Integer i = 0; i <= G.LastPar && n < ParFormFixedRows; ++i) {
    const std::string label = LabelOf(i);
    if (label == y || label == x || label == z) continue;
    G.ShownParIndex[n + 3] = i;
    ShowFixedRow(n, i);
    F().lblParLabel[n].Visible = true;
    F().txtParValue[n].Visible = true;
    ++n;
  }
}

int ParFormHeight() { return G.LastPar <= 3 ? 3470 : 6350 - 360 * (12 - G.LastPar); }

void Refuse(const std::string& message) {
  MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, "");
  G.AbortFlag = TrueFlag;
}

// The typed fixed values become the value texts and values of their positions.
void ReadFixedRows() {
  G.ParValues[G.CalcPar] = ReadValueText(ValueTextOf(G.CalcPar));
  for (Integer j = 3; j <= G.LastPar; ++j) {
    const Integer position = G.ShownParIndex[j];
    if (!IsPosition(position)) continue;
    const std::string& text = F().txtParValue[j - 3].Text;
    ValueTextOf(position) = text;
    G.ParValues[position] = ReadValueText(text);
  }
}

struct XRange {
  Single min, max, step;
};

XRange ReadXRange() {
  const Integer index = G.ParIndex[G.XPar];
  G.ParXmin[index] = F().txtXminValue.Text;
  G.ParXmax[index] = F().txtXmaxValue.Text;
  G.ParXstep[index] = F().txtXstepValue.Text;
  return {static_cast<Single>(ReadValueText(G.ParXmin[index])),
          static_cast<Single>(ReadValueText(G.ParXmax[index])),
          static_cast<Single>(ReadValueText(G.ParXstep[index]))};
}

// The number of x values, or nothing after the refusal's message.
std::optional<Integer> StepCount(const XRange& r) {
  if (r.step > 0 && r.min > r.max) {
    Refuse("Xmin must be < Xmax if Xstep > 0");
    return std::nullopt;
  }
  if (r.step < 0 && r.min < r.max) {
    Refuse("Xmin must be > Xmax if Xstep < 0");
    return std::nullopt;
  }
  if (r.step == 0) {
    Refuse("Xstep must be # 0");
    return std::nullopt;
  }
  const Single quotient = (r.max - r.min) / r.step;
  const double steps = std::floor(static_cast<double>(quotient) + 0.001) + 1;
  // A range too wide for a Single has no count either.
  if (!(steps <= MaxSeriesSteps)) {
    Refuse("Maximum number of steps is" + Str(Long{MaxSeriesSteps}));
    return std::nullopt;
  }
  return static_cast<Integer>(steps);
}

// The x values from the first one on, each the previous plus the step (double precision).
std::vector<Double> XSequence(const XRange& r, Integer n) {
  std::vector<Double> xs;
  Double x = r.min;
  for (Integer i = 1; i <= n; ++i) {
    if (i > 1) x += r.step;
    xs.push_back(x);
  }
  return xs;
}

// The z values typed, from index 1; nothing after a message when there is none.
std::optional<std::vector<Single>> ReadZValues() {
  const Integer index = G.ParIndex[G.ZPar];
  G.ParZValues[index] = F().txtZValue.Text;
  std::string text = G.ParZValues[index];
  std::vector<Single> values;
  Integer count = 0;
  ParseValueList(text, " ", values, count);
  if (count < 1) {
    Refuse("At least one z-value is needed");
    return std::nullopt;
  }
  ValueTextOf(G.ZPar) = Str(values[1]);
  return values;
}

// The family check of every cell; false after the first failure has shown its message.
bool CheckEveryCell(const std::vector<Double>& xs, const std::vector<Single>& zs) {
  for (std::size_t j = 1; j < zs.size(); ++j) {
    G.ParValues[G.ZPar] = zs[j];
    for (Double x : xs) {
      G.ParValues[G.XPar] = x;
      if (!FamilyCheck()) {
        G.AbortFlag = TrueFlag;
        return false;
      }
    }
  }
  return true;
}

// The progress bar appears once the run promises to be long; only then does the run let the
// event loop in, once per cell.
class Progress {
 public:
  explicit Progress(Long cells) : cells(cells), t0(platform().Timer()) {}

  void AfterCell(int i, int j, int n) {
    bool skipUpdate = false;
    if (shown == 0 && i == 1 && j == 1) {
      if (std::lround((platform().Timer() - t0) * cells) > ProgressEstimateSeconds) Show(cells);
    } else if (shown == 0 && platform().Timer() - t0 > ProgressAfterSeconds) {
      Show(cells - static_cast<Long>(j - 1) * n - i);
      skipUpdate = true;
    }
    if (shown == 0 || skipUpdate) return;
    platform().DoEvents();
    F().pgrProgress.Value = static_cast<int>(std::min<Long>(shown, F().pgrProgress.Max));
    shown = std::min<Long>(shown + 1, cells);
  }

 private:
  void Show(Long count) {
    ShowProgress(count);
    platform().DoEvents();
    shown = 1;
  }

  Long cells;
  double t0;
  Long shown = 0;
};

struct Series {
  std::vector<Single> x;               // (0 To n)
  std::vector<std::vector<Single>> y;  // (0 To n, 0 To m)
  Single yMax = -NoValueSingle;
  Single yMin = NoValueSingle;
};

// The solved y of the current cell, or the no-value mark.
Single SolveCell() {
  const CalcParRoot found = SolveCalcPar();
  const bool solved = RootAccepted(found) && std::floor(found.root) != UnsolvedWhole;
  return static_cast<Single>(solved ? found.root : NoValue);
}

// Every cell solved; stops after the current cell when Cancel sets AbortFlag.
Series SolveEveryCell(const std::vector<Double>& xs, const std::vector<Single>& zs) {
  // int indexes: up to 32767 z values.
  const int n = static_cast<int>(xs.size());
  const int m = static_cast<int>(zs.size() - 1);
  Series s;
  s.x.assign(n + 1, 0.0f);
  s.y.assign(n + 1, std::vector<Single>(m + 1, 0.0f));
  Progress progress(static_cast<Long>(n) * m);
  for (int j = 1; j <= m; ++j) {
    G.ParValues[G.ZPar] = zs[j];
    for (int i = 1; i <= n; ++i) {
      G.ParValues[G.XPar] = xs[i - 1];
      const Single y = SolveCell();
      s.x[i] = static_cast<Single>(xs[i - 1]);
      s.y[i][j] = y;
      if (y > s.yMax && y < NoValueSingle) s.yMax = y;
      if (y < s.yMin && y < NoValueSingle) s.yMin = y;
      progress.AfterCell(i, j, n);
      if (IsTrue(G.AbortFlag)) return s;
    }
  }
  return s;
}

void KeepSeries(Series&& s, std::vector<Single>&& zs) {
  G.XValues = std::move(s.x);
  G.YValues = std::move(s.y);
  G.ZValues = std::move(zs);
  G.YMax = s.yMax;
  G.YMin = s.yMin;
}

// The finished series into the session's window.
void ShowSeries() {
  if (CurrentKind() == KindTable) {
    if (FrmTable* window = CurrentTableWindow()) {
      DrawTableWindow(*window);
      window->cmdEditTable.Visible = true;
    }
  } else if (CurrentKind() == KindGraph) {
    DrawSeriesGraph();
  }
}

// While a series runs only its Cancel button takes input: a changed role or value would
// change the cells still to come.
void EnableParFormInput(bool enabled) {
  for (ListBox& list : F().cbYXZPar) list.Enabled = enabled;
  for (TextBox* box : {&F().txtXminValue, &F().txtXmaxValue, &F().txtXstepValue, &F().txtZValue})
    box->Enabled = enabled;
  for (TextBox& box : F().txtParValue) box.Enabled = enabled;
}

void SetProgressShown(bool shown) {
  G.Busy = ToFlag(shown);
  F().pgrProgress.Visible = shown;
  F().lblProgress.Visible = shown;
  F().cmdOK.Caption = shown ? CancelCaption : "OK";
  EnableParFormInput(!shown);
  EnableSessionWindows(!shown);
  frmShowSmp.Enabled = !shown;
}

// Line k of the fixed parameters: three roles, each as label=value.
std::string FixedParameterLine(Integer k) {
  std::string line;
  const Integer last = std::min<Integer>(FixedRolesPerTitleLine * k + 5, G.LastPar);
  for (Integer t = FixedRolesPerTitleLine * k + 3; t <= last; ++t) {
    const Integer p = G.ShownParIndex[t];
    if (!IsPosition(p)) continue;
    std::string value = Str(static_cast<Single>(G.ParValues[p]));
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    line += LabelOf(p) + "=" + value + "    ";
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

void BuildGraphAxes() {
  G.ZAxisLabel = LabelOf(F().cbYXZPar[2].ListIndex);
  const TextBox* boxes[3] = {&F().txtXminValue, &F().txtXmaxValue, &F().txtXstepValue};
  G.XAxis = {LabelOf(F().cbYXZPar[1].ListIndex), "", "", ""};
  for (int k = 0; k < 3; ++k) G.XAxis[k + 1] = ReplaceText(boxes[k]->Text, ",", ".");
  if (IsPosition(G.XPar)) {
    const Integer index = G.ParIndex[G.XPar];
    G.ParXmin[index] = boxes[0]->Text;
    G.ParXmax[index] = boxes[1]->Text;
    G.ParXstep[index] = boxes[2]->Text;
  }
  G.YAxis = {LabelOf(F().cbYXZPar[0].ListIndex), "", "", ""};
}

void LayoutParForm() {
  if (G.LastPar < 1) return;
  if (!F().Loaded) LoadParForm();
  F().Visible = true;
  for (ListBox& list : F().cbYXZPar) {
    list.Items.clear();
    list.ListIndex = -1;
    for (Integer i = 0; i <= G.LastPar; ++i) list.Items.push_back(LabelOf(i));
  }
  ShowFixedRows(std::max(G.LastPar - 2, 0));
  G.ShownParIndex[0] = G.CalcPar;
  G.ShownParIndex[1] = G.XPar;
  G.ShownParIndex[2] = G.ZPar;
  // Each selection runs its click, which also fills the x range and z value boxes.
  SelectInList(0, G.CalcPar);
  SelectInList(1, G.XPar);
  SelectInList(2, G.ZPar);
  FillFixedRows();
  F().Height = ParFormHeight();
  DockParForm();
  F().Caption = G.SessionCaption + ". " + G.HeadText;
  F().txtHide.Visible = false;
  F().cbYXZPar[0].SetFocus();
}

void cbYXZPar_Click(Integer k) {
  G.ResultValid = FalseFlag;
  const Integer p = F().cbYXZPar[k].ListIndex;
  if (k < 0 || k > 2 || !IsPosition(p)) return;
  Integer old = 0;
  if (k == 0) {
    old = G.CalcPar;
    G.CalcPar = p;
    if (p != old) G.TableDecimals = -1;
  } else if (k == 1) {
    old = G.XPar;
    G.XPar = p;
    ShowXRangeOf(p);
  } else {
    old = G.ZPar;
    G.ZPar = p;
    SetBoxText(F().txtZValue, G.ParZValues[G.ParIndex[p]]);
  }
  // The role that held p gets the old position: no position is lost or shown twice.
  for (Integer j = 0; j <= G.LastPar; ++j) {
    if (j == k || G.ShownParIndex[j] != p) continue;
    G.ShownParIndex[j] = old;
    if (j >= 3 && IsPosition(old)) ShowFixedRow(j - 3, old);
    if (j < 3) SelectInList(j, old);
    break;
  }
  G.ShownParIndex[k] = p;
}

void frmShowPar_ValueChange(TextBox& box) { ValueTextChanged(box); }

void frmShowPar_GotFocus(TextBox& box) { SelectAllText(box); }

void frmShowPar_cmdOK_Click() {
  if (F().cmdOK.Caption == CancelCaption) {
    G.AbortFlag = TrueFlag;
    return;
  }
  G.AbortFlag = FalseFlag;
  BuildTitleLines();
  RunSeries();
  if (IsTrue(G.AbortFlag)) {
    G.AbortFlag = FalseFlag;
    return;
  }
  DockParForm();
  StoreSession();
}

void frmShowPar_Resize(int innerWidth, int innerHeight) {
  F().txtHide.Left = 0;
  F().txtHide.Top = 0;
  F().txtHide.Width = innerWidth;
  F().txtHide.Height = innerHeight;
}

void RunSeries() {
  ComputeSeries();
  if (IsTrue(G.AbortFlag)) return;
  Form* window = CurrentSessionWindow();
  if (window == nullptr) return;
  window->State = WindowState::Normal;
  window->HelpContextID =
      CurrentKind() == KindGraph ? HelpContextGraphShown : HelpContextTableShown;
}

void ComputeSeries() {
  if (IsTrue(G.ResultValid) || G.LastPar <= 0) return;
  // A design too small for three roles has no series.
  if (!RolesFit()) {
    G.AbortFlag = TrueFlag;
    return;
  }
  ReadFixedRows();
  const XRange range = ReadXRange();
  const std::optional<Integer> n = StepCount(range);
  if (!n) return;
  ValueTextOf(G.XPar) = Str(range.min);
  std::optional<std::vector<Single>> zs = ReadZValues();
  if (!zs) return;
  const std::vector<Double> xs = XSequence(range, *n);
  if (!CheckEveryCell(xs, *zs)) return;
  Series series = SolveEveryCell(xs, *zs);
  HideProgress();
  if (IsTrue(G.AbortFlag)) return;
  if (!(series.yMax > series.yMin)) {
    Refuse("Can't Be Calculated For Any x-value");
    return;
  }
  KeepSeries(std::move(series), std::move(*zs));
  G.ResultValid = TrueFlag;
  BuildTitleLines();
  ShowSeries();
}

void BuildTitleLines() {
  const Integer r = (G.LastPar - 3) / FixedRolesPerTitleLine;
  G.TitleLines.assign(1, G.HeadText);
  const bool graph = CurrentKind() == KindGraph;
  if (!graph)
    G.TitleLines.push_back(LabelOf(G.CalcPar) + " as a function of " + LabelOf(G.XPar) + " and " +
                           LabelOf(G.ZPar) + ".");
  for (Integer k = 0; k <= r; ++k) G.TitleLines.push_back(FixedParameterLine(k));
  if (graph) BuildGraphAxes();
}

void ShowProgress(Long& count) {
  F().pgrProgress.Min = 0;
  F().pgrProgress.Max = static_cast<int>(std::max<Long>(1, count));
  F().pgrProgress.Value = 0;
  SetProgressShown(true);
}

void HideProgress() { SetProgressShown(false); }

void DesignHelpContext() {
  const bool test = IsTrue(G.TestSelected);
  const int design = test ? G.TestIndex : G.DistIndex;
  int context = design * 10000 + G.NoOfSamples * 1000 + G.NoOfTails * 100;
  if (!test) context += (G.ParListIndex + 1) * 10 + G.Procedure;
  G.HelpContext = static_cast<Single>(context);
}
