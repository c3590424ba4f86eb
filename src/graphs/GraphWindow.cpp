/*
 * The Graph windows. This code lays out the picture, the edit button and the cover box in twips
 * and sizes the picture in pixels at 15 twips each. It redraws only the current session's window,
 * because the globals in G hold only that session's series and axes. It also opens the format
 * dialog for that window and saves its drawn graph through the platform's picture writer, which
 * picks the format by file extension.
 */
#include "graphs/GraphWindow.h"

#include <algorithm>
#include <cctype>

#include "drivers/POWERINT.h"
#include "forms/SessionWindows.h"
#include "graphs/EditGraph.h"
#include "graphs/XYZPLOT.h"
#include "output/DIMPRINTCOPY.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"

const char* const GraphNotDrawn = "the graph cannot be drawn";

const char* const GraphPictureFilter =
    "PNG Picture (*.png)|*.png|SVG Drawing (*.svg)|*.svg|PDF Document (*.pdf)|*.pdf";

namespace {

constexpr int EdgeTwips = 100;  // between the button and the window's lower right corner
constexpr int TwipsPerPixel = 15;
constexpr int HelpContextGraphShown = 1031;

// Index 0 is the unused placeholder, so valid indexes run from 1 to size - 1.
FrmGraph* GraphWindowAt(Integer winIndex) {
  if (winIndex <= 0 || winIndex >= static_cast<Integer>(GraphForms.size())) return nullptr;
  return &GraphForms[winIndex];
}

// The window shows the current session, so the globals hold its series and axes.
FrmGraph* CurrentSessionsGraphWindow(Integer winIndex) {
  FrmGraph* window = GraphWindowAt(winIndex);
  return window != nullptr && window == CurrentGraphWindow() ? window : nullptr;
}

}  // namespace

Surface& SizedPicture(FrmGraph& window) {
  Surface& picture = PictureOf(window.picPlot);
  picture.SetScaleUnit(ScaleUnit::Pixels);
  // A picture box of 3000 x 1500 twips gives a 200 x 100 pixel surface; anything under 15 twips
  // still gets 1 pixel.
  picture.Resize(std::max(window.picPlot.Width / TwipsPerPixel, 1),
                 std::max(window.picPlot.Height / TwipsPerPixel, 1));
  return picture;
}

// The window's frame is the platform's own: the layout works from the inner area, where the
// classic layout subtracted a 450-twip frame from the outer size.
void LayoutGraphWindow(Integer winIndex, int innerWidth, int innerHeight) {
  FrmGraph* window = GraphWindowAt(winIndex);
  if (window == nullptr) return;
  const int width = std::max(innerWidth, 0);
  const int height = std::max(innerHeight, 0);
  // Compared before the new size is stored, so a layout at an unchanged size triggers no redraw.
  const bool resized = window->picPlot.Width != width || window->picPlot.Height != height;
  window->picPlot.Left = 0;
  window->picPlot.Top = 0;
  window->picPlot.Width = width;
  window->picPlot.Height = height;
  // With an inner width of 6000 twips and a 1200-twip button, the button's left edge is 6000 - 100
  // - 1200 = 4700.
  window->cmdEditGraph.Left = width - EdgeTwips - window->cmdEditGraph.Width;
  window->cmdEditGraph.Top = height - EdgeTwips - window->cmdEditGraph.Height;
  window->txtHide.Left = 0;
  window->txtHide.Top = 0;
  window->txtHide.Width = width;
  window->txtHide.Height = height;
  if (resized) picPlot_Resize(winIndex);
}

void frmGraph_Resize(Integer winIndex, int innerWidth, int innerHeight) {
  const FrmGraph* window = GraphWindowAt(winIndex);
  // A minimised window keeps its last layout and picture size.
  if (window == nullptr || window->State == WindowState::Minimized) return;
  LayoutGraphWindow(winIndex, innerWidth, innerHeight);
}

void picPlot_Resize(Integer winIndex) {
  FrmGraph* window = GraphWindowAt(winIndex);
  if (window == nullptr) return;
  Surface& picture = SizedPicture(*window);
  // Another session's window keeps its picture: the globals hold the current session's series.
  if (window == CurrentGraphWindow() && IsTrue(G.ResultValid)) DrawGraph(picture);
}

// The series driver's hook once a Graph's series is computed: the graph in the output font.
void DrawSeriesGraph() {
  FrmGraph* window = CurrentGraphWindow();
  if (window == nullptr) return;
  Surface& picture = SizedPicture(*window);
  ApplyOutputFont(picture);
  DrawGraph(picture);
}

void GraphWindowActivated(Integer winIndex) {
  FrmGraph* window = GraphWindowAt(winIndex);
  if (window == nullptr) return;
  // Laying out again at the stored size redraws nothing; ComputeSeries runs next, and its hook
  // DrawSeriesGraph redraws the picture once a series is computed.
  LayoutGraphWindow(winIndex, window->picPlot.Width, window->picPlot.Height);
  ComputeSeries();
  window->HelpContextID = HelpContextGraphShown;
}

void cmdEditGraph_Click(Integer winIndex) {
  // A window of another session does nothing, because the dialog edits the current session's
  // globals.
  if (CurrentSessionsGraphWindow(winIndex) != nullptr) EditGraph();
}

void picPlot_DblClick(Integer winIndex) { cmdEditGraph_Click(winIndex); }

GraphFileFormat GraphFileFormatOf(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  // A dot followed by a slash belongs to a directory, so "dir.v2/plot" has no extension.
  if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos)
    return GraphFileFormat::Unknown;
  std::string extension = path.substr(dot + 1);
  // Lowercased through unsigned char, so any case of the extension matches and bytes above 127 are
  // valid input for tolower.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return GraphFileFormat::Png;
  if (extension == "svg") return GraphFileFormat::Svg;
  if (extension == "pdf") return GraphFileFormat::Pdf;
  return GraphFileFormat::Unknown;
}

void SaveGraphPicture(Integer winIndex) {
  const FrmGraph* window = CurrentSessionsGraphWindow(winIndex);
  // A visible cover box means no graph is drawn; G.Busy means a series is running.
  if (window == nullptr || window->txtHide.Visible || IsTrue(G.Busy)) return;
  std::string path = platform().GetSaveFileName(GraphPictureFilter, 1, window->Caption + ".png");
  if (path.empty()) return;
  // "plot" becomes "plot.png" and "plot.jpg" becomes "plot.jpg.png".
  if (GraphFileFormatOf(path) == GraphFileFormat::Unknown) path += ".png";
  const std::string failure = platform().WriteGraphPicture(
      path, window->picPlot.Width / TwipsPerPixel, window->picPlot.Height / TwipsPerPixel);
  if (!failure.empty())
    MsgBox("The picture was not saved: " + failure, MsgButtons::OK, MsgIcon::Exclamation,
           window->Caption);
}
