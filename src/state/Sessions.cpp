/*
 * Keeps one SessionRec per session window in G.Sessions, with the matching Changed and Closed
 * flags in G.SessionFlags. Element 0 of both arrays is a placeholder, so session numbers start at
 * 1 and CurSession 0 means no session is current. The current session's settings live in the
 * globals. StoreSession copies them into its record, but only while results are valid and a
 * parameter set exists. RestoreDesign copies them back and calls InitDesign. ActivateSession
 * switches the current window of the kind, clears the globals and restores the record's design
 * when it has one.
 */
#include "state/Sessions.h"

#include <algorithm>
#include <array>

#include "design/DIMGETPAR.h"
#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "forms/SessionWindows.h"

namespace {

// ResetSessions puts G.CascadeLeft and G.CascadeTop back to these values.
constexpr Integer CascadeStartLeft = -150;
constexpr Integer CascadeStartTop = -350;

template <typename Array>
bool InRange(int index, const Array& array) {
  // The negative case is rejected first, so the cast to size_t never wraps a negative index into a
  // huge one.
  return index >= 0 && static_cast<std::size_t>(index) < array.size();
}

// Session 0 is never accepted: it is the placeholder element that ResetSessions creates.
bool IsSession(Integer session) { return session >= 1 && InRange(session, G.Sessions); }

// Catalogue index of a position, or -1 when the position is not a valid one (a design with
// fewer than three parameters leaves XPar or ZPar at -1).
Integer CatalogueIndexAt(Integer position) {
  if (!InRange(position, G.ParIndex)) return -1;
  return G.ParIndex[position];
}

// A catalogue index counts as valid when it names an element of G.ParDefault; the range and
// Z-value arrays are indexed after this same check.
bool IsCatalogueIndex(Integer index) { return InRange(index, G.ParDefault); }

// The design settings carry the same names in the globals and in a record, so one copy serves
// both directions. (The caption is SessionCaption in the globals.)
template <typename To, typename From>
void CopyDesignSettings(To& to, const From& from) {
  to.TestSelected = from.TestSelected;
  to.TestIndex = from.TestIndex;
  to.TestName = from.TestName;
  to.DistIndex = from.DistIndex;
  to.DistName = from.DistName;
  to.NoOfSamples = from.NoOfSamples;
  to.NoOfTails = from.NoOfTails;
  to.LeftTail = from.LeftTail;
  to.ParListIndex = from.ParListIndex;
  to.Procedure = from.Procedure;
  to.NoOfInterim = from.NoOfInterim;
  to.NoOfIntPar = from.NoOfIntPar;
}

// Choices are kept per id; only the elements named by the offered ids belong to a session.
template <typename Ids, typename Values>
void CopyNamedElements(Ids& toIds, Values& toValues, const Ids& fromIds, const Values& fromValues) {
  // Every id is copied, but a value only for the element that id names, and only when the id is in
  // range. With fromIds {3, 7}, only toValues[3] and toValues[7] change, so the choices kept for
  // other ids survive.
  for (std::size_t k = 0; k < fromIds.size(); ++k) {
    toIds[k] = fromIds[k];
    if (InRange(fromIds[k], toValues)) toValues[fromIds[k]] = fromValues[fromIds[k]];
  }
}

// Positions are translated to catalogue indices so that the range texts come from the
// per-catalogue arrays. With XPar = 2 and ParIndex[2] = 5, Xmin is ParXmin[5]. A role with no
// catalogue entry stores empty texts.
void StoreRoles(SessionRec& rec) {
  rec.CalcPar = G.CalcPar;
  rec.XPar = G.XPar;
  rec.ZPar = G.ZPar;
  rec.XParIndex = CatalogueIndexAt(G.XPar);
  rec.ZParIndex = CatalogueIndexAt(G.ZPar);
  const bool hasX = IsCatalogueIndex(rec.XParIndex);
  rec.Xmin = hasX ? G.ParXmin[rec.XParIndex] : "";
  rec.Xmax = hasX ? G.ParXmax[rec.XParIndex] : "";
  rec.Xstep = hasX ? G.ParXstep[rec.XParIndex] : "";
  rec.Zvalues = IsCatalogueIndex(rec.ZParIndex) ? G.ParZValues[rec.ZParIndex] : "";
  rec.LastPar = G.LastPar;
}

void StoreValueTexts(SessionRec& rec) {
  // The copy stops at MaxPositions - 1 even when LastPar is larger.
  const int last = std::min<int>(G.LastPar, MaxPositions - 1);
  for (int i = 0; i <= last; ++i) {
    const Integer index = G.ParIndex[i];
    rec.ValueText[i] = IsCatalogueIndex(index) ? G.ParDefault[index] : "";
  }
}

void StoreOutputFormat(SessionRec& rec) {
  rec.FontName = G.OutFontName;
  rec.FontSize = G.OutFontSize;
  rec.FontBold = G.OutFontBold;
  const int lastLine = std::min<int>(static_cast<int>(G.TitleLines.size()) - 1,
                                     static_cast<int>(rec.TitleLines.size()) - 1);
  rec.NoOfTitleLines = static_cast<Integer>(std::max(lastLine, 0));
  for (int i = 0; i <= lastLine; ++i) rec.TitleLines[i] = G.TitleLines[i];
  // A table keeps its columns and decimals; any other kind keeps axes and the Z label.
  if (rec.Kind == KindTable) {
    rec.TableColumns = G.TableColumns;
    rec.TableDecimals = G.TableDecimals;
  } else {
    rec.XAxis = G.XAxis;
    rec.YAxis = G.YAxis;
    rec.ZAxisLabel = G.ZAxisLabel;
  }
}

// This reverses StoreRoles, writing the range texts back under the catalogue indices kept in the
// record rather than under indices looked up again from ParIndex. LastPar is left to
// RestoreDesign.
void RestoreRoles(const SessionRec& rec) {
  G.CalcPar = rec.CalcPar;
  G.XPar = rec.XPar;
  G.ZPar = rec.ZPar;
  if (IsCatalogueIndex(rec.XParIndex)) {
    G.ParXmin[rec.XParIndex] = rec.Xmin;
    G.ParXmax[rec.XParIndex] = rec.Xmax;
    G.ParXstep[rec.XParIndex] = rec.Xstep;
  }
  if (IsCatalogueIndex(rec.ZParIndex)) G.ParZValues[rec.ZParIndex] = rec.Zvalues;
}

void SetTestMenuRestricted(bool restricted) {
  for (int index = 0; index <= LastTestMenuIndex; ++index) {
    const DesignEntry* design = TestProcedureEntry(index);
    // Menu entries with no design, or one offered in a simulation, are never touched, so they keep
    // whatever state they already have.
    if (design != nullptr && !design->OfferedInSimulation)
      frmMain.mnuTest[index].Enabled = !restricted;
  }
}

}  // namespace

