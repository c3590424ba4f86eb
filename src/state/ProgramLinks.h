#pragma once
// Wires the design selection to the windows and drivers it sets off (the splash, File "New
// Calculation", the session bookkeeping, the session window's help context and focus).
void InstallDesignLinks();
