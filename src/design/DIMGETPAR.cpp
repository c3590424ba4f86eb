#include "design/DIMGETPAR.h"

#include <algorithm>
#include <optional>
#include <string>

#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/DIMCALC.h"
#include "drivers/POWERINT.h"
#include "forms/FrmShowSmp.h"
#include "output/DIMGNRL.h"
#include "platform/Platform.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"

namespace {

bool SampleDistribution() { return !IsTrue(G.TestSelected); }

bool CurrentSessionExists() {
  return G.CurSession > 0 && G.CurSession < Integer(G.Sessions.size());
}

// The settings the family built the current list from. Besides the list, a family keeps
// choices of its own (which alternative a position holds); after building another design's
// list it builds them again from these, not from what the selection form holds unconfirmed.
std::optional<DimGlob>& SettingsOfCurrentList() {
  static std::optional<DimGlob> settings;
  return settings;
}

// The design's parameter list; a design without computations refuses it.
void BuildParameterList() {
  if (DesignComputationsOpen()) {
    G.AbortFlag = TrueFlag;
    return;
  }
  SettingsOfCurrentList() = G;
  FamilyParameters();
}

// True when the parameter list was refused; the refusal is then cleared.
bool ParameterListRefused() {
  // A stop request left by an earlier run (Exit of a simulation) is no refusal of this list.
  G.AbortFlag = FalseFlag;
  BuildParameterList();
  if (!IsTrue(G.AbortFlag)) return false;
  G.AbortFlag = FalseFlag;
  return true;
}

bool SessionHasDesign() {
  const SessionRec& r = G.Sessions[G.CurSession];
  return !r.TestName.empty() || !r.DistName.empty();
}

// OK on a design whose calculations do not exist yet: said plainly, and the session keeps the
// design, window and result it had (the form's reading is undone from the stored record).
void RefuseDesignWithoutComputations(Integer resultValid) {
  const std::string& name = SampleDistribution() ? G.DistName : G.TestName;
  MsgBox("The calculations for " + name + " are not available yet.", MsgButtons::OK,
         MsgIcon::Information, "");
  if (!CurrentSessionExists() || !SessionHasDesign()) return;
  RestoreDesign();
  DesignHelpContext();
  SetWindowHelpContext();
  G.ResultValid = resultValid;
}

void SetSimConfInterval(Integer kind) {
  G.SimConfInterval = ToFlag(kind == KindMonteCarlo && G.Procedure == 2);
}

void FinishForSessionKind(Integer kind) {
  switch (kind) {
    case KindCalculation:
      FitCalcWindow();
      CalculateParameter();
      StoreSession();
      FocusCurrentSessionWindow();
      break;
    case KindTable:
    case KindGraph:
      G.TableDecimals = -1;  // automatic decimals for the next table
      break;
    default: break;  // a simulation starts from the interim-analysis form
  }
}

// Fonts, title and the table or axis formats of a Table or Graph record.
void RestoreSeriesFormats(const SessionRec& r) {
  G.OutFontName = r.FontName;
  G.OutFontSize = r.FontSize;
  G.OutFontBold = r.FontBold;
  const int lines = std::clamp<int>(r.NoOfTitleLines, 0, int(r.TitleLines.size()) - 1);
  G.TitleLines.assign(r.TitleLines.begin(), r.TitleLines.begin() + lines + 1);
  if (r.Kind == KindGraph) {
    G.XAxis = r.XAxis;
    G.YAxis = r.YAxis;
    G.ZAxisLabel = r.ZAxisLabel;
  } else {
    G.TableColumns = r.TableColumns;
    G.TableDecimals = r.TableDecimals;
  }
}

// The design settings of the record r = Sessions(CurSession) back into the globals.
void RestoreDesignSettings(const SessionRec& r) {
  RestoreDesign();
  if (SampleDistribution()) SetSimConfInterval(r.Kind);
}

}  // namespace

void ApplyDesign() {
  const Integer resultValid = G.ResultValid;
  G.ResultValid = FalseFlag;
  const Integer kind =
      CurrentSessionExists() ? G.Sessions[G.CurSession].Kind : Integer(KindCalculation);
  if (SampleDistribution()) {
    ReadProcedure();
    SetSimConfInterval(kind);
    ReadParList();
  }
  ReadSamples();
  ReadTails();
  ReadLeftTail();
  ReadInterim();
  ReadIntPar();
  ReadChecks();
  if (ParameterListRefused()) {
    RefuseDesignWithoutComputations(resultValid);
    return;
  }
  BuildHeadText();
  SeparateTableParams();
  LayoutSessionWindow();
  DesignHelpContext();
  SetWindowHelpContext();
  FinishForSessionKind(kind);
}

void RestoreSession() {
  if (!CurrentSessionExists()) return;
  const SessionRec& r = G.Sessions[G.CurSession];
  RestoreDesignSettings(r);
  if (G.LastPar > 0) {
    if (ParameterListRefused()) {
      // Without its list the stored value texts would land on another design's parameters.
      G.LastPar = 0;
    } else {
      BuildHeadText();
      G.LastPar = std::clamp<Integer>(r.LastPar, 0, MaxPositions - 1);
      for (int i = 0; i <= G.LastPar; ++i) G.ParDefault[G.ParIndex[i]] = r.ValueText[i];
      if (r.Kind == KindTable || r.Kind == KindGraph) RestoreSeriesFormats(r);
      LayoutSessionWindow();
    }
  }
  G.ResultValid = FalseFlag;
  DesignHelpContext();
  SetWindowHelpContext();
}

std::optional<Integer> DesignLastPar(const SessionRec& rec) {
  // Building a list reads and writes the globals and the selection form, so it runs on them
  // and everything is put back.
  const DimGlob saved = G;
  const FrmShowSmp savedSelection = frmShowSmp;
  const std::optional<DimGlob> currentListSettings = SettingsOfCurrentList();
  G.Sessions.push_back(rec);
  G.CurSession = Integer(G.Sessions.size() - 1);
  RestoreDesignSettings(rec);
  std::optional<Integer> lastPar;
  if (!ParameterListRefused()) lastPar = G.LastPar;
  if (currentListSettings) {
    G = *currentListSettings;
    FamilyParameters();
  }
  SettingsOfCurrentList() = currentListSettings;
  G = saved;
  frmShowSmp = savedSelection;
  return lastPar;
}
