#pragma once
// The Qt platform of the window suites, with message boxes answered from a script and recorded.
#include <QCoreApplication>
#include <QDir>
#include <deque>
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
  MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                   const std::string& title) override {
    messages.push_back({text, title, buttons, icon});
    if (answers.empty()) return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::No;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string ProgramDirectory() override {
    // The tests run from build/tests; the help topics are copied beside the program in build/.
    return QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath().toStdString();
  }
  std::vector<Shown> messages;
  std::deque<MsgAnswer> answers;
};
