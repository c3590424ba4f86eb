#pragma once
// Printer documents on Qt's printer: the desktop program's after its print dialog, and the
// batch tool's, whose printer writes a PDF file.
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/PrintDocument.h"
#include "ui/QtSurface.h"

// Dots per inch of the printer's page: a classic laser printer's, which the printer line widths
// of 2 and 4 dots are meant for.
constexpr int PrinterResolution = 600;

// A document on a printer the caller owns and has set up; it starts at once.
class QtPrintDocument : public PrintDocument {
 public:
  explicit QtPrintDocument(QPrinter& printer);
  Surface& Page() override { return surface; }
  std::string End() override;

 private:
  QPrinter& printer;
  QtSurface surface;
};

// The batch tool's --print: Qt's printer writing a PDF file (A4, as the printer's default).
std::unique_ptr<PrintDocument> StartPdfDocument(const std::string& path, std::string& failure);
