#include "design/DesignEntryPoints.h"

#include "drivers/SETOTHER.h"
#include "state/DIMGLOB.h"
#include "state/SplashAbout.h"

namespace {

// The steps of a menu pick that need no selection form: the splash goes, nothing happens while
// Busy, and a first pick opens a Calculation session. The selection form does the rest.
void StartPick() {
  UnloadSplash();
  if (IsTrue(G.Busy)) return;
  if (G.CurSession == 0) {
    Integer newCalculation = FileNewCalculation;
    FileCommand(newCalculation);
  }
}

}  // namespace

// Empty until the selection form and the parameter sets exist; the session bookkeeping already
// calls them where a design has to be set up again.
void InitDesign() {}

void RestoreSession() {}

void PickTestProcedure(Integer) { StartPick(); }

void PickSampleDistribution(Integer) { StartPick(); }
