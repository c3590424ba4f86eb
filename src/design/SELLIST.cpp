/*
 * Drives the selection form. Each click reads its control into the design globals and rebuilds the
 * form through RefreshSelection, which resets every control, runs the design's option set-up,
 * writes the globals back into the controls and lays them out. Setting a control from code raises
 * its Click at once, so a restriction or fill that moves a selection runs a whole nested refresh
 * before returning. The change checks in MarkSelected and SetCheckAndClick keep this from looping.
 * Check boxes only enforce mutual exclusion and design rules, then read the boxes, with no full
 * refresh.
 */
#include "design/SELLIST.h"

#include <cmath>

#include "design/DIMGETPAR.h"
#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "state/DIMGLOB.h"

namespace {

constexpr int Gap = 100;

FrmShowSmp& F() { return frmShowSmp; }

// Index of the first selected option of a group, or -1.
template <std::size_t N>
int SelectedOption(const std::array<OptionButton, N>& group) {
  // The first selected option wins; none gives -1, which the readers turn into a count of 0 or
  // ignore.
  for (int i = 0; i < int(N); ++i)
    if (group[i].Value) return i;
  return -1;
}

template <std::size_t N>
void EnableAll(std::array<OptionButton, N>& group) {
  for (OptionButton& option : group) option.Enabled = true;
}

bool SampleDistribution() { return !IsTrue(G.TestSelected); }

// The group shown in frame k has no third alternative.
bool WithoutThirdAlternative(int group) { return G.IntParLabel[2][group].empty(); }

// All three options are captioned, including an empty third label for a group with two
// alternatives.
void CaptionFrameOptions(int frame) {
  const int group = G.IntParGroup[frame];
  for (int j = 0; j < 3; ++j) F().optIntPar[frame][j].Caption = G.IntParLabel[j][group];
}

void FillIntParFrames() {
  // All four frames are captioned and marked, even beyond NoOfIntPar, so a hidden frame that a box
  // click shows later already carries its group.
  for (int k = 0; k < 4; ++k) {
    const int group = G.IntParGroup[k];
    // Only frames 0 to 2 have titles, and a sample-distribution estimation leaves them untitled.
    if (k < 3)
      F().fraIntPar[k].Caption =
          SampleDistribution() && G.Procedure > 0 ? "" : G.IntParTitle[group];
    CaptionFrameOptions(k);
    // Quietly: a click here would read the frames not filled yet into the new groups' choices.
    MarkSelected(F().optIntPar[k], G.IntParChoice[group]);
  }
}

void FillCheckBoxes() {
  // Start from empty boxes, so that the Click handling of each box filled below reads no value
  // left over from the previous design; a box ticked first unticks the later ones.
  for (CheckBox& box : F().chkCheck) box.Value = 0;
  // Each box takes its option's label and stored value. Since every box starts at 0, only a
  // nonzero value raises a Click.
  for (int i = 0; i < G.NoOfChecks; ++i) {
    F().chkCheck[i].Caption = G.OptionLabel[G.CheckOption[i]];
    SetCheckAndClick(i, G.OptionValue[G.CheckOption[i]]);
  }
}

// The interchangeable frames in two columns from y on; returns the y below them.
int PlaceIntParFrames(int y) {
  // Frames 0 and 1 share the first row, and 2 and 3 the second. For example, with a frame height
  // of 900, three groups starting at y 2000 sit at 2000 and 3000 and return 4000.
  const int rowStep = F().fraIntPar[0].Height + Gap;
  const int shown = G.NoOfIntPar < 4 ? G.NoOfIntPar : 4;
  for (int k = 0; k < shown; ++k) {
    F().fraIntPar[k].Top = k < 2 ? y : y + rowStep;
    F().fraIntPar[k].Visible = true;
  }
  return y + (shown > 2 ? 2 : 1) * rowStep;
}

void SetLeftTailVisible(bool visible) { F().chkLeftTail.Visible = visible; }

}  // namespace

bool MonteCarloSession() {
  // Session 0 and any index outside Sessions never count, so with no session open the Monte Carlo
  // parts stay hidden.
  return G.CurSession > 0 && G.CurSession < Integer(G.Sessions.size()) &&
         G.Sessions[G.CurSession].Kind == KindMonteCarlo;
}

