/*
 * Drives the Calculation window: it lays out one label button and one value field for each design
 * position, and on a button click or Enter it reads every field, solves the chosen position by a
 * bracketed root search on the family's residual, and writes the result back. All state is shared
 * through G: CalcPar is the position to calculate, LastPar the last position, and ParIndex maps
 * positions to catalogue indices. ResultValid stops a repeated calculation. Field texts are set
 * through SetFieldText so that change handling runs, which is why ResultValid is set only after
 * the last write.
 */
#include "drivers/DIMCALC.h"

#include <cmath>
#include <string>

#include "drivers/MonteCarloForms.h"
#include "drivers/POWERINT.h"
#include "drivers/PlanningFigure.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/SessionWindows.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/DIMROOT.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"

namespace {

// RootTolerance and RootMaxPasses go to FindRoot. ResidualAccepted is the bound of both
// RootAccepted and JumpAcrossZero, so a residual within 0.001 is accepted as a root and is never
// treated as a jump.
constexpr Double RootTolerance = 0.00001;
constexpr Integer RootMaxPasses = 500;
constexpr Double ResidualAccepted = 0.001;
constexpr int WindowMarginBelow = 450;
const std::string NoValueText = "-";

// A position must lie within the design (0..LastPar) and within the window's control arrays; with
// LastPar 3, positions 0 to 3 pass.
bool IsPosition(int position) {
  return position >= 0 && position <= G.LastPar && position < CalcWindowPositions;
}

// Laws whose degrees of freedom are rounded make the power a step function of a sample size:
// the search closes in on the step, and its two ends, within the tolerance of each other, lie
// on both sides of zero with residuals as far apart as the step is high. Residuals that are
// probability differences (|r| <= 1), so that a no-value mark never counts as a side.
bool JumpAcrossZero(const RootResult& found) {
  // Example: a closed bracket with r = 0.3 and rc = -0.2 is a jump; r = 0.0005 is not, because it
  // already passes as a root.
  const Double r = found.residual, rc = found.counterResidual;
  return found.closed && std::fabs(r) > ResidualAccepted && std::fabs(r) <= 1 &&
         std::fabs(rc) <= 1 && (r > 0) != (rc > 0) && r != 0 && rc != 0;
}

FrmCalc* CalcWindow(Integer winIndex) {
  // Index 0 is refused, so CalcForms[0] is never returned.
  if (winIndex < 1 || static_cast<std::size_t>(winIndex) >= CalcForms.size()) return nullptr;
  return &CalcForms[winIndex];
}

// Setting a field's text from code raises its change handling at once.
void SetFieldText(Integer winIndex, Integer position, const std::string& text) {
  CalcForms[winIndex].txtParValue[position].Text = text;
  txtParValue_Change(winIndex, position);
}

void FitHeight(FrmCalc& window) {
  const CommandButton& last = window.cmdParLabel[G.LastPar];
  // Example: a last button at Top 3000 with Height 300 gives a window height of 3750.
  window.Height = last.Top + last.Height + WindowMarginBelow;
}

// The fields' texts become the value texts and the values of the positions.
void ReadFields(const FrmCalc& window) {
  // Texts are kept per catalogue index, and that is where LayoutCalcWindow fills the fields from;
  // values are kept per position.
  for (Integer i = 0; i <= G.LastPar; ++i) {
    const std::string& text = window.txtParValue[i].Text;
    G.ParDefault[G.ParIndex[i]] = text;
    G.ParValues[i] = ReadValueText(text);
  }
}

void SetXZForCalcPar(Integer k) {
  // k 0 gives X 2 and Z 1; k 1 gives X 2 and Z 0; any other k gives X 1 and Z 0.
  G.XPar = k == 0 || k == 1 ? 2 : 1;
  G.ZPar = k == 0 ? 1 : 0;
}

}  // namespace

FrmCalc* CurrentCalcWindow() { return CalcWindow(G.CurCalcForm); }

bool RootAccepted(const CalcParRoot& found) {
  return found.jump || std::fabs(found.residual) <= ResidualAccepted;
}

