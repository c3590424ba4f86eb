#pragma once
// vexalor-batch: opens a parameter-settings file, applies overrides, solves one parameter as a
// click on its button does and prints the result, with the core of the desktop program and
// without a window. Messages the desktop program shows in boxes go to the error stream.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/PrintDocument.h"

// Exit statuses.
constexpr int BatchValueFound = 0;
constexpr int BatchRefused = 2;  // unreadable file, no design, unknown label, refused value,
                                 // bad arguments
constexpr int BatchNoValue = 3;  // the calculated field shows "-"

// Writes the current session's graph to a PNG, SVG or PDF file of width x height pixels;
// returns "" or why not (GraphNotDrawn of graphfile/GraphFile.h when there was nothing to draw).
// The tool's --plot uses it; builds without Qt pass none.
using GraphPictureWriter = std::string (*)(const std::string& path, int width, int height);

// Runs the tool on its arguments (without the program name). printStarter makes the printer
// document of --print; builds without Qt pass none.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             GraphPictureWriter plotWriter = nullptr, PdfDocumentStarter printStarter = nullptr);