// ---- Readers ----

void ReadSamples() { G.NoOfSamples = Integer(SelectedOption(F().optSamples) + 1); }

// Option k stands for a count of k + 1, so tails 3 is two one-sided; no selection stores 0.
void ReadTails() { G.NoOfTails = Integer(SelectedOption(F().optTails) + 1); }

void ReadProcedure() {
  const int selected = SelectedOption(F().optProcedure);
  // With no selection the procedure is kept; the left-tail box shows only for procedure 0.
  if (selected < 0) return;
  G.Procedure = Integer(selected);
  SetLeftTailVisible(selected == 0);
}

void ReadParList() { G.ParListIndex = Integer(F().lstParList.ListIndex); }

void ReadInterim() {
  const int selected = SelectedOption(F().optInterim);
  if (selected >= 0) G.NoOfInterim = Integer(selected);
}

void ReadLeftTail() { G.LeftTail = ToFlag(F().chkLeftTail.Value == 1); }

void ReadIntPar() {
  for (int k = 0; k < G.NoOfIntPar && k < 4; ++k) {
    const int group = G.IntParGroup[k];
    const int selected = SelectedOption(F().optIntPar[k]);
    if (selected < 0) continue;
    // Choices are stored per group rather than per frame, so a group keeps its choice across
    // designs. A choice of 2 in a two-alternative group falls back to 0.
    G.IntParChoice[group] = Integer(selected == 2 && WithoutThirdAlternative(group) ? 0 : selected);
  }
}

void ReadChecks() {
  // Values are stored by option number, for at most three boxes.
  for (int i = 0; i < G.NoOfChecks && i < 3; ++i)
    G.OptionValue[G.CheckOption[i]] = F().chkCheck[i].Value;
}

// ---- Restrictions ----

void DisableOneSample() {
  // The selection moves, with its nested refresh, before the option is disabled.
  if (F().optSamples[0].Value) SelectSamples(1);
  F().optSamples[0].Enabled = false;
}

void DisableTwoSamples() {
  if (F().optSamples[1].Value) SelectSamples(0);
  F().optSamples[1].Enabled = false;
}

void DisableOneSided() {
  if (F().optTails[0].Value) SelectTails(1);
  F().optTails[0].Enabled = false;
}

void DisableTwoOneSided() {
  if (F().optTails[2].Value) SelectTails(1);
  F().optTails[2].Enabled = false;
}

void DisablePointEstimate() {
  F().optProcedure[1].Enabled = false;
  if (F().optProcedure[1].Value) SelectProcedure(0);
}

// ---- Reset, fill, layout ----

void ResetSelectionForm() {
  // Everything a set-up may disable or hide is restored first, so restrictions from the previous
  // design or settings do not accumulate.
  EnableAll(F().optSamples);
  EnableAll(F().optTails);
  EnableAll(F().optProcedure);
  if (MonteCarloSession()) DisablePointEstimate();
  // A test hides the parameter list and procedure frame; LayoutSelectionForm shows them again for
  // a sample distribution.
  if (IsTrue(G.TestSelected)) {
    F().lblParameter.Visible = false;
    F().lstParList.Visible = false;
    F().fraProcedure.Visible = false;
  }
  F().fraInterim.Visible = MonteCarloSession();
  F().lnLine.Visible = false;
  F().lblInterchangeable.Visible = false;
  for (int k = 0; k < 4; ++k) {
    // This shows again the third alternatives that HideThirdAlternative hid.
    for (OptionButton& option : F().optIntPar[k]) option.Visible = true;
    F().fraIntPar[k].Visible = false;
  }
  // Boxes are re-enabled too: only the Binomial set-up disables one, for its own design.
  for (CheckBox& box : F().chkCheck) {
    box.Visible = false;
    box.Enabled = true;
  }
}

