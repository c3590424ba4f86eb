#pragma once
// vexalor-batch: opens a parameter-settings file, applies overrides, solves one parameter as a
// click on its button does and prints the result, with the core of the desktop program and
// without a window. Messages the desktop program shows in boxes go to the error stream.
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses.
constexpr int BatchValueFound = 0;
constexpr int BatchRefused = 2;   // unreadable file, no design, unknown label, refused value,
                                  // bad arguments
constexpr int BatchNoValue = 3;   // the calculated field shows "-"

// Runs the tool on its arguments (without the program name).
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
