#pragma once
// Saving a session whose window is about to close (the Yes answer of the close question).

// Runs the file command that saves Sessions(CurSession) to a parameter-settings file.
void SaveBeforeClose();