void FillSelectionForm() {
  // Selecting from code clicks when the option changes, which runs a nested RefreshSelection; a
  // count of 0 clears the group quietly.
  if (G.NoOfSamples > 0)
    SelectSamples(G.NoOfSamples - 1);
  else
    MarkSelected(F().optSamples, -1);
  if (G.NoOfTails > 0)
    SelectTails(G.NoOfTails - 1);
  else
    MarkSelected(F().optTails, -1);
  F().chkLeftTail.Value = IsTrue(G.LeftTail) ? 1 : 0;
  if (SampleDistribution()) {
    // A procedure outside 0 to 2 clears the group, and a negative ParListIndex becomes 0 before
    // the list is selected.
    if (G.Procedure >= 0 && G.Procedure <= 2)
      SelectProcedure(G.Procedure);
    else
      MarkSelected(F().optProcedure, -1);
    if (G.ParListIndex < 0) G.ParListIndex = 0;
    SetListIndexAndClick(G.ParListIndex);
  }
  if (MonteCarloSession()) MarkSelected(F().optInterim, G.NoOfInterim);
  if (G.NoOfIntPar > 0) FillIntParFrames();
  FillCheckBoxes();
  F().Caption = IsTrue(G.TestSelected) ? G.TestName : G.DistName;
}

void LayoutSelectionForm() {
  FrmShowSmp& f = F();
  // The layout runs top-down, with each part starting Gap below the one before it.
  int y = f.fraSamples.Top + f.fraSamples.Height + Gap;
  // txtHide covers the form while the controls move, and is hidden again at the end.
  f.txtHide.Visible = true;
  if (SampleDistribution()) {
    f.lblParameter.Visible = true;
    f.lstParList.Visible = true;
    f.fraProcedure.Visible = true;
    y += f.fraProcedure.Height + Gap;
  }
  if (MonteCarloSession()) {
    f.fraInterim.Top = y;
    f.fraInterim.Left = f.fraSamples.Left;
    y += f.fraInterim.Height + Gap;
  }
  if (G.NoOfIntPar > 0) {
    f.lnLine.Y1 = f.lnLine.Y2 = y;
    f.lnLine.Visible = true;
    f.lblInterchangeable.Top = y + Gap;
    f.lblInterchangeable.Visible = true;
    y = PlaceIntParFrames(y + Gap + f.lblInterchangeable.Height + Gap);
  }
  const int checkRow = f.chkCheck[0].Height + Gap;
  for (int i = 0; i < G.NoOfChecks && i < 3; ++i) {
    f.chkCheck[i].Top = y;
    f.chkCheck[i].Visible = true;
    y += checkRow;
  }
  if (G.NoOfChecks == 0) y += checkRow;  // the OK button keeps a row of its own
  // For example, two boxes starting at y 3000 with a box height of 300 end at 3800. The form
  // becomes 4250 high, and the OK button's top is 3750 minus its height.
  f.Height = y + 450;
  f.cmdOK.Top = y - 50 - f.cmdOK.Height;
  f.txtHide.Visible = false;
}

void RefreshSelection() {
  // The reset comes before the set-up so that its Disable calls are not undone, and the fill comes
  // after so the controls show the restricted globals. The layout uses the final counts.
  ResetSelectionForm();
  InitDesignOptions();
  FillSelectionForm();
  LayoutSelectionForm();
}

// ---- Check-box rules ----

namespace {

// Life table and log rank test: hazard rates, or incidences when "Incidence" is ticked.
void ShowHazardOrIncidenceGroups(bool logRank) {
  // This runs after the box changes. Frame 0 is fully recaptioned, while frame 1 changes only its
  // first option's caption.
  const bool incidence = F().chkCheck[0].Value == 1;
  G.IntParGroup[0] = incidence ? 7 : 5;
  if (logRank) {
    G.IntParGroup[1] = incidence ? 30 : 8;
    F().optIntPar[1][0].Caption = G.IntParLabel[0][G.IntParGroup[1]];
  }
  CaptionFrameOptions(0);
}

// Shows frame 1 (two groups) or hides it (one group), then lays the form out again.
void ShowSecondGroup(bool shown) {
  F().fraIntPar[1].Visible = shown;
  // NoOfIntPar decides how many frames ReadIntPar reads and the layout places.
  G.NoOfIntPar = shown ? 2 : 1;
  LayoutSelectionForm();
}

}  // namespace

