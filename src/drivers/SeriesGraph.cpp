// Hook for the graph drawing: a Graph session computes its series and, until the graph
// drawing fills this in, shows nothing.
#include "drivers/POWERINT.h"

void DrawSeriesGraph() {}
