/*
 * Creates, activates, titles and closes the session windows and keeps G's session records in step
 * with them. Each window's Tag holds its session number as decimal text, and every event maps the
 * window back to its session through it. The working globals belong to the current session, so
 * switching always stores the current one with StoreSession before changing G.CurSession and
 * calling ActivateSession. Closing takes two steps: QueryUnloadSessionWindow may refuse, then
 * UnloadSessionWindow unloads the window and picks the next open session.
 */
#include "state/SessionWindowEvents.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "drivers/SaveBeforeClose.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "forms/SessionWindows.h"
#include "graphs/GraphWindow.h"
#include "output/TableWindows.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"

namespace {

constexpr Integer CascadeStepLeft = 150;
constexpr Integer CascadeStepTop = 350;

struct WindowLook {
  const char* kindWord;
  int width;
  int height;
  int helpContext;
};

// Indexed by session kind; AddSession checks the kind with IsKind before LoadSessionWindow reads
// Looks[kind].
constexpr std::array<WindowLook, 4> Looks{{
    {"Calculation", 8850, 4000, 101},
    {"Table", 8850, 4800, 102},
    {"Graph", 8850, 4800, 103},
    {"Monte Carlo Simulation", 8850, 3000, 104},
}};

bool IsKind(Integer kind) { return kind >= KindCalculation && kind <= KindMonteCarlo; }

// The session a window belongs to, from its tag; 0 when the tag names none.
Integer SessionOfWindow(const Form& window) {
  int session = 0;
  const char* first = window.Tag.data();
  const char* last = first + window.Tag.size();
  // The whole tag must be digits: "3" gives 3, while "3x" or an empty tag gives 0.
  const auto [end, error] = std::from_chars(first, last, session);
  if (error != std::errc{} || end != last) return 0;
  // Session 0 holds no window, so a tag of 0 or one past the record count also yields 0.
  if (session < 1 || static_cast<std::size_t>(session) >= G.Sessions.size()) return 0;
  return static_cast<Integer>(session);
}

// Each new window sits one step lower right than the last; when that would leave the main
// window, the cascade starts again at the top left.
void CascadeSessionWindow(Form& window) {
  const int left = G.CascadeLeft + CascadeStepLeft;
  const int top = G.CascadeTop + CascadeStepTop;
  // Example: CascadeLeft 8700 gives left 8850; with a main window 8800 wide the step is outside.
  // The limit is capped at INT16_MAX, so stored positions stay below it.
  const bool inside = left < std::min<int>(frmMain.Width, INT16_MAX) &&
                      top < std::min<int>(frmMain.Height, INT16_MAX);
  // Both coordinates restart at 0 together, even when only one of them ran out of room.
  G.CascadeLeft = inside ? static_cast<Integer>(left) : 0;
  G.CascadeTop = inside ? static_cast<Integer>(top) : 0;
  window.Left = G.CascadeLeft;
  window.Top = G.CascadeTop;
}

void LoadSessionWindow(Integer kind, Form& window) {
  CascadeSessionWindow(window);
  window.Width = Looks[kind].width;
  window.Height = Looks[kind].height;
  window.HelpContextID = Looks[kind].helpContext;
  window.Loaded = true;
}

void UpdateTestMenuFor(Integer kind) {
  if (kind == KindMonteCarlo)
    RestrictTestMenu();
  else
    RestoreTestMenu();
}

// Cancel keeps the window; Yes saves first, and a save that fails keeps it too.
bool RefuseAfterSaveQuestion(const std::string& caption) {
  const std::string question =
      caption + " Has Been Changed." + G.CrLf + G.CrLf + "Save Parameter Settings?";
  const MsgAnswer answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation, caption);
  if (answer == MsgAnswer::Cancel) return true;
  if (answer == MsgAnswer::Yes) return !SaveBeforeClose();
  // No: the window may close without saving.
  return false;
}

}  // namespace

