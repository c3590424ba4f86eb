#pragma once
// What the core asks of its platform. The Qt shell, the batch tool and the tests each
// install their own implementation with SetPlatform.
#include <memory>
#include <string>
#include <vector>

#include "platform/Surface.h"

enum class MsgButtons { OK, OKCancel, YesNoCancel, YesNo };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Yes, No };

// Requests to the help viewer, by their classic command codes.
enum class HelpRequest { Context = 1, HelpOnHelp = 4, Contents = 15, KeywordSearch = 257 };

// Arrangements of the session windows inside the main window.
enum class WindowArrangement { Cascade, TileHorizontal, TileVertical, ArrangeIcons };

struct Form;
struct PictureBox;

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box; returns the button pressed.
  virtual MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                           const std::string& title) = 0;
  // The system beep.
  virtual void Beep() {}
  // Lets the event loop run once, so that Cancel and Exit can be pressed during long work.
  virtual void DoEvents() {}
  // Seconds since midnight, as the system timer gives them.
  virtual double Timer();
  // Directory the program was started from (the help files live there).
  virtual std::string ProgramDirectory() { return "."; }
  // Size of the screen in twips (15 twips to a pixel at 96 dpi).
  virtual int ScreenWidth() { return 1024 * 15; }
  virtual int ScreenHeight() { return 768 * 15; }
  // Opens the help viewer on the help file; context is the topic number for HelpRequest::Context.
  virtual void ShowHelp(const std::string& /*helpFile*/, HelpRequest /*request*/, int /*context*/) {
  }
  // Arranges the session windows of the main window within the part of its area the tool
  // windows leave free: freeWidth twips from the area's left edge.
  virtual void ArrangeWindows(WindowArrangement /*arrangement*/, int /*freeWidth*/) {}
  // Shows the window of a form modally; returns when it is closed.
  virtual void ShowModal(Form& /*form*/) {}
  // The file dialogs. filter lists description and pattern pairs separated by "|";
  // filterIndex (from 1) names the pair shown first. Return the chosen path, "" on Cancel.
  // The save dialog asks before overwriting and accepts only existing folders.
  virtual std::string GetOpenFileName(const std::string& /*filter*/, int /*filterIndex*/,
                                      const std::string& /*proposedName*/) {
    return "";
  }
  virtual std::string GetSaveFileName(const std::string& /*filter*/, int /*filterIndex*/,
                                      const std::string& /*proposedName*/) {
    return "";
  }
  // Writes the current session's graph, drawn as on the Graph window's picture, to a PNG, SVG
  // or PDF file of width x height pixels. Returns "" when written, otherwise why not.
  virtual std::string WriteGraphPicture(const std::string& /*path*/, int /*width*/,
                                        int /*height*/) {
    return "pictures cannot be written here";
  }
  // The names of the screen fonts, in the platform's order.
  virtual std::vector<std::string> ScreenFonts() { return {}; }
  // The surface of a new picture box; a character surface unless the platform draws pictures.
  virtual std::unique_ptr<Surface> NewPicture();

  // The clipboard: emptied, then given a rich-text document (with a plain text beside it for
  // readers without rich text) or the picture of a picture box.
  virtual void ClearClipboard() {}
  virtual void SetClipboardRichText(const std::string& /*rtf*/, const std::string& /*plain*/) {}
  virtual void SetClipboardPicture(PictureBox& /*picture*/) {}

  // The printer: shows the print dialog (its copies go to the printer) and starts a document.
  // Returns the page to draw on, in its own pixels until a scale is set, or nullptr when the
  // dialog was cancelled or the printer cannot be used.
  virtual Surface* StartPrinterDocument() { return nullptr; }
  // Ends the document started last, which sends it to the printer.
  virtual void EndPrinterDocument() {}
};

// The surface of a picture box, made by the platform on first use.
Surface& PictureOf(PictureBox& box);

// The platform in use; a silent one that answers OK/Yes until another is installed.
Platform& platform();
void SetPlatform(Platform* p);

// Shorthand for the common OK-only message box.
inline MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                        MsgIcon icon = MsgIcon::None, const std::string& title = "") {
  return platform().MsgBox(text, buttons, icon, title);
}
