#pragma once
// A platform for tests: answers message boxes from a script and keeps every message shown.
#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"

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
};
