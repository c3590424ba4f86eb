#pragma once
// The two forms of a Monte Carlo Simulation session: the interim-analysis form, where the plan
// is typed and the run started, and the Monte Carlo window with the running estimates and the
// Exit button. Layouts for the current design, the proposed plan, and the forms' events.
#include "forms/FrmMonte.h"
#include "forms/FrmShowIntPar.h"
#include "state/Types.h"

// The current Monte Carlo window, or nullptr when there is none.
FrmMonte* CurrentMonteWindow();

// Loads the interim form afresh and lays it out for the current design with the proposed plan:
// sizes in equal steps up to the design's, the design's level as every reject limit, "1.0"
// (never) as every accept limit, no maximum.
void LayoutIntParForm();
// Lays out the result rows of the current Monte Carlo window for the design.
void LayoutMonteResults();
// Empties the simulation number, rows 0 to n of the level and power estimates and rows 0 to
// n - 1 of the acceptance estimates.
void ClearSimResults(Integer& n);
// Enables or greys the simulation number and the estimate rows in use.
void EnableSimResults(Integer flag);

// ---- Events of the interim form.
void frmShowIntPar_Load();
// The inner size in twips; the form then docks at the lower right of the main window.
void frmShowIntPar_Resize(int innerWidth, int innerHeight);
// Change and focus of any of its text boxes.
void IntParText_Change(TextBox& box);
void IntParText_GotFocus(TextBox& box);
// OK: reads the plan and runs the simulation. A refused plan or design changes nothing.
void IntParOK_Click();

// ---- Events of the Monte Carlo window at winIndex.
void frmMonte_Resize(Integer winIndex, int innerWidth, int innerHeight);
// Exit: stops a run at once; after a run it ends the busy state.
void cmdExit_Click();
