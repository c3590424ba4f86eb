/*
 * Fills the callbacks in designLinks so that the design code reaches the splash, File "New
 * Calculation", the session records and the current session window through them. The window
 * helpers act on the session named by G.CurSession and do nothing when it is 0 or out of range.
 */
#include "state/ProgramLinks.h"

#include "design/DesignLinks.h"
#include "drivers/SETOTHER.h"
#include "forms/SessionWindows.h"
#include "output/DIMGNRL.h"
#include "procedures/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"
#include "state/SplashAbout.h"

namespace {

const SessionRec* CurrentRecord() {
  if (G.CurSession < 1 || static_cast<std::size_t>(G.CurSession) >= G.Sessions.size()) return nullptr;
  return &G.Sessions[G.CurSession];
}

void NewCalculation() {
  Integer index = FileNewCalculation;
  FileCommand(index);
}

void SetCurrentWindowHelpContext(int context) {
  if (const SessionRec* rec = CurrentRecord())
    if (Form* window = SessionWindow(rec->Kind, rec->WinIndex)) window->HelpContextID = context;
}

void FocusCurrentWindow() {
  // Only records the current window in FocusRequest; the focus is not moved here.
  if (const SessionRec* rec = CurrentRecord()) FocusRequest = SessionWindowRef{rec->Kind, rec->WinIndex};
}

}  // namespace

void InstallDesignLinks() {
  designLinks.UnloadSplash = UnloadSplash;
  designLinks.NewCalculation = NewCalculation;
  designLinks.SessionWindowHelpContext = SetCurrentWindowHelpContext;
  designLinks.FamilyParameters = FamilyParameters;
  designLinks.SeparateTableParams = SeparateTableParams;
  designLinks.StoreSession = StoreSession;
  designLinks.FocusSessionWindow = FocusCurrentWindow;
}
