#include "state/MainWindowEvents.h"

#include <algorithm>

#include "drivers/SETOTHER.h"
#include "forms/FrmAboutBox.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "forms/FrmSplash.h"
#include "forms/SessionWindows.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"
#include "state/SessionWindowEvents.h"
#include "state/SplashAbout.h"

namespace {

// Distances of the docked tool windows from the right and bottom edges, in twips.
constexpr int DockRightGap = 200;
constexpr int DockBottomGap = 900;

// The tool window docked at the bottom right for the current session kind, if any.
Form* BottomToolWindow() {
  if (G.CurSession < 1 || static_cast<std::size_t>(G.CurSession) >= G.Sessions.size())
    return nullptr;
  switch (G.Sessions[G.CurSession].Kind) {
    case KindTable:
    case KindGraph: return &frmShowPar;
    case KindMonteCarlo: return &frmShowIntPar;
    default: return nullptr;
  }
}

void Dock(bool afterArrangement) {
  const int W = frmMain.Width;
  const int H = frmMain.Height;
  frmShowSmp.Left = W - frmShowSmp.Width - DockRightGap;
  frmShowSmp.Top = 0;
  if (G.CurSession == 0) {
    // Moving an unloaded splash would bring it back; it is never shown again once gone.
    if (frmSplash.Loaded) {
      frmSplash.Left = (W - frmSplash.Width - DockRightGap) / 2;
      frmSplash.Top = (H - frmSplash.Height - DockBottomGap) / 2;
    }
    return;
  }
  if (afterArrangement && G.LastPar <= 0) return;
  if (Form* bottom = BottomToolWindow()) {
    bottom->Left = W - bottom->Width - DockRightGap;
    bottom->Top = H - bottom->Height - DockBottomGap;
  }
}

bool OnScreen(const Form& form) { return form.Loaded && form.Visible; }

// The width from the left edge of the main window's area to the first docked tool window.
int FreeAreaWidth() {
  int width = frmMain.Width;
  if (OnScreen(frmShowSmp)) width = std::min(width, frmShowSmp.Left);
  if (const Form* bottom = BottomToolWindow(); bottom != nullptr && OnScreen(*bottom))
    width = std::min(width, bottom->Left);
  return std::max(width, 0);
}

void UnloadSessionWindows() {
  G.LastUnloadMode = UnloadModeMainWindowClosing;
  for (std::size_t n = G.Sessions.size() - 1; n >= 1; --n) {
    if (IsTrue(G.SessionFlags[n].Closed)) continue;
    UnloadSessionWindow(G.Sessions[n].Kind, G.Sessions[n].WinIndex);
  }
}

}  // namespace

void MainWindowResize(int width, int height) {
  frmMain.Width = width;
  frmMain.Height = height;
  DockToolWindows();
}

void DockToolWindows() { Dock(false); }

void FileMenuClick(Integer index) {
  UnloadSplash();
  if (IsTrue(G.Busy)) return;
  FileCommand(index);
}

void WindowMenuClick(Integer index) {
  if (G.CurSession < 1) return;
  const int free = FreeAreaWidth();
  switch (index) {
    case 0: platform().ArrangeWindows(WindowArrangement::Cascade, free); break;
    case 1:
      platform().ArrangeWindows(WindowArrangement::TileHorizontal, free);
      platform().ArrangeWindows(WindowArrangement::TileVertical, free);
      break;
    case 2: platform().ArrangeWindows(WindowArrangement::ArrangeIcons, free); break;
    default: return;
  }
  // The tool windows float above the session windows, so they stay in front of any arrangement.
  Dock(true);
}

void HelpMenuClick(Integer index) {
  switch (index) {
    case 0: platform().ShowHelp(G.HelpFile, HelpRequest::Contents, 0); break;
    case 1: platform().ShowHelp(G.HelpFile, HelpRequest::KeywordSearch, 0); break;
    case 2: platform().ShowHelp(G.HelpFile, HelpRequest::HelpOnHelp, 0); break;
    case 4: ShowAboutBox(); break;
    default: break;
  }
}

void ShowContextHelp(int context) {
  platform().ShowHelp(G.HelpFile, HelpRequest::Context, context);
}

bool QueryUnloadMainWindow() {
  for (std::size_t n = 1; n < G.Sessions.size(); ++n) {
    if (IsTrue(G.SessionFlags[n].Closed)) continue;
    if (QueryUnloadSessionWindow(G.Sessions[n].Kind, G.Sessions[n].WinIndex,
                                 UnloadModeMainWindowClosing))
      return true;
  }
  return false;
}

void UnloadMainWindow() {
  UnloadSplash();
  UnloadSessionWindows();
  UnloadForm(frmAboutBox);
  UnloadForm(frmShowIntPar);
  UnloadForm(frmShowPar);
  UnloadForm(frmShowSmp);
  UnloadForm(frmMain);
}

bool CloseMainWindow() {
  if (QueryUnloadMainWindow()) return false;
  UnloadMainWindow();
  return true;
}
