#pragma once
// Work of other windows and drivers that design selection sets off: the splash window, the
// File commands, the session windows and the procedure families. Each of those modules installs
// its routine here when the program wires itself together; a link not installed does nothing
// (a missing parameter list refuses the design).

struct DesignLinks {
  void (*UnloadSplash)() = nullptr;
  void (*NewCalculation)() = nullptr;            // File "New Calculation"
  void (*SessionWindowHelpContext)(int) = nullptr;
  void (*FamilyParameters)() = nullptr;          // parameter list of the current design
  void (*SeparateTableParams)() = nullptr;
  void (*LayoutSessionWindow)() = nullptr;
  void (*DesignHelpContext)() = nullptr;
  void (*FitCalculationWindow)() = nullptr;      // normal state, height below the last button
  void (*CalculateParameter)() = nullptr;
  void (*StoreSession)() = nullptr;
  void (*FocusSessionWindow)() = nullptr;
};

extern DesignLinks designLinks;

inline void RunLink(void (*link)()) {
  if (link) link();
}
