#pragma once
// What the main window does with its resize, its menus, F1 and its closing. The shell reports
// the main window's outer size in twips and forwards every command here.
#include "state/Types.h"

// Resize: the new outer size in twips; the tool windows follow.
void MainWindowResize(int width, int height);

// Keeps the selection form at the top right, the splash centred while there is no session,
// and the bottom tool window of the current session at the bottom right.
void DockToolWindows();

// Click of mnuFile(index): the splash goes; the command runs unless Busy.
void FileMenuClick(Integer index);
// Click of mnuWindow(index): Cascade, Tile (ends tiled vertically), Arrange Icons.
void WindowMenuClick(Integer index);
// Click of mnuHelp(index): contents, keyword search, help on help, About.
void HelpMenuClick(Integer index);
// F1: the help topic of the active window or highlighted menu item.
void ShowContextHelp(int context);

// Close request of the main window: every open session window is asked first, told that the
// main window is closing. True when one of them refuses.
bool QueryUnloadMainWindow();
// Unload of the main window: the splash, then every loaded form, last loaded first.
void UnloadMainWindow();
// The close request followed by the unload; true when the main window is gone.
bool CloseMainWindow();
