#pragma once
// The output of a Monte Carlo Simulation session: its title lines and its clipboard text (the
// plan of the interim form and the estimates of the Monte Carlo window, columns separated by
// tabs and aligned by measured widths). The drawn version prints the same blocks.
#include <string>

class Surface;

// TitleLines: the window's design line, then the common values of the plan, three to a line
// as "label=value" separated by four blanks.
void MonteCarloTitleLines();
// The clipboard text of the current Monte Carlo Simulation, measured on the surface.
std::string MonteCarloOutputText(const Surface& surface);
// Draws the current Monte Carlo Simulation: title, the plan, the estimates, with rules. On the
// printer it is centred across the page; the output window's picture grows to it.
void PrintMonteCarloOutput(Surface& surface);
