#pragma once
// The platform services of the desktop program, backed by Qt.
#include <functional>
#include <map>
#include <memory>

#include "platform/Platform.h"

class QMdiArea;
class QPrinter;
class PrintDocument;
class QWidget;
class HelpViewer;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // Brings the windows up to date first, so that the box is read beside the state it is about.
  MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                   const std::string& title) final;
  void DoEvents() override;
  std::string ProgramDirectory() override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  void ShowHelp(const std::string& helpFile, HelpRequest request, int context) override;
  void ArrangeWindows(WindowArrangement arrangement, int freeWidth) override;
  void ShowModal(Form& form) override;
  std::string GetOpenFileName(const std::string& filter, int filterIndex,
                              const std::string& proposedName) override;
  std::string GetSaveFileName(const std::string& filter, int filterIndex,
                              const std::string& proposedName) override;
  std::vector<std::string> ScreenFonts() override;
  std::string WriteGraphPicture(const std::string& path, int width, int height) override;
  std::unique_ptr<Surface> NewPicture() override;
  void ClearClipboard() override;
  void SetClipboardRichText(const std::string& rtf, const std::string& plain) override;
  void SetClipboardPicture(PictureBox& picture) override;
  Surface* StartPrinterDocument() override;
  void EndPrinterDocument() override;

  // Message boxes are modal to this window (the main window once it exists).
  void SetDialogParent(QWidget* parent) { dialogParent = parent; }
  // Runs before a message box opens: shows what the core has changed so far.
  void SetBeforeMessage(std::function<void()> refresh) { beforeMessage = std::move(refresh); }
  // The area that holds the session windows.
  void SetMdiArea(QMdiArea* area) { mdiArea = area; }
  // How the window of a form is shown modally.
  void RegisterModal(const Form* form, std::function<void()> show) {
    modalShows[form] = std::move(show);
  }

  HelpViewer* Help() const { return help.get(); }

 protected:
  // The modal box itself; returns the button pressed.
  virtual MsgAnswer AskUser(const std::string& text, MsgButtons buttons, MsgIcon icon,
                            const std::string& title);
  // The print dialog on the printer; true when the user chose to print.
  virtual bool AskPrinter(QPrinter& printer);

 private:
  std::function<void()> beforeMessage;
  QWidget* dialogParent = nullptr;
  QMdiArea* mdiArea = nullptr;
  std::map<const Form*, std::function<void()>> modalShows;
  std::unique_ptr<HelpViewer> help;
  // Kept between jobs, so the dialog offers the last choices again.
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<PrintDocument> document;
};
