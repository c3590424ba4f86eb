#pragma once
// A printer document under way: the page drawn on, then the end that sends it.
#include <memory>
#include <string>

#include "platform/Surface.h"

class PrintDocument {
 public:
  virtual ~PrintDocument() = default;
  virtual Surface& Page() = 0;
  // Ends the document; returns "" when it went out, otherwise why not.
  virtual std::string End() = 0;
};

// Starts a document that a printer writes into a PDF file at path, without a dialog; nullptr
// and the reason in failure when the file cannot be written.
using PdfDocumentStarter = std::unique_ptr<PrintDocument> (*)(const std::string& path,
                                                              std::string& failure);
