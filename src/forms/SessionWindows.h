#pragma once
// The session windows of the four kinds, each kind in its own window array (0 To n).
// Element 0 is never used; a window's index is its place in the array of its kind.
#include <optional>
#include <vector>

#include "forms/FrmCalc.h"
#include "forms/FrmGraph.h"
#include "forms/FrmMonte.h"
#include "forms/FrmTable.h"
#include "state/Types.h"

extern std::vector<FrmCalc> CalcForms;
extern std::vector<FrmTable> TableForms;
extern std::vector<FrmGraph> GraphForms;
extern std::vector<FrmMonte> MonteForms;

// Sizes all four arrays to element 0 alone.
void ResetSessionWindows();

// Appends a window of the kind (0 Calculation, 1 Table, 2 Graph, 3 Monte Carlo Simulation)
// and returns its index; 0 for an unknown kind.
Integer AppendSessionWindow(Integer kind);

// The window of the kind at the index, or nullptr when there is none.
Form* SessionWindow(Integer kind, Integer winIndex);

// A session window named by kind and index.
struct SessionWindowRef {
  Integer Kind = 0;
  Integer WinIndex = 0;
};

// The session window that is to receive the focus; the shell activates it and clears this.
extern std::optional<SessionWindowRef> FocusRequest;
