/*
 * Every File menu command passes through FileCommand. It ignores indexes that name no command, and
 * for the two save commands it first calls CalculateBeforeSaving. It then always stores the
 * current session before dispatching, so that state is kept before a new session is added, a file
 * is opened or saved, or the window closes. NewSession adds a session and, for every kind but
 * Table, shows the cover box of its new window.
 */
#include "drivers/SETOTHER.h"

#include "drivers/DIMCALC.h"
#include "drivers/SessionFile.h"
#include "forms/SessionWindows.h"
#include "output/ClipboardPrint.h"
#include "state/DIMGLOB.h"
#include "state/MainWindowEvents.h"
#include "state/SessionWindowEvents.h"
#include "state/Sessions.h"

namespace {

// Only the nine listed indexes count as commands; any other, such as 4, 6, 9 or 11, gives false,
// and FileCommand then does nothing at all.
bool IsCommand(Integer index) {
  switch (index) {
    case FileNewCalculation:
    case FileNewTable:
    case FileNewGraph:
    case FileNewMonteCarlo:
    case FileOpen:
    case FileSaveBeforeClose:
    case FileSaveAs:
    case FilePrint:
    case FileExit: return true;
    default: return false;
  }
}

// The cover box of a new window, which hides its controls until a design is laid out.
TextBox* CoverBox(Integer kind, Integer winIndex) {
  switch (kind) {
    case KindCalculation: return &CalcForms[winIndex].txtHide;
    case KindGraph: return &GraphForms[winIndex].txtHide;
    case KindMonteCarlo: return &MonteForms[winIndex].txtHide;
    default: return nullptr;  // a Table window shows its empty page at once
  }
}

void NewSession(Integer kind) {
  // A zero from AddSession ends here, so no window is touched; otherwise the window index is read
  // from the session now current.
  if (AddSession(kind) == 0) return;
  const Integer winIndex = G.Sessions[G.CurSession].WinIndex;
  // A Table window gets no cover box (nullptr), so nothing is shown.
  if (TextBox* cover = CoverBox(kind, winIndex)) cover->Visible = true;
}

}  // namespace

void FileCommand(Integer& index) {
  if (!IsCommand(index)) return;
  // This runs before StoreSession, so whatever it changes is part of the stored session that
  // SaveSessionAs then writes.
  if (index == FileSaveAs || index == FileSaveBeforeClose) CalculateBeforeSaving();
  StoreSession();
  switch (index) {
    case FileNewCalculation:
    case FileNewTable:
    case FileNewGraph:
    case FileNewMonteCarlo: NewSession(index); break;
    case FileOpen: OpenSessionFile(); break;
    case FileSaveBeforeClose:
    case FileSaveAs: SaveSessionAs(); break;
    case FilePrint: PrintCurrentSession(); break;
    case FileExit: CloseMainWindow(); break;
    default: break;
  }
}
