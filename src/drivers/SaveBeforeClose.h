#pragma once
// Saving a session whose window is about to close (the Yes answer of the close question).

// Stores the current session and runs Save As for it. Returns false only when the save was
// tried and failed, so that the window stays open and nothing is lost; Cancel in the dialog
// lets the window close unsaved.
bool SaveBeforeClose();
