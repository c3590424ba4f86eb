/*
 * Turns a pick from the test or distribution menu into the design globals and the selection form,
 * and writes the design's one-line head text. A pick goes through PickDesign, which records the
 * design, opens a Calculation session when none is current and calls InitDesign to refresh the
 * selection or fill the distribution's parameter list. BuildHeadText reads the globals those steps
 * and the form leave behind.
 */
#include "design/DIMINIT.h"

#include <cmath>
#include <string>

#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/SETOTHER.h"
#include "forms/Controls.h"
#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"
#include "state/SplashAbout.h"

namespace {

// A number with a leading sign position: a blank for numbers that are not negative.
std::string WithSignPosition(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// Designs whose ticked option is named in the description.
bool OptionsInDescription() {
  if (IsTrue(G.TestSelected))
    return G.TestIndex == TestChiSquare || G.TestIndex == TestRankSum ||
           G.TestIndex == TestSignedRank || G.TestIndex == TestSign;
  return G.DistIndex == DistBinomial || G.DistIndex == DistHypergeometric ||
         G.DistIndex == DistPoisson;
}

std::string ProcedureText() {
  if (G.Procedure == 2) return " Conf. Interval for " + G.ProcText + ".";
  // Normal distribution, procedure 0, list index 0 and NonParametric name a Wilcoxon test:
  // signed-rank for one sample, rank-sum otherwise.
  if (G.DistIndex == DistNormal && G.Procedure == 0 && G.ParListIndex == 0 &&
      IsTrue(G.NonParametric))
    return G.NoOfSamples == 1 ? " Wilcoxon signed-rank test. " : " Wilcoxon rank-sum test. ";
  // Any procedure but 1 shows the caption of option 0.
  const int shown = G.Procedure == 1 ? 1 : 0;
  return " " + frmShowSmp.optProcedure[shown].Caption + " of " + G.ProcText + ".";
}

void PickDesign(bool test, Integer index) {
  const DesignEntry* design = test ? TestProcedureEntry(index) : SampleDistributionEntry(index);
  if (!design) return;  // separator lines
  UnloadSplash();
  // The splash is closed even while busy; nothing else changes then.
  if (IsTrue(G.Busy)) return;
  UnloadDesignToolForms();
  // Session 0 means none is current, so a Calculation session is opened first.
  if (G.CurSession == 0) {
    Integer newCalculation = FileNewCalculation;
    FileCommand(newCalculation);
  }
  FrmShowSmp& f = frmShowSmp;
  if (test) {
    G.TestSelected = TrueFlag;
    G.TestIndex = index;
    G.TestName = StripAccelerator(design->Caption);
    f.chkLeftTail.Visible = true;
  } else {
    G.TestSelected = FalseFlag;
    G.DistIndex = index;
    G.DistName = StripAccelerator(design->Caption);
    f.chkLeftTail.Visible = f.optProcedure[0].Value;
  }
  // Menu base plus index plus one, e.g. index 0 gives base + 1.
  G.HelpContext = Single((test ? TestMenuHelpContext : DistMenuHelpContext) + index + 1);
  SetWindowHelpContext();
  InitDesign();
  G.LastPar = 0;
  if (test) f.txtHide.Visible = false;
  f.Enabled = true;
  if (G.NoOfSamples > 0 && f.optSamples[G.NoOfSamples - 1].Enabled)
    f.optSamples[G.NoOfSamples - 1].SetFocus();
  if (test) f.SetFocus();
}

}  // namespace

void mnuTest_Click(Integer index) { PickDesign(true, index); }
void mnuPar_Click(Integer index) { PickDesign(false, index); }

void InitDesign() {
  G.SimConfInterval = FalseFlag;
  if (IsTrue(G.TestSelected))
    RefreshSelection();
  else
    FillParameterList(G.DistIndex);
}

void BuildHeadText() {
  const bool test = IsTrue(G.TestSelected);
  std::string text = (test ? G.TestName : G.DistName) + ".";
  if (!test) text += ProcedureText();
  // E.g. 2 tails give " 2-sided.".
  text += G.NoOfTails < 3 ? WithSignPosition(G.NoOfTails) + "-sided." : "Two 1-sided.";
  // Only the first three check options are looked at, each named when its value is 1.
  if (OptionsInDescription())
    for (int i = 0; i < G.NoOfChecks && i < 3; ++i)
      if (G.OptionValue[G.CheckOption[i]] == 1)
        text += " " + StripAccelerator(G.OptionLabel[G.CheckOption[i]]) + ".";
  G.HeadText = text;
}

void SetWindowHelpContext() {
  if (Form* window = CurrentSessionWindow()) window->HelpContextID = int(std::lrint(G.HelpContext));
}
