#include "state/DIMSETPAR.h"

#include "state/DIMGLOB.h"

void BuildCatalogue() {}
