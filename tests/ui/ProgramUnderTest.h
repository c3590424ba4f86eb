#pragma once
// The desktop program for the window suites: started afresh for every test function on a Qt
// platform whose message boxes are answered from a script and recorded.
#include <QAction>
#include <QtTest>
#include <memory>

#include "forms/FrmMain.h"
#include "state/StartUp.h"
#include "ScriptedPlatform.h"
#include "ui/frmMain.h"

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
