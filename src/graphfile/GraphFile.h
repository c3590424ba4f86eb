#pragma once
// The current session's graph, drawn as the Graph window draws it, written to a picture file.
// Qt's painters do the drawing offscreen, so the batch tool can use this without a display;
// it is kept apart from the core, which has no Qt.
#include <string>

// Draws the graph at width x height pixels (96 dpi for SVG and PDF, so a PDF page is
// width x height pixels large) in the output font and writes it to path. Returns "" when the
// file was written, otherwise why not: GraphNotDrawn (graphs/GraphWindow.h) when the graph has
// no range to draw (its message has been shown; no file is left), another text when the file
// cannot be written.
std::string WriteGraphFile(const std::string& path, int width, int height);

// Fonts need a GUI application; a program without one (the batch tool) gets an offscreen one.
void EnsureGuiApplication();