CalcParRoot SolveCalcPar() {
  Double a = G.ParLowLimit[G.ParIndex[G.CalcPar]];
  Double b = G.ParHighLimit[G.ParIndex[G.CalcPar]];
  // The catalogue limits of the parameter are the starting interval, which the family may narrow;
  // an empty or inverted result gives NoValue for both root and residual.
  FamilySearchInterval(a, b);
  if (!(a < b)) return {NoValue, NoValue};
  // Each evaluation leaves its trial x in ParValues[CalcPar], through ResidualAt.
  const Objective residual = [](Double x) {
    Double r = 0;
    ResidualAt(x, r);
    return r;
  };
  const RootResult found = FindRoot(residual, a, b, RootTolerance, RootMaxPasses);
  if (!JumpAcrossZero(found)) return {found.root, found.residual};
  // On a jump the end where the requirement holds is kept: root 24 with residual -0.05 and
  // counterpoint 25 with 0.04 yield 25, 0.04 and jump true.
  if (found.residual >= 0) return {found.root, found.residual, true};
  return {found.counterpoint, found.counterResidual, true};
}

bool ShownAsNoValue(Double x) {
  // The comparison is in single precision and ignores the sign, so a value that rounds to NoValue
  // as a Single counts; so do NaN and infinity.
  if (!std::isfinite(x) || std::fabs(static_cast<Single>(x)) == static_cast<Single>(NoValue))
    return true;
  // Example: 66666.4 floors to 66666 and is shown as "-".
  const Double whole = std::floor(x);
  return whole == 66666 || whole == 6666 || whole == 66667 || whole == 9999;
}

void ResidualAt(Double& x, Double& result) {
  G.ParValues[G.CalcPar] = x;
  result = FamilyResidual();
}

void CalculateParameter() {
  // Callers that need a new result clear ResultValid first, as cmdParLabel_Click does.
  if (IsTrue(G.ResultValid)) return;
  FrmCalc* window = CurrentCalcWindow();
  if (window == nullptr || G.LastPar < 1 || !IsPosition(G.CalcPar)) return;
  const Integer winIndex = G.CurCalcForm;
  ReadFields(*window);
  // The result field shows "-" before any check, so a refused design or a failed search leaves "-"
  // in it.
  SetFieldText(winIndex, G.CalcPar, NoValueText);
  TextBox& field = window->txtParValue[G.CalcPar];
  if (!FamilyCheck()) {
    G.ParDefault[G.ParIndex[G.CalcPar]] = NoValueText;
    // A refused design still counts as a valid result, so no new attempt is made until a field
    // changes.
    G.ResultValid = TrueFlag;
    NotePlanningFigure(NoValue);
    return;
  }
  const CalcParRoot found = SolveCalcPar();
  // A residual that is not a number is no root either.
  const Double x = RootAccepted(found) ? found.root : NoValue;
  SetFieldText(winIndex, G.CalcPar,
               ShownAsNoValue(x) ? NoValueText : Format(x, FormatForMagnitude(x)));
  // After the last change of the field, which cleared ResultValid.
  G.ParDefault[G.ParIndex[G.CalcPar]] = field.Text;
  // The calculated field is marked with the window colour; LayoutCalcWindow gives every other
  // field light grey.
  field.BackColor = ColorSystemWindow;
  G.ResultValid = TrueFlag;
  StoreSession();
  NotePlanningFigure(x);
}

void LayoutSessionWindow() {
  if (G.CurSession < 1 || static_cast<std::size_t>(G.CurSession) >= G.Sessions.size()) return;
  // Table and Graph sessions unload frmShowPar before the new layout; Monte Carlo unloads both
  // tool forms. Any other kind does nothing.
  switch (G.Sessions[G.CurSession].Kind) {
    case KindCalculation: LayoutCalcWindow(); break;
    case KindTable:
    case KindGraph:
      UnloadForm(frmShowPar);
      LayoutParForm();
      break;
    case KindMonteCarlo:
      UnloadForm(frmShowPar);
      UnloadForm(frmShowIntPar);
      LayoutIntParForm();
      break;
    default: break;
  }
}