void ResetSessions() {
  // Element 0 is the placeholder that keeps session numbers starting at 1.
  G.Sessions.assign(1, SessionRec{});
  G.SessionFlags.assign(1, SessionFlag{});
  ResetSessionWindows();
  G.CurSession = 0;
  G.CascadeLeft = CascadeStartLeft;
  G.CascadeTop = CascadeStartTop;
}

void StoreSession() {
  // Without valid results the record keeps the last valid design; ClearDesign clears ResultValid,
  // so a store right after it changes nothing.
  if (!IsTrue(G.ResultValid)) return;
  if (G.TestName.empty() && G.DistName.empty()) return;
  // A design picked from the menu but not yet confirmed has no parameter set; the results
  // still shown belong to the design in the record, which must not be replaced by it.
  if (G.LastPar < 1) return;
  if (!IsSession(G.CurSession)) return;

  // The session is marked Changed on every store that passes the guards, whether or not any value
  // differs.
  G.SessionFlags[G.CurSession].Changed = TrueFlag;
  SessionRec& rec = G.Sessions[G.CurSession];
  rec.Caption = G.SessionCaption;
  CopyDesignSettings(rec, G);
  CopyNamedElements(rec.IntParGroup, rec.IntParChoice, G.IntParGroup, G.IntParChoice);
  rec.NoOfChecks = G.NoOfChecks;
  CopyNamedElements(rec.CheckOption, rec.OptionValue, G.CheckOption, G.OptionValue);
  StoreRoles(rec);
  if (G.LastPar > 0) StoreValueTexts(rec);
  const bool tableOrGraph = rec.Kind == KindTable || rec.Kind == KindGraph;
  // Only Table and Graph sessions carry an output format.
  if (tableOrGraph && G.LastPar >= 1) StoreOutputFormat(rec);
}

