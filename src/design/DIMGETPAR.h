#pragma once
// Parameter sets of a design: confirming the selection form's design for the current session,
// and rebuilding a stored session's design and parameter set.
#include <optional>

#include "state/DIMGLOB.h"

// Click of OK on the selection form.
void ApplyDesign();
// Design, parameter set and value texts of Sessions(CurSession) back into the globals.
void RestoreSession();
// The highest position of the parameter list the record's design builds, or nothing when the
// design builds none (its computations are not available). Changes nothing: the current
// session, its design and the selection form stay as they were.
std::optional<Integer> DesignLastPar(const SessionRec& rec);
