#pragma once
// What the four session windows (Calculation, Table, Graph, Monte Carlo Simulation) do when
// one is created, activated, asked to close and closed. Windows are named by their kind and
// their index in the window array of that kind.
#include <string>

#include "state/Types.h"

// Close reason given when the main window is closing and takes its children with it.
constexpr Integer UnloadModeMainWindowClosing = 4;
// Close reason of the window's own close box.
constexpr Integer UnloadModeCloseBox = 0;

// Adds a session of the kind (0 to 3) with a new window, makes it current and returns its
// session index; 0 for an unknown kind.
Integer AddSession(Integer kind);

// The window became the active one: its session becomes current, and the test menu is
// restricted for a Monte Carlo Simulation or restored for the other kinds.
void ActivateSessionWindow(Integer kind, Integer winIndex);

// The title the window shows: its caption, and the name of its file once the session was
// opened from or saved to one ("Calculation 1 - ttest.dim").
std::string SessionWindowTitle(Integer kind, Integer winIndex);

// Close request with its reason; returns true when the window must stay open (Busy, Cancel
// on the save question, or a save that failed).
bool QueryUnloadSessionWindow(Integer kind, Integer winIndex, Integer unloadMode);

// The window closes: its session is marked Closed; after the last one everything starts afresh.
void UnloadSessionWindow(Integer kind, Integer winIndex);

// The close request followed by the close, as a click on the close box does; true if closed.
bool CloseSessionWindow(Integer kind, Integer winIndex, Integer unloadMode = UnloadModeCloseBox);
