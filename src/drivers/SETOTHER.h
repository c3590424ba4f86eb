#pragma once
// The File menu commands, shared by the desktop program and the batch tool.
#include "state/Types.h"

// File menu indexes.
constexpr Integer FileNewCalculation = 0;
constexpr Integer FileNewTable = 1;
constexpr Integer FileNewGraph = 2;
constexpr Integer FileNewMonteCarlo = 3;
constexpr Integer FileOpen = 5;
constexpr Integer FileSaveBeforeClose = 7;
constexpr Integer FileSaveAs = 8;
constexpr Integer FilePrint = 10;
constexpr Integer FileExit = 12;

// Runs the File command of the index: New 0 to 3 add a session of that kind with its window,
// 10 prints the current session, 12 closes the main window (after every session window's close
// question). Separators and indexes outside 0 to 12 do nothing.
void FileCommand(Integer& index);