Integer AddSession(Integer kind) {
  // A kind outside the four, or a session count already at INT16_MAX, returns 0 and changes
  // nothing.
  if (!IsKind(kind) || G.Sessions.size() >= static_cast<std::size_t>(INT16_MAX)) return 0;
  // Saves the outgoing session's globals into its record before the new session becomes current.
  StoreSession();
  G.ResultValid = FalseFlag;

  const Integer winIndex = AppendSessionWindow(kind);
  SetCurrentFormIndex(kind, winIndex);
  // SessionFlags and Sessions grow together, so one index n addresses both records of a session.
  G.SessionFlags.emplace_back();
  G.Sessions.emplace_back();
  G.CurSession = static_cast<Integer>(G.Sessions.size() - 1);
  G.Sessions[G.CurSession].Kind = kind;
  G.Sessions[G.CurSession].WinIndex = winIndex;

  Form& window = *SessionWindow(kind, winIndex);
  LoadSessionWindow(kind, window);
  // SessionOfWindow reads this tag in every later event of the window.
  window.Tag = std::to_string(G.CurSession);
  // For example, kind Table with window index 2 gives the caption "Table 2".
  G.SessionCaption = std::string(Looks[kind].kindWord) + " " + std::to_string(winIndex);
  window.Caption = G.SessionCaption;
  window.Visible = true;

  ClearDesign();
  // Only Monte Carlo changes the test menu here; other kinds leave it as it was.
  if (kind == KindMonteCarlo) RestrictTestMenu();
  return G.CurSession;
}

void ActivateSessionWindow(Integer kind, Integer winIndex) {
  const Form* window = SessionWindow(kind, winIndex);
  if (window == nullptr) return;
  const Integer session = SessionOfWindow(*window);
  // A window whose tag names no session skips the switch but still updates the test menu.
  if (session != 0) {
    if (session != G.CurSession) {
      StoreSession();
      G.CurSession = session;
      ActivateSession(G.CurSession);
      if (kind == KindTable) TableWindowActivated(winIndex);
      if (kind == KindGraph) GraphWindowActivated(winIndex);
    }
    // Re-entering a Calculation window always reloads its design from its record.
    if (kind == KindCalculation && G.Sessions[G.CurSession].LastPar > 0)
      ActivateSession(G.CurSession);
  }
  UpdateTestMenuFor(kind);
}

std::string SessionWindowTitle(Integer kind, Integer winIndex) {
  const Form* window = SessionWindow(kind, winIndex);
  if (window == nullptr) return "";
  const Integer session = SessionOfWindow(*window);
  const std::string& path = session == 0 ? std::string() : G.SessionFlags[session].FileName;
  if (path.empty()) return window->Caption;
  // Without a '/', find_last_of gives npos and npos + 1 wraps to 0, so the whole path is used;
  // "/a/b.dim" gives "Calculation 1 - b.dim".
  return window->Caption + " - " + path.substr(path.find_last_of('/') + 1);
}

bool QueryUnloadSessionWindow(Integer kind, Integer winIndex, Integer unloadMode) {
  // The mode is recorded even when the request is refused; UnloadSessionWindow reads it
  // afterwards.
  G.LastUnloadMode = unloadMode;
  // While Busy, every close request is refused.
  if (IsTrue(G.Busy)) return true;
  const Form* window = SessionWindow(kind, winIndex);
  if (window == nullptr) return false;
  const Integer session = SessionOfWindow(*window);
  if (session == 0) return false;
  if (session != G.CurSession) {
    // The globals belong to the active session: keep them in its record and load this one's,
    // so that a save below writes this session and not the active one.
    StoreSession();
    G.CurSession = session;
    ActivateSession(G.CurSession);
  }
  SetCurrentFormIndex(G.Sessions[session].Kind, G.Sessions[session].WinIndex);
  // An unchanged session closes without a question.
  if (!IsTrue(G.SessionFlags[session].Changed)) return false;
  return RefuseAfterSaveQuestion(window->Caption);
}

void UnloadSessionWindow(Integer kind, Integer winIndex) {
  Form* window = SessionWindow(kind, winIndex);
  if (window == nullptr) return;
  UnloadForm(*window);
  // When the main window is closing, only the window goes: its tool window, its Closed flag and
  // the choice of the next session are left alone.
  if (G.LastUnloadMode == UnloadModeMainWindowClosing) return;

  UnloadForm(kind == KindMonteCarlo ? static_cast<Form&>(frmShowIntPar) : frmShowPar);
  if (const Integer session = SessionOfWindow(*window); session != 0)
    G.SessionFlags[session].Closed = TrueFlag;
  if (IsTrue(AnyOpenSession())) {
    ActivateFirstOpenSession();
  } else {
    // With no open session left, the selection form is collapsed to zero height and the session
    // records are reset.
    frmShowSmp.Height = 0;
    ResetSessions();
  }
}

bool CloseSessionWindow(Integer kind, Integer winIndex, Integer unloadMode) {
  // A true result from the query means the window refused, so nothing is unloaded.
  if (QueryUnloadSessionWindow(kind, winIndex, unloadMode)) return false;
  UnloadSessionWindow(kind, winIndex);
  return true;
}
