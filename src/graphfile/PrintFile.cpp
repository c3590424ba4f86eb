/*
 * Printer documents on QPrinter. QtPrintDocument paints on a printer the caller owns through a
 * QtSurface and reports on End whether painting worked. PdfDocument owns a high-resolution printer
 * set to PDF output and forwards to an inner QtPrintDocument. StartPdfDocument probes the file and
 * checks that painting began before it returns the document.
 */
#include "graphfile/PrintFile.h"

#include <QFile>
#include <QFileInfo>

#include "graphfile/GraphFile.h"

namespace {

// A document that owns its printer.
class PdfDocument : public PrintDocument {
 public:
  explicit PdfDocument(const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(PrinterResolution);
    // The inner document is created only after the printer is configured, because its surface
    // starts painting at once.
    document = std::make_unique<QtPrintDocument>(printer);
  }
  Surface& Page() override { return document->Page(); }
  std::string End() override { return document->End(); }

 private:
  // Declared before document, so the printer is built first and destroyed after the document that
  // refers to it.
  QPrinter printer{QPrinter::HighResolution};
  std::unique_ptr<QtPrintDocument> document;
};

}  // namespace

QtPrintDocument::QtPrintDocument(QPrinter& printer) : printer(printer), surface(printer, true) {}

std::string QtPrintDocument::End() {
  const bool drawing = surface.Painter().isActive();
  if (drawing) surface.Painter().end();
  // An inactive painter means the page never started; both that and a printer error are reported
  // as a failure.
  if (!drawing || printer.printerState() == QPrinter::Error) return "the printer failed";
  // For PDF output, an empty file means nothing reached the disk.
  if (printer.outputFormat() == QPrinter::PdfFormat &&
      QFileInfo(printer.outputFileName()).size() == 0)
    return "cannot write " + printer.outputFileName().toStdString();
  return "";
}

std::unique_ptr<PrintDocument> StartPdfDocument(const std::string& path, std::string& failure) {
  EnsureGuiApplication();
  const QString file = QString::fromStdString(path);
  {
    // The printer says nothing when it cannot write; find that out first.
    QFile probe(file);
    if (!probe.open(QIODevice::WriteOnly)) {
      failure = "cannot write " + path + ": " + probe.errorString().toStdString();
      return nullptr;
    }
  }
  auto document = std::make_unique<PdfDocument>(file);
  // An inactive painter here means the printer could not start the document.
  if (!static_cast<QtSurface&>(document->Page()).Painter().isActive()) {
    failure = "cannot write " + path;
    return nullptr;
  }
  return document;
}