void RestoreDesign() {
  if (!IsSession(G.CurSession)) return;
  const SessionRec& rec = G.Sessions[G.CurSession];
  G.SessionCaption = rec.Caption;
  CopyDesignSettings(G, rec);
  CopyNamedElements(G.IntParGroup, G.IntParChoice, rec.IntParGroup, rec.IntParChoice);
  G.NoOfChecks = rec.NoOfChecks;
  CopyNamedElements(G.CheckOption, G.OptionValue, rec.CheckOption, rec.OptionValue);
  RestoreRoles(rec);
  // LastPar is set after the roles and just before InitDesign. Value texts and the output format
  // are not copied back here.
  G.LastPar = rec.LastPar;
  InitDesign();
}

void ActivateSession(Integer& session) {
  if (!IsSession(session)) return;
  const SessionRec& rec = G.Sessions[session];
  const Integer kind = rec.Kind;
  const Integer winIndex = rec.WinIndex;
  // hasDesign is read from the record, which ClearDesign does not touch; ClearDesign empties only
  // the global names.
  const bool hasDesign = !rec.TestName.empty() || !rec.DistName.empty();
  SetCurrentFormIndex(kind, winIndex);
  UnloadForm(frmShowPar);
  UnloadForm(frmShowIntPar);
  ClearDesign();
  // Without a design the globals stay cleared, so the session shows no test or distribution.
  if (hasDesign) RestoreSession();
  // Only Table and Graph windows request the focus here.
  if (kind == KindTable || kind == KindGraph) FocusRequest = SessionWindowRef{kind, winIndex};
}

void ClearDesign() {
  G.LastPar = 0;
  // With ResultValid false, StoreSession returns early, so the cleared globals cannot overwrite a
  // record.
  G.ResultValid = FalseFlag;
  G.TestName.clear();
  G.DistName.clear();
  UnloadForm(frmShowIntPar);
  UnloadForm(frmShowPar);
  frmShowSmp.Height = 0;
  // Every entry is re-enabled; a Monte Carlo window restricts the menu again when it is activated.
  RestoreTestMenu();
}

// The result is a flag (TrueFlag or FalseFlag), not a count; the placeholder element 0 is skipped.
Integer AnyOpenSession() {
  for (std::size_t n = 1; n < G.SessionFlags.size(); ++n)
    if (!IsTrue(G.SessionFlags[n].Closed)) return TrueFlag;
  return FalseFlag;
}

// When every session is Closed, CurSession keeps its value and nothing is activated.
void ActivateFirstOpenSession() {
  for (std::size_t n = 1; n < G.SessionFlags.size(); ++n) {
    if (IsTrue(G.SessionFlags[n].Closed)) continue;
    G.CurSession = static_cast<Integer>(n);
    ActivateSession(G.CurSession);
    return;
  }
}

void RestrictTestMenu() { SetTestMenuRestricted(true); }

void RestoreTestMenu() { SetTestMenuRestricted(false); }

void EnableSessionWindows(bool enabled) {
  for (std::size_t n = 1; n < G.Sessions.size(); ++n) {
    if (IsTrue(G.SessionFlags[n].Closed)) continue;
    // A session whose window SessionWindow does not return is skipped.
    if (Form* window = SessionWindow(G.Sessions[n].Kind, G.Sessions[n].WinIndex))
      window->Enabled = enabled;
  }
}

Form* CurrentSessionWindow() {
  if (!IsSession(G.CurSession)) return nullptr;
  return SessionWindow(G.Sessions[G.CurSession].Kind, G.Sessions[G.CurSession].WinIndex);
}

void FocusCurrentSessionWindow() {
  if (!IsSession(G.CurSession)) return;
  FocusRequest = SessionWindowRef{G.Sessions[G.CurSession].Kind, G.Sessions[G.CurSession].WinIndex};
}

void SetCurrentFormIndex(Integer kind, Integer winIndex) {
  switch (kind) {
    case KindCalculation: G.CurCalcForm = winIndex; break;
    case KindTable: G.CurTableForm = winIndex; break;
    case KindGraph: G.CurGraphForm = winIndex; break;
    case KindMonteCarlo: G.CurMonteForm = winIndex; break;
    // An unknown kind changes no current-form index.
    default: break;
  }
}
