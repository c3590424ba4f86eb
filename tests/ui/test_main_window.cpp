// The main window of the desktop program driven through its real Qt windows.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "ProgramUnderTest.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowSmp.h"
#include "forms/FrmSplash.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "ScriptedPlatform.h"
#include "ui/HelpViewer.h"
#include "ui/SessionSubWindow.h"
#include "ui/Twips.h"
#include "ui/frmAboutBox.h"
#include "ui/frmMain.h"
#include "ui/frmShowSmp.h"
#include "ui/frmSplash.h"

namespace {

const int RestrictedTests[] = {2, 10, 12, 13, 14, 17, 18};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  ProgramUnderTest program;
  ScriptedPlatform& platform = program.platform;
  std::unique_ptr<FrmMainWindow>& window = program.window;

  void Click(const Menu& menu, int index) { program.Click(menu, index); }
  SessionSubWindow* View(Integer kind, Integer winIndex) { return window->SessionView(kind, winIndex); }

 private slots:
  void init() { program.Start(); }
  void cleanup() { program.Stop(); }

  void startsWithCaptionSplashAndSelectionFormTitleOnly() {
    QCOMPARE(window->windowTitle(), QString("Vexalor1.08"));
    QVERIFY(window->SplashWindow()->isVisible());
    QVERIFY(window->SelectionWindow()->isVisible());
    QCOMPARE(window->SelectionWindow()->height(), 1);
    const QPoint origin = window->MdiArea()->viewport()->mapToGlobal(QPoint(0, 0));
    const int W = Twips(window->frameGeometry().width());
    const int H = Twips(window->frameGeometry().height());
    QCOMPARE(window->SplashWindow()->pos(),
             origin + QPoint(Pixels((W - frmSplash.Width - 200) / 2),
                             Pixels((H - frmSplash.Height - 900) / 2)));
    QCOMPARE(window->SelectionWindow()->x(), origin.x() + Pixels(W - frmShowSmp.Width - 200));
  }

  // Every event ends in a refresh of all windows; the logo is drawn once, not each time.
  void splashLogoIsDrawnOnce() {
    const auto* logo = window->SplashWindow()->findChild<QLabel*>("imgLogo");
    QVERIFY(logo != nullptr);
    const qint64 drawn = logo->pixmap().cacheKey();
    QVERIFY(!logo->pixmap().isNull());
    FrmMainWindow::AfterEvent();
    FrmMainWindow::AfterEvent();
    QCOMPARE(logo->pixmap().cacheKey(), drawn);
  }

  void menusFollowTheirFormStruct() {
    const Menu* all[] = {&frmMain.mnuFile, &frmMain.mnuEdit, &frmMain.mnuTest,
                         &frmMain.mnuPar,  &frmMain.mnuWindow, &frmMain.mnuHelp};
    for (const Menu* menu : all) {
      QMenu* qmenu = window->MenuOf(*menu);
      QCOMPARE(qmenu->title(), QStr(menu->Caption));
      const QList<QAction*> shown = qmenu->actions();
      QCOMPARE(shown.size(), static_cast<qsizetype>(menu->Items.size()));
      qsizetype row = 0;
      for (const auto& [index, item] : menu->Items) {
        QAction* action = shown[row++];
        QCOMPARE(action, window->Action(*menu, index));
        QCOMPARE(action->isSeparator(), item.Caption == "-");
        if (!action->isSeparator()) QCOMPARE(action->text(), QStr(item.Caption));
      }
    }
    QCOMPARE(window->Action(frmMain.mnuFile, 7), nullptr);
    QCOMPARE(window->Action(frmMain.mnuFile, 12)->text(), QString("E&xit"));
  }

