/*
 * Keeps the session windows of each kind in a global vector whose element 0 is a placeholder, so
 * window indexes start at 1. AppendSessionWindow and SessionWindow pick the vector by kind and
 * hand it to the Append and At templates. ResetSessionWindows shrinks every vector back to its
 * placeholder, which makes every earlier index stale; an append can reallocate, which invalidates
 * pointers returned earlier.
 */
#include "forms/SessionWindows.h"

#include "state/DIMGLOB.h"

// Each vector starts with the unused element 0 already in place, so the first append returns index
// 1.
std::vector<FrmCalc> CalcForms(1);
std::vector<FrmTable> TableForms(1);
std::vector<FrmGraph> GraphForms(1);
std::vector<FrmMonte> MonteForms(1);
std::optional<SessionWindowRef> FocusRequest;

namespace {

template <typename Window>
Integer Append(std::vector<Window>& windows) {
  windows.emplace_back();
  return static_cast<Integer>(windows.size() - 1);
}

template <typename Window>
Form* At(std::vector<Window>& windows, Integer winIndex) {
  // Index 0, the placeholder, and any index past the end give nullptr rather than a window.
  if (winIndex < 1 || static_cast<std::size_t>(winIndex) >= windows.size()) return nullptr;
  return &windows[winIndex];
}

}  // namespace

void ResetSessionWindows() {
  CalcForms.assign(1, FrmCalc{});
  TableForms.assign(1, FrmTable{});
  GraphForms.assign(1, FrmGraph{});
  MonteForms.assign(1, FrmMonte{});
}

Integer AppendSessionWindow(Integer kind) {
  switch (kind) {
    case KindCalculation: return Append(CalcForms);
    case KindTable: return Append(TableForms);
    case KindGraph: return Append(GraphForms);
    case KindMonteCarlo: return Append(MonteForms);
    // An unknown kind appends nothing, and 0 is never a real window index.
    default: return 0;
  }
}

Form* SessionWindow(Integer kind, Integer winIndex) {
  switch (kind) {
    case KindCalculation: return At(CalcForms, winIndex);
    case KindTable: return At(TableForms, winIndex);
    case KindGraph: return At(GraphForms, winIndex);
    case KindMonteCarlo: return At(MonteForms, winIndex);
    default: return nullptr;
  }
}
