/*
 * Draws the current session's graph into a PNG image, an SVG generator or a PDF writer through a
 * QtSurface, choosing by file extension. WriteGraphFile checks the name and size, makes sure a GUI
 * application exists and probes that the file can be opened for writing. It then lets that
 * format's writer draw in the output font. A graph that could not be drawn has its file removed
 * and yields GraphNotDrawn, and an empty file counts as not written.
 */
#include "graphfile/GraphFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "graphs/GraphWindow.h"
#include "graphs/XYZPLOT.h"
#include "output/DIMPRINTCOPY.h"
#include "ui/QtSurface.h"

namespace {

constexpr int DotsPerInch = 96;
// Converts pixels to PDF points: a 960-pixel width gives 960 * 0.75 = 720 points, which is 10
// inches.
constexpr double PointsPerPixel = 72.0 / DotsPerInch;

bool DrawOn(QtSurface& surface) {
  ApplyOutputFont(surface);
  return DrawGraph(surface);
}

// Whether the graph was drawn; written tells whether the file was.
bool WritePng(const QString& path, int width, int height, bool& written) {
  QtSurface surface(width, height);
  const bool drawn = DrawOn(surface);
  // The image is saved only after a successful draw, so a failed graph never writes a PNG.
  written = drawn && surface.Image().save(path, "PNG");
  return drawn;
}

bool WriteSvg(const QString& path, int width, int height) {
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setSize(QSize(width, height));
  generator.setViewBox(QRect(0, 0, width, height));
  generator.setResolution(DotsPerInch);
  QtSurface surface(generator, false);
  return DrawOn(surface);
}

bool WritePdf(const QString& path, int width, int height) {
  QPdfWriter writer(path);
  writer.setResolution(DotsPerInch);
  writer.setPageSize(
      QPageSize(QSizeF(width * PointsPerPixel, height * PointsPerPixel), QPageSize::Point));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QtSurface surface(writer, false);
  return DrawOn(surface);
}

}  // namespace

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  // A platform that is already set is kept; without one, the offscreen plugin lets fonts work with
  // no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // argc and argv are static because QGuiApplication requires them to stay valid for its whole
  // life; the static application lives until the program exits.
  static int argc = 1;
  static char name[] = "vexalor";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

std::string WriteGraphFile(const std::string& path, int width, int height) {
  const GraphFileFormat format = GraphFileFormatOf(path);
  if (format == GraphFileFormat::Unknown) return "the picture file must end in .png, .svg or .pdf";
  if (width < 1 || height < 1) return "the picture must be at least 1 pixel wide and high";
  EnsureGuiApplication();
  const QString file = QString::fromStdString(path);
  {
    // The painters below say nothing when they cannot write; find that out first.
    QFile probe(file);
    if (!probe.open(QIODevice::WriteOnly)) return "cannot write " + path;
  }
  // Only the PNG writer reports written by itself; for SVG and PDF the file-size check below
  // decides.
  bool written = true;
  bool drawn = true;
  switch (format) {
    case GraphFileFormat::Png: drawn = WritePng(file, width, height, written); break;
    case GraphFileFormat::Svg: drawn = WriteSvg(file, width, height); break;
    case GraphFileFormat::Pdf: drawn = WritePdf(file, width, height); break;
    case GraphFileFormat::Unknown: break;
  }
  if (!drawn) {
    // The probe has already created the file, so it is removed to leave no file behind for an
    // undrawn graph.
    QFile::remove(file);
    return GraphNotDrawn;
  }
  if (!written || QFileInfo(file).size() == 0) return "cannot write " + path;
  return "";
}
