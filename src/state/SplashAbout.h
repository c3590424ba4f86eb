#pragma once
// The two informational windows: the splash that greets the user and the About box.
#include <string>

// "Version 1.0.8": major, minor and revision joined by ".".
std::string VersionText();

// Load of the splash window: its texts and layout; it shows until the user starts working.
void LoadSplash();
// The splash is gone for the rest of the run (a key, a click, the first command, closing).
void UnloadSplash();

// Load of the About box, centred on the screen.
void LoadAboutBox();
// Help "&About...": the About box, shown modally.
void ShowAboutBox();
// Its OK button.
void AboutBoxOK();
