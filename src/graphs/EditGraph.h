#pragma once
// The graph format dialog frmEditGraph: filled from the globals, checked and stored on OK,
// which redraws the graph and leaves the dialog open; Cancel closes it.
#include "forms/Controls.h"
#include "state/Types.h"

// Fills the dialog from the globals and shows it modally (the Graph window's "&Edit Graph"
// button and a double click on its picture).
void EditGraph();

// Event handlers of the dialog.
void frmEditGraph_Load();
void frmEditGraph_txtXAxisValue_Change(Integer index);
void frmEditGraph_txtYAxisValue_Change(Integer index);
void frmEditGraph_TextGotFocus(TextBox& box);
void frmEditGraph_cmdOK_Click();
void frmEditGraph_cmdCancel_Click();
