#pragma once
// The selection form's logic: reading the form into the design settings, the restrictions
// the option set-ups impose, filling and laying out the form, and its event handling.
#include <array>
#include <cstddef>

#include "forms/FrmShowSmp.h"

// True when the current session is a Monte Carlo Simulation.
bool MonteCarloSession();

// Readers: the form into the design-setting globals.
void ReadSamples();
void ReadTails();
void ReadProcedure();
void ReadParList();
void ReadInterim();
void ReadLeftTail();
void ReadIntPar();
void ReadChecks();

// Restrictions used by the option set-ups. Moving the selection off the disabled option is a
// click on the new one, so the form and the globals are refreshed before these return.
void DisableOneSample();
void DisableTwoSamples();
void DisableOneSided();
void DisableTwoOneSided();
void DisablePointEstimate();

void ResetSelectionForm();
void FillSelectionForm();
void LayoutSelectionForm();
// Reset, option set-up, fill and layout: the form then offers what the current design allows.
void RefreshSelection();
// Design rules that follow a click on an option check box.
void CheckOptionChanged();
void SelectionHelpContext();

// Unloads the table/graph parameter form and the interim-analysis form, whose layout belongs
// to the design that is being changed.
void UnloadDesignToolForms();

// Selects option `index` of a group without its Click handling (-1 or out of range: none).
// Returns true when the selection changed to a new option.
template <std::size_t N>
bool MarkSelected(std::array<OptionButton, N>& group, int index) {
  const bool changes = index >= 0 && index < int(N) && !group[index].Value;
  for (int i = 0; i < int(N); ++i) group[i].Value = (i == index);
  return changes;
}

// Setting a control's value from code raises the same Click handling as the user's click, at
// once and nested in the caller, whenever the value changes.
template <std::size_t N>
void SelectAndClick(std::array<OptionButton, N>& group, int index, void (*click)(int)) {
  if (MarkSelected(group, index)) click(index);
}
void SetCheckAndClick(int box, Integer value);
void SetListIndexAndClick(int index);

// Selecting one of the samples, tails or procedure options from code.
void SelectSamples(int index);
void SelectTails(int index);
void SelectProcedure(int index);

// Event handling of frmShowSmp.
void frmShowSmp_Load(int mainWindowWidth);
void frmShowSmp_Activate();
void frmShowSmp_Resize();
void optSamples_Click(int index);
void optTails_Click(int index);
void optProcedure_Click(int index);
void lstParList_Click();
void chkCheck_Click(int index);
void optIntPar_Click(int frame, int index);
void cmdOK_Click();
// Focus arriving on an option, a check box or the list.
void SelectionControl_GotFocus();