  void newCommandsOpenCascadedSessionWindows() {
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuFile, 1);
    Click(frmMain.mnuFile, 3);
    QVERIFY(!window->SplashWindow()->isVisible());
    struct Expected {
      Integer kind;
      const char* caption;
      QRect geometry;
    };
    const Expected views[] = {{KindCalculation, "Calculation 1", QRect(0, 0, 590, 266)},
                              {KindTable, "Table 1", QRect(10, 23, 590, 320)},
                              {KindMonteCarlo, "Monte Carlo Simulation 1", QRect(20, 46, 590, 200)}};
    for (const Expected& e : views) {
      SessionSubWindow* view = View(e.kind, 1);
      QVERIFY(view != nullptr);
      QCOMPARE(view->windowTitle(), QString(e.caption));
      QCOMPARE(view->geometry(), e.geometry);
    }
    QCOMPARE(window->MdiArea()->activeSubWindow(), View(KindMonteCarlo, 1));
  }

  void monteCarloSessionDisablesTheSevenTests() {
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuFile, 3);
    for (int index : RestrictedTests) QVERIFY(!window->Action(frmMain.mnuTest, index)->isEnabled());
    QVERIFY(window->Action(frmMain.mnuTest, 0)->isEnabled());

    window->MdiArea()->setActiveSubWindow(View(KindCalculation, 1));
    for (int index : RestrictedTests) QVERIFY(window->Action(frmMain.mnuTest, index)->isEnabled());
    window->MdiArea()->setActiveSubWindow(View(KindMonteCarlo, 1));
    for (int index : RestrictedTests) QVERIFY(!window->Action(frmMain.mnuTest, index)->isEnabled());
  }

  void closingAChangedSessionAsksToSave() {
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuFile, 0);
    G.SessionFlags[1].Changed = TrueFlag;
    platform.answers = {MsgAnswer::Cancel};
    QVERIFY(!View(KindCalculation, 1)->close());
    QCOMPARE(platform.messages.size(), 1u);
    QCOMPARE(platform.messages[0].title, std::string("Calculation 1"));
    QCOMPARE(platform.messages[0].text,
             std::string("Calculation 1 Has Been Changed.\r\n\r\nSave Parameter Settings?"));
    QVERIFY(platform.messages[0].buttons == MsgButtons::YesNoCancel);
    QVERIFY(platform.messages[0].icon == MsgIcon::Exclamation);
    QVERIFY(View(KindCalculation, 1) != nullptr);

    platform.answers = {MsgAnswer::No};
    QVERIFY(View(KindCalculation, 1)->close());
    QCOMPARE(View(KindCalculation, 1), nullptr);
    QVERIFY(IsTrue(G.SessionFlags[1].Closed));

    QVERIFY(View(KindCalculation, 2)->close());
    QCOMPARE(G.CurSession, 0);
    QVERIFY(window->MdiArea()->subWindowList().isEmpty() ||
            !window->MdiArea()->subWindowList().first()->isVisible());
    Click(frmMain.mnuFile, 0);
    QCOMPARE(View(KindCalculation, 1)->windowTitle(), QString("Calculation 1"));
    QCOMPARE(View(KindCalculation, 1)->pos(), QPoint(0, 0));
  }

  void tileEndsSideBySide() {
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuFile, 1);
    Click(frmMain.mnuWindow, 1);
    const QRect left = View(KindCalculation, 1)->geometry();
    const QRect right = View(KindTable, 1)->geometry();
    QCOMPARE(left.top(), 0);
    QCOMPARE(right.top(), 0);
    QCOMPARE(left.height(), window->MdiArea()->viewport()->height());
    QVERIFY(right.left() >= left.right());
    Click(frmMain.mnuWindow, 0);
    QVERIFY(View(KindTable, 1)->geometry().top() > View(KindCalculation, 1)->geometry().top());
  }

  void helpShowsTopicsContentsSearchAndUsingHelp() {
    Click(frmMain.mnuFile, 0);
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpViewer* help = platform.Help();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->CurrentPage(), QString("101.html"));

    Click(frmMain.mnuHelp, 0);
    QCOMPARE(help->CurrentPage(), QString("contents.html"));
    QCOMPARE(help->Tabs()->currentIndex(), 0);
    Click(frmMain.mnuHelp, 2);
    QCOMPARE(help->CurrentPage(), QString("usinghelp.html"));
    Click(frmMain.mnuHelp, 1);
    QCOMPARE(help->Tabs()->currentIndex(), 1);
    help->SearchBox()->setText("unpaired");
    QCOMPARE(help->SearchResults()->count(), 1);
    QCOMPARE(help->SearchResults()->item(0)->text(), QString("Student's unpaired t-test"));
  }

  void aboutBoxShowsNameAndVersion() {
    QTimer::singleShot(0, [this] {
      FrmAboutBoxDialog* about = window->AboutBox();
      QCOMPARE(about->windowTitle(), QString("About Vexalor"));
      QVERIFY(about->findChildren<QLabel*>().size() >= 3);
      QStringList texts;
      for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
      QVERIFY(texts.contains("Vexalor"));
      QVERIFY(texts.contains("Version 1.0.8"));
      QTest::mouseClick(about->OkButton(), Qt::LeftButton);
    });
    Click(frmMain.mnuHelp, 4);
    QVERIFY(!window->AboutBox()->isVisible());
  }

  void exitClosesTheProgramAfterTheQuestions() {
    Click(frmMain.mnuFile, 0);
    G.SessionFlags[1].Changed = TrueFlag;
    platform.answers = {MsgAnswer::Cancel};
    Click(frmMain.mnuFile, 12);
    QVERIFY(window->isVisible());
    platform.answers = {MsgAnswer::No};
    Click(frmMain.mnuFile, 12);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->SelectionWindow()->isVisible());
  }

  void menusIgnoreCommandsWhileBusy() {
    G.Busy = TrueFlag;
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuTest, 0);
    QCOMPARE(G.CurSession, 0);
    QVERIFY(!window->SplashWindow()->isVisible());
    G.Busy = FalseFlag;
  }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
