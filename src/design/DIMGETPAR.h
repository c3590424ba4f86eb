#pragma once
// Parameter sets of a design: confirming the selection form's design for the current session,
// and rebuilding a stored session's design and parameter set.

// Click of OK on the selection form.
void ApplyDesign();
// Design, parameter set and value texts of Sessions(CurSession) back into the globals.
void RestoreSession();