void LayoutCalcWindow() {
  FrmCalc* window = CurrentCalcWindow();
  if (window == nullptr || G.LastPar < 0 || G.LastPar >= CalcWindowPositions) return;
  // The catalogue index of the calculated parameter is remembered so that the same parameter stays
  // selected at its new position; if the new design lacks it, position 1 is selected.
  const Integer previous = IsPosition(G.CalcPar) ? G.ParIndex[G.CalcPar] : Integer(-1);
  G.CalcPar = 1;
  for (Integer i = 0; i <= G.LastPar; ++i) {
    const Integer index = G.ParIndex[i];
    if (index == previous) G.CalcPar = i;
    CommandButton& button = window->cmdParLabel[i];
    TextBox& field = window->txtParValue[i];
    button.Caption = G.ParLabel[index];
    SetFieldText(G.CurCalcForm, i, G.ParDefault[index]);
    button.Visible = true;
    field.Visible = true;
    field.BackColor = ColorLightGrey;
    G.ShownParIndex[i] = index;
  }
  if (IsPosition(G.CalcPar)) window->txtParValue[G.CalcPar].BackColor = ColorSystemWindow;
  // Positions beyond LastPar are hidden, so leftovers of a larger design do not show.
  for (int j = G.LastPar + 1; j < CalcWindowPositions; ++j) {
    window->cmdParLabel[j].Visible = false;
    window->txtParValue[j].Visible = false;
  }
  window->lblHead1.Caption = G.HeadText;
  // The height is refitted only in the normal state; in any other state it is left as it is.
  if (window->State == WindowState::Normal) FitHeight(*window);
  window->txtHide.Visible = false;
}

void FitCalcWindow() {
  FrmCalc* window = CurrentCalcWindow();
  if (window == nullptr || G.LastPar < 0 || G.LastPar >= CalcWindowPositions) return;
  window->State = WindowState::Normal;
  FitHeight(*window);
}

void cmdParLabel_Click(Integer winIndex, Integer k) {
  FrmCalc* window = CalcWindow(winIndex);
  if (window == nullptr || !IsPosition(k)) return;
  // The old result field is greyed, and ResultValid is cleared so that CalculateParameter does not
  // return at once.
  if (IsPosition(G.CalcPar)) window->txtParValue[G.CalcPar].BackColor = ColorLightGrey;
  G.ResultValid = FalseFlag;
  G.CalcPar = k;
  SetXZForCalcPar(k);
  CalculateParameter();
}

void txtParValue_EnterPressed(Integer winIndex) {
  // Enter acts only on the current window, and only when CalcPar is a valid position.
  if (winIndex != G.CurCalcForm || !IsPosition(G.CalcPar)) return;
  cmdParLabel_Click(winIndex, G.CalcPar);
}

void CalculateBeforeSaving() {
  const bool calculation = G.CurSession >= 1 &&
                           static_cast<std::size_t>(G.CurSession) < G.Sessions.size() &&
                           G.Sessions[G.CurSession].Kind == KindCalculation;
  // LastPar must be at least 1, as CalculateParameter itself requires.
  if (calculation && G.LastPar >= 1) CalculateParameter();
}

void txtParValue_Change(Integer winIndex, Integer index) {
  FrmCalc* window = CalcWindow(winIndex);
  if (window == nullptr || index < 0 || index >= CalcWindowPositions) return;
  ValueTextChanged(window->txtParValue[index]);
}

void txtParValue_GotFocus(Integer winIndex, Integer index) {
  FrmCalc* window = CalcWindow(winIndex);
  if (window == nullptr || index < 0 || index >= CalcWindowPositions) return;
  // Entering a field greys the result field, because the shown result no longer matches what is
  // being typed.
  if (IsPosition(G.CalcPar)) window->txtParValue[G.CalcPar].BackColor = ColorLightGrey;
  SelectAllText(window->txtParValue[index]);
}

void frmCalc_Resize(Integer winIndex, int innerWidth, int innerHeight) {
  FrmCalc* window = CalcWindow(winIndex);
  if (window == nullptr) return;
  // txtHide is stretched over the whole inner area of the window.
  window->txtHide.Left = 0;
  window->txtHide.Top = 0;
  window->txtHide.Width = innerWidth;
  window->txtHide.Height = innerHeight;
}
