#pragma once
// The desktop program for the window suites: started afresh for every test function on a Qt
// platform whose message boxes are answered from a script and recorded.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QtTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "forms/FrmMain.h"
#include "state/StartUp.h"
#include "ui/QtPlatform.h"
#include "ui/frmMain.h"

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

class ProgramUnderTest {
 public:
  // From init(): the start state and the main window on the screen.
  void Start() {
    SetPlatform(&platform);
    platform.messages.clear();
    platform.answers.clear();
    StartUp();
    window = std::make_unique<FrmMainWindow>(platform);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  // From cleanup().
  void Stop() {
    window.reset();
    SetPlatform(nullptr);
  }
  // A click on frmMain's menu item at the index.
  void Click(const Menu& menu, int index) {
    QAction* action = window->Action(menu, index);
    QVERIFY(action != nullptr);
    action->trigger();
  }

  ScriptedPlatform platform;
  std::unique_ptr<FrmMainWindow> window;
};
