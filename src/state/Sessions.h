#pragma once
// Session bookkeeping: one record per session window, and the current session whose settings
// live in the globals. A record is brought up to date only while its results are valid.
#include "state/DIMGLOB.h"

// Sizes Sessions, SessionFlags and the four window arrays to element 0 alone, no session is
// current and the cascade starts again at the top left.
void ResetSessions();

// Copies the globals into Sessions(CurSession), but only while ResultValid is true and a design
// is chosen; marks the session Changed.
void StoreSession();

// Copies the design settings of Sessions(CurSession) back into the globals (LastPar last) and
// sets the selection form up for them.
void RestoreDesign();

// Makes the session current: its window becomes the current one of its kind, the tool forms
// are unloaded and its design (if any) is restored.
void ActivateSession(Integer& session);

// Forgets the current design: no test, no distribution, no parameter set.
void ClearDesign();

// True (-1) when a session from 1 up is not Closed.
Integer AnyOpenSession();

// Makes the lowest-numbered session that is not Closed the current one and activates it.
void ActivateFirstOpenSession();

// Disables / enables the test procedures a Monte Carlo Simulation session cannot use.
void RestrictTestMenu();
void RestoreTestMenu();

// Sets the enabled state of the window of every open session.
void EnableSessionWindows(bool enabled);

// Makes winIndex the current window index of the kind (CurCalcForm, CurTableForm, ...).
void SetCurrentFormIndex(Integer kind, Integer winIndex);

// The window of the current session, or nullptr when there is none.
struct Form;
Form* CurrentSessionWindow();

// Asks the shell to give the current session's window the focus.
void FocusCurrentSessionWindow();
