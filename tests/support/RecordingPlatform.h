#pragma once
// A platform for tests: answers message boxes from a script and keeps every message shown.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/RecordingSurface.h"

struct HelpShown {
  std::string helpFile;
  HelpRequest request;
  int context;
};

struct ShownMessage {
  std::string text;
  MsgButtons buttons;
  MsgIcon icon;
  std::string title;
};

struct PictureWritten {
  std::string path;
  int width;
  int height;
};

struct FileDialogShown {
  bool save;
  std::string filter;
  int filterIndex;
  std::string proposedName;
};

class RecordingPlatform : public Platform {
 public:
  RecordingPlatform() { SetPlatform(this); }
  ~RecordingPlatform() override { SetPlatform(nullptr); }

  MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                   const std::string& title) override;
  double Timer() override { return timer; }
  void ShowHelp(const std::string& helpFile, HelpRequest request, int context) override {
    helpShown.push_back({helpFile, request, context});
  }
  void ArrangeWindows(WindowArrangement arrangement, int freeWidth) override {
    arrangements.push_back(arrangement);
    arrangedWidth = freeWidth;
  }
  void ShowModal(Form& form) override { modalForms.push_back(&form); }
  void Beep() override { ++beeps; }
  std::string GetOpenFileName(const std::string& filter, int filterIndex,
                              const std::string& proposedName) override;
  std::string GetSaveFileName(const std::string& filter, int filterIndex,
                              const std::string& proposedName) override;
  std::vector<std::string> ScreenFonts() override { return fonts; }
  void ClearClipboard() override {
    ++clipboardClears;
    clipboardRtf.clear();
    clipboardPlain.clear();
    clipboardPicture = nullptr;
  }
  void SetClipboardRichText(const std::string& rtf, const std::string& plain) override {
    clipboardRtf = rtf;
    clipboardPlain = plain;
  }
  void SetClipboardPicture(PictureBox& picture) override { clipboardPicture = &picture; }
  // The print dialog answers from printerCancels; the page is a fresh recording printer page
  // of printerWidth x printerHeight twips, one character and one line 1 unit each.
  Surface* StartPrinterDocument() override {
    ++printDialogs;
    if (printerCancels) return nullptr;
    printerPage = std::make_unique<RecordingSurface>(1, 1, true);
    printerPage->width = printerWidth;
    printerPage->height = printerHeight;
    return printerPage.get();
  }
  void EndPrinterDocument() override { ++documentsEnded; }
  std::string WriteGraphPicture(const std::string& path, int width, int height) override {
    picturesWritten.push_back({path, width, height});
    return pictureFailure;
  }

  std::vector<ShownMessage> messages;
  std::deque<MsgAnswer> answers;  // used front first; OK/Yes when empty
  double timer = 0;
  int arrangedWidth = 0;  // the free width of the last arrangement
  std::vector<HelpShown> helpShown;
  std::vector<WindowArrangement> arrangements;
  std::vector<Form*> modalForms;
  int beeps = 0;
  std::vector<FileDialogShown> fileDialogs;
  std::deque<std::string> fileNames;  // the dialogs' answers, front first; Cancel ("") when empty
  std::vector<PictureWritten> picturesWritten;
  std::string pictureFailure;      // what WriteGraphPicture answers
  std::vector<std::string> fonts;  // the screen fonts
  int clipboardClears = 0;
  std::string clipboardRtf, clipboardPlain;
  PictureBox* clipboardPicture = nullptr;
  bool printerCancels = false;
  double printerWidth = 1000, printerHeight = 2000;
  int printDialogs = 0;
  int documentsEnded = 0;
  std::unique_ptr<RecordingSurface> printerPage;  // the last document's page
};

// A user who answers the modal dialogs: answer runs once the dialog is shown.
class DialogPlatform : public RecordingPlatform {
 public:
  void ShowModal(Form& form) override {
    RecordingPlatform::ShowModal(form);
    if (answer) answer();
  }
  std::function<void()> answer;
};
