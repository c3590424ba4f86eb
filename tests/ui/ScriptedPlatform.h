#pragma once
// The Qt platform of the window suites, with message boxes answered from a script and recorded,
// and file dialogs that return a scripted name.
#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/QtPlatform.h"

class ScriptedPlatform : public QtPlatform {
 public:
  struct Shown {
    std::string text, title;
    MsgButtons buttons;
    MsgIcon icon;
  };
  MsgAnswer AskUser(const std::string& text, MsgButtons buttons, MsgIcon icon,
                    const std::string& title) override {
    messages.push_back({text, title, buttons, icon});
    if (onMessage) onMessage();
    if (answers.empty()) return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::No;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string ProgramDirectory() override {
    // The tests run from build/tests; the help topics are copied beside the program in build/.
    return QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath().toStdString();
  }
  std::string GetSaveFileName(const std::string&, int, const std::string&) override {
    return fileName;
  }
  std::string GetOpenFileName(const std::string&, int, const std::string&) override {
    return fileName;
  }

  // The print dialog: cancelled while printToPdf is empty, otherwise printing into that file.
  bool AskPrinter(QPrinter& printer) override {
    ++printDialogs;
    if (printToPdf.empty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printToPdf));
    return true;
  }

  std::vector<Shown> messages;
  std::string printToPdf;
  int printDialogs = 0;
  std::deque<MsgAnswer> answers;
  std::function<void()> onMessage;  // runs while a box is open, to look at the windows then
  std::string fileName;             // what the file dialogs return ("" is Cancel)
};
