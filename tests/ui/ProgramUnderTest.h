#pragma once
// The desktop program for the window suites: started afresh for every test function on a Qt
// platform whose message boxes are answered from a script and recorded.
#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ScriptedPlatform.h"
#include "forms/FrmMain.h"
#include "state/StartUp.h"
#include "ui/frmMain.h"

// What the program remembers between runs goes to a folder of this test program's own, set
// before the first setting is read.
inline const bool SettingsIsolated = [] {
  static QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  return true;
}();

class ProgramUnderTest {
 public:
  // From init(): the start state and the main window on the screen, nothing remembered from an
  // earlier start unless kept.
  void Start(bool keepSettings = false) {
    if (!keepSettings) QSettings("Vexalor", "Vexalor").clear();
    SetPlatform(&platform);
    platform.messages.clear();
    platform.answers.clear();
    platform.onMessage = nullptr;
    platform.fileName.clear();
    platform.printToPdf.clear();
    platform.printDialogs = 0;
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