void CheckOptionChanged() {
  const bool firstTicked = F().chkCheck[0].Value == 1;
  if (IsTrue(G.TestSelected)) {
    switch (G.TestIndex) {
      case TestLifeTable: ShowHazardOrIncidenceGroups(false); break;
      case TestLogRank: ShowHazardOrIncidenceGroups(true); break;
      case TestEventsLogRank: ShowSecondGroup(!firstTicked); break;
      case TestRankSum: ShowSecondGroup(firstTicked); break;
      default: break;
    }
  } else if (G.DistIndex == DistBinomial) {
    // Two one-sided tails are disabled for a binomial estimation, or when box 1 is ticked with two
    // samples.
    const bool secondTicked = G.NoOfSamples == 2 && F().chkCheck[1].Value == 1;
    F().optTails[2].Enabled = !(secondTicked || G.Procedure > 0);
  }
}

void SelectionHelpContext() {
  if (G.CurSession < 1) {
    G.HelpContext = 1;
  } else {
    const bool test = IsTrue(G.TestSelected);
    // For example, the log rank test (index 9) gives 300 + 9 + 1 = 310, and the Poisson
    // distribution (6) gives 400 + 6 + 1 = 407.
    G.HelpContext = Single((test ? TestMenuHelpContext : DistMenuHelpContext) +
                           (test ? G.TestIndex : G.DistIndex) + 1);
  }
  F().HelpContextID = int(std::lrint(G.HelpContext));
}

void UnloadDesignToolForms() {
  // Both forms are only marked unloaded and hidden.
  for (Form* form : {static_cast<Form*>(&frmShowPar), static_cast<Form*>(&frmShowIntPar)}) {
    form->Loaded = false;
    form->Visible = false;
  }
}

// ---- Setting values from code ----

void SetCheckAndClick(int box, Integer value) {
  CheckBox& check = F().chkCheck[box];
  // An unchanged value raises nothing. This ends the recursion of chkCheck_Click, since unticking
  // an already empty box raises no Click.
  if (check.Value == value) return;
  check.Value = value;
  chkCheck_Click(box);
}

void SetListIndexAndClick(int index) {
  ListBox& list = F().lstParList;
  // An out-of-range index, or the one already selected, raises no Click.
  if (index < 0 || index >= int(list.Items.size()) || list.ListIndex == index) return;
  list.ListIndex = index;
  lstParList_Click();
}

void SelectSamples(int index) { SelectAndClick(F().optSamples, index, optSamples_Click); }
void SelectTails(int index) { SelectAndClick(F().optTails, index, optTails_Click); }
void SelectProcedure(int index) { SelectAndClick(F().optProcedure, index, optProcedure_Click); }

// ---- Event handling ----

void frmShowSmp_Load(int mainWindowWidth) {
  FrmShowSmp& f = F();
  f.Loaded = true;
  // The form keeps height 0 until LayoutSelectionForm sets it, and sits at the top, 200 in from
  // the right of the main window's width.
  f.Height = 0;
  f.Left = mainWindowWidth - f.Width - 200;
  f.Top = 0;
  SelectionHelpContext();
}

void frmShowSmp_Activate() { SelectionHelpContext(); }

void frmShowSmp_Resize() {
  FrmShowSmp& f = F();
  // txtHide is stretched over the whole form and 10 beyond it.
  f.txtHide.Left = 0;
  f.txtHide.Top = 0;
  f.txtHide.Width = f.Width + 10;
  f.txtHide.Height = f.Height + 10;
}

void optSamples_Click(int) {
  // Each of these option handlers reads its control and then rebuilds the whole form.
  ReadSamples();
  RefreshSelection();
}

void optTails_Click(int) {
  ReadTails();
  RefreshSelection();
}

void optProcedure_Click(int) {
  ReadProcedure();
  RefreshSelection();
}

void lstParList_Click() {
  ReadParList();
  RefreshSelection();
}

void chkCheck_Click(int index) {
  // The design options exclude each other.
  if (F().chkCheck[index].Value == 1)
    for (int other = 0; other < 3; ++other)
      if (other != index) SetCheckAndClick(other, 0);
  // The design rules run once the exclusion has settled the boxes, and ReadChecks then stores the
  // final values.
  CheckOptionChanged();
  ReadChecks();
}

// A group choice changes no other option, so only the reading is needed.
void optIntPar_Click(int, int) { ReadIntPar(); }

void cmdOK_Click() { ApplyDesign(); }

void SelectionControl_GotFocus() { UnloadDesignToolForms(); }
