#pragma once
// The Graph window: its layout, its events and saving its picture to a file.
#include <string>

#include "state/Types.h"

// Places the picture over the window's inner area (width x height twips), the "&Edit Graph"
// button at its lower right and the cover box over all of it.
void LayoutGraphWindow(Integer winIndex, int innerWidth, int innerHeight);

struct FrmGraph;
class Surface;

// The window's picture, sized to its picture box in pixels.
Surface& SizedPicture(FrmGraph& window);

// Event handlers of the Graph window at winIndex.
// Resize with the new inner size; a minimised window is not laid out.
void frmGraph_Resize(Integer winIndex, int innerWidth, int innerHeight);
// The picture has its new size: the current session's graph is drawn again, with the same axes.
void picPlot_Resize(Integer winIndex);
void cmdEditGraph_Click(Integer winIndex);
// The window became active for its session: laid out again, the series recalculated if its
// result is not valid, its help context re-activated.
void GraphWindowActivated(Integer winIndex);
void picPlot_DblClick(Integer winIndex);

// The picture file formats, by the file's extension (.png, .svg or .pdf in any case).
enum class GraphFileFormat { Unknown, Png, Svg, Pdf };
GraphFileFormat GraphFileFormatOf(const std::string& path);

// What a picture writer answers when the graph has no range to draw (its message has been shown).
extern const char* const GraphNotDrawn;

// The file filter of the save dialog for graph pictures.
extern const char* const GraphPictureFilter;

// "Save Picture As..." of the Graph window: asks for a file name and writes the drawn graph at
// the picture's size; nothing while no graph is drawn or a series runs. A name without one of
// the three extensions gets ".png".
void SaveGraphPicture(Integer winIndex);
