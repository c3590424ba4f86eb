#include "design/DesignEntryPoints.h"

// Empty until the selection form and the parameter sets exist; the session bookkeeping already
// calls them where a design has to be set up again.
void InitDesign() {}

void RestoreSession() {}
