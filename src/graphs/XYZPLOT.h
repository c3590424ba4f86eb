#pragma once
// Drawing a graph: the series of the current session as one curve per z value, with title
// lines, axis titles, ticks, labels, grid, legend and frame, on the graph window's picture or
// the printer page.
#include <vector>

#include "forms/FrmGraph.h"
#include "platform/Surface.h"
#include "state/Types.h"

// Axis ranges and tick steps to draw; 0 means not given (automatic).
struct AxisRecord {
  Double Xmax = 0, Xmin = 0, Xtick = 0;
  Double Ymax = 0, Ymin = 0, Ytick = 0;
};

// Draws the graph of x and y (y[i][z], the no-value mark where a cell has none) on target and
// sets XMin, XMax, XTick, YMin, YMax, YTick to what was drawn. window's picture gives the
// proportions kept on the printer page. Returns false (after its message) when a range is too
// narrow to draw.
bool PlotGraph(const FrmGraph& window, Surface& target, AxisRecord& rec,
               const std::vector<Single>& x, const std::vector<std::vector<Single>>& y);

// Draws the current session's graph on target (the current graph window's picture when it is
// not the printer, or any picture for a Table's series) from the axis texts XAxis(1..3),
// YAxis(1..3), then stores the ranges drawn back into them, so every later drawing reproduces the
// same axes. False when nothing could be drawn (a range too narrow, after its message).
bool DrawGraph(Surface& target);

// The graph window of the current session, or nullptr when there is none.
FrmGraph* CurrentGraphWindow();
