/*
 * Defines G, the one DimGlob shared by every module.
 */
#include "state/DIMGLOB.h"

DimGlob G;
