#pragma once
// The program's entry point: puts the global state, the catalogue, the label tables and the
// forms into their start state and shows the main window.
#include <string>

inline constexpr const char* AppTitle = "Vexalor";
inline constexpr const char* AppVersion = "1.08";

// The help file in the program's directory: <dir>\Vexalor1.08.hlp.
std::string HelpFileName(const std::string& programDirectory);

void StartUp();
