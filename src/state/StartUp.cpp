/*
 * StartUp replaces the whole global state G first, so every setting that follows lands on fresh
 * values. It then resets the sessions, builds the catalogue and families, sets the default design
 * and label tables, and sets the output format. ShowShell comes last: it loads the main, selection
 * and parameter forms and then the splash.
 */
#include "state/StartUp.h"

#include <algorithm>

#include "forms/FrmMain.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "forms/SessionWindows.h"
#include "platform/Platform.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/DIMSETPAR.h"
#include "state/LabelTables.h"
#include "state/Sessions.h"
#include "state/SplashAbout.h"

namespace {

void SetDefaultDesign() {
  // A LastPar of 0 means there is no parameter set, so StoreSession stores nothing until a design
  // is confirmed.
  G.LastPar = 0;
  G.NoOfSamples = 2;
  G.NoOfTails = 2;
  G.LeftTail = FalseFlag;
  G.ParListIndex = 0;
  G.Procedure = 0;
  G.NoOfInterim = 0;
  G.CalcPar = 1;
  G.XPar = 2;
  G.ZPar = 0;
}

void SetDefaultOutputFormat() {
  G.TitleLines.assign(1, "");
  G.XAxis = {};
  G.YAxis = {};
  G.CrLf = "\r\n";
  G.OutFontName = "Arial";
  G.OutFontSize = "9";
  G.OutFontBold = 1;
  G.TableColumns = 4;
}

void ShowShell() {
  frmMain = FrmMain{};
  frmMain.Caption = std::string(AppTitle) + AppVersion;
  frmMain.Loaded = true;
  frmMain.Visible = true;
  // On a large screen the main window grows so the docked selection form leaves the first
  // session window uncovered.
  frmMain.Width = std::max(frmMain.Width, platform().ScreenWidth() * 9 / 10);
  frmMain.Height = std::max(frmMain.Height, platform().ScreenHeight() * 9 / 10);

  // Only the title of the selection form shows while there is no design.
  frmShowSmp = FrmShowSmp{};
  frmShowSmp.Height = 0;
  frmShowSmp.Loaded = true;
  frmShowSmp.Visible = true;

  frmShowPar = FrmShowPar{};
  frmShowIntPar = FrmShowIntPar{};
  // No focus request is pending at start.
  FocusRequest.reset();

  LoadSplash();
}

}  // namespace

std::string HelpFileName(const std::string& programDirectory) {
  // The title and version are joined with no separator, then ".hlp" is appended after a backslash.
  return programDirectory + "\\" + AppTitle + AppVersion + ".hlp";
}

void StartUp() {
  G = DimGlob{};
  G.HelpFile = HelpFileName(platform().ProgramDirectory());
  ResetSessions();
  BuildCatalogue();
  ResetFamilies();
  SetDefaultDesign();
  InitIntParLabels();
  InitOptionLabels();
  G.Busy = FalseFlag;
  SetDefaultOutputFormat();
  ShowShell();
}
