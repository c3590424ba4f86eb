#pragma once
// Copying and printing the current session: the Edit Copy and File Print commands, the output
// window's Copy and Print buttons and the printer's set-up.
class Surface;

// Shows the print dialog and prepares the printer: its origin 5 % of the page inwards on each
// side, the output font, the printer's line width. Returns the printer's page; nullptr (with
// AbortFlag set) when the dialog was cancelled or the printer failed.
Surface* SetupPrinter();

// Edit Copy: a Calculation or Monte Carlo Simulation goes to the output window with its Copy
// button; a Table goes to the clipboard as rich text, a Graph as a picture. Nothing while a run
// is busy or there is nothing to copy.
void EditCopy();

// File Print of the current session: a Calculation or Monte Carlo Simulation goes to the output
// window with its Print button; a Table or Graph goes to the printer. Nothing without a
// session or with nothing to print.
void PrintCurrentSession();

// The output window's buttons.
void cmdCopyOutput_Click();
void cmdPrintOutput_Click();
