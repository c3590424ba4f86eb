// The main window of the desktop program driven through its real Qt windows.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "ProgramUnderTest.h"
#include "ScriptedPlatform.h"
#include "design/SELLIST.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowSmp.h"
#include "forms/FrmSplash.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "ui/HelpViewer.h"
#include "ui/Preferences.h"
#include "ui/SessionSubWindow.h"
#include "ui/Twips.h"
#include "ui/frmAboutBox.h"
#include "ui/frmMain.h"
#include "ui/frmShowSmp.h"
#include "ui/frmSplash.h"

namespace {

// Test Procedures item indices that a Monte Carlo session disables; there are seven of them.
const int RestrictedTests[] = {2, 10, 12, 13, 14, 17, 18};

}  // namespace

// Each test function starts the program afresh with nothing remembered, unless it restarts it
// itself with the settings kept.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  ProgramUnderTest program;
  // References into the program object, so the tests can reach the platform and the main window by
  // short names.
  ScriptedPlatform& platform = program.platform;
  std::unique_ptr<FrmMainWindow>& window = program.window;

  void Click(const Menu& menu, int index) { program.Click(menu, index); }
  SessionSubWindow* View(Integer kind, Integer winIndex) {
    return window->SessionView(kind, winIndex);
  }

 private slots:
  void init() { program.Start(); }
  void cleanup() { program.Stop(); }

  void startsWithCaptionSplashAndSelectionFormTitleOnly() {
    // At start the caption holds the program name and version, and the splash and selection forms
    // are both visible.
    QCOMPARE(window->windowTitle(), QString("Vexalor1.08"));
    QVERIFY(window->SplashWindow()->isVisible());
    QVERIFY(window->SelectionWindow()->isVisible());
    // The selection form shows only its title bar at start, so its height is 1.
    QCOMPARE(window->SelectionWindow()->height(), 1);
    const QPoint origin = window->MdiArea()->viewport()->mapToGlobal(QPoint(0, 0));
    const int W = Twips(window->frameGeometry().width());
    const int H = Twips(window->frameGeometry().height());
    // The splash is centred in the main window's frame, measured in twips, with 200 and 900 twips
    // taken off width and height. For example, a 9000-twip frame and a 4000-twip splash give (9000
    // - 4000 - 200) / 2 = 2400 twips from the area's left.
    QCOMPARE(window->SplashWindow()->pos(),
             origin + QPoint(Pixels((W - frmSplash.Width - 200) / 2),
                             Pixels((H - frmSplash.Height - 900) / 2)));
    // The selection form sits at the right, 200 twips in from the frame's width.
    QCOMPARE(window->SelectionWindow()->x(), origin.x() + Pixels(W - frmShowSmp.Width - 200));
  }

  // Every event ends in a refresh of all windows; the logo is drawn once, not each time.
  void splashLogoIsDrawnOnce() {
    const auto* logo = window->SplashWindow()->findChild<QLabel*>("imgLogo");
    QVERIFY(logo != nullptr);
    // An unchanged cacheKey after two refreshes means the logo pixmap was not replaced.
    const qint64 drawn = logo->pixmap().cacheKey();
    QVERIFY(!logo->pixmap().isNull());
    FrmMainWindow::AfterEvent();
    FrmMainWindow::AfterEvent();
    QCOMPARE(logo->pixmap().cacheKey(), drawn);
  }

  void menusFollowTheirFormStruct() {
    const Menu* all[] = {&frmMain.mnuFile, &frmMain.mnuEdit,   &frmMain.mnuTest,
                         &frmMain.mnuPar,  &frmMain.mnuWindow, &frmMain.mnuHelp};
    for (const Menu* menu : all) {
      QMenu* qmenu = window->MenuOf(*menu);
      QCOMPARE(qmenu->title(), QStr(menu->Caption));
      const QList<QAction*> shown = qmenu->actions();
      // Each form-struct item must have an action in the same row, the action found by its index
      // must be that one, and a caption of "-" is a separator.
      QCOMPARE(shown.size(), static_cast<qsizetype>(menu->Items.size()));
      qsizetype row = 0;
      for (const auto& [index, item] : menu->Items) {
        QAction* action = shown[row++];
        QCOMPARE(action, window->Action(*menu, index));
        QCOMPARE(action->isSeparator(), item.Caption == "-");
        if (!action->isSeparator()) QCOMPARE(action->text(), QStr(item.Caption));
      }
    }
    // Menu indices are keys, not rows: File has no item 7, so Action returns null, and Exit is
    // item 12.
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
    // Each new window is cascaded 10 pixels right and 23 down from the one before, and its size
    // depends on its kind.
    const Expected views[] = {
        {KindCalculation, "Calculation 1", QRect(0, 0, 590, 266)},
        {KindTable, "Table 1", QRect(10, 23, 590, 320)},
        {KindMonteCarlo, "Monte Carlo Simulation 1", QRect(20, 46, 590, 200)}};
    for (const Expected& e : views) {
      SessionSubWindow* view = View(e.kind, 1);
      QVERIFY(view != nullptr);
      QCOMPARE(view->windowTitle(), QString(e.caption));
      QCOMPARE(view->geometry(), e.geometry);
    }
    // The window opened last is the active one.
    QCOMPARE(window->MdiArea()->activeSubWindow(), View(KindMonteCarlo, 1));
  }

  void monteCarloSessionDisablesTheSevenTests() {
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuFile, 3);
    // While the Monte Carlo window is active the seven tests are disabled, but the unpaired t-test
    // stays enabled. Activating the Calculation window enables them again.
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
    // A new window starts unchanged, so the flag is set by hand to make closing ask the question.
    G.SessionFlags[1].Changed = TrueFlag;
    platform.answers = {MsgAnswer::Cancel};
    QVERIFY(!View(KindCalculation, 1)->close());
    // The question carries the window's caption as its title, YesNoCancel buttons and the
    // exclamation icon.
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
    // Answering No closes the window and marks session 1 closed in G.
    QVERIFY(IsTrue(G.SessionFlags[1].Closed));

    // With no answer scripted, a question would get No, so this close succeeds either way.
    QVERIFY(View(KindCalculation, 2)->close());
    QCOMPARE(G.CurSession, 0);
    QVERIFY(window->MdiArea()->subWindowList().isEmpty() ||
            !window->MdiArea()->subWindowList().first()->isVisible());
    // With every session closed, numbering starts again at 1 and the first cascade position is
    // used again.
    Click(frmMain.mnuFile, 0);
    QCOMPARE(View(KindCalculation, 1)->windowTitle(), QString("Calculation 1"));
    QCOMPARE(View(KindCalculation, 1)->pos(), QPoint(0, 0));
  }

  // The part of the area the docked tool windows leave free, in area coordinates.
  int FreeRight() const { return Pixels(frmShowSmp.Left); }

  void cascadeKeepsEveryWindowAtItsLayoutSize() {
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuTest, 0);
    // A Calculation window for the t-test is opened first, so its layout height differs from the
    // default.
    cmdOK_Click();  // the Calculation window fits its height to the t-test's rows
    FrmMainWindow::AfterEvent();
    Click(frmMain.mnuFile, 1);
    Click(frmMain.mnuFile, 3);
    SessionSubWindow* views[] = {View(KindCalculation, 1), View(KindTable, 1),
                                 View(KindMonteCarlo, 1)};
    // Each window's layout size: the Calculation window is fitted to the t-test's rows, and the
    // other two keep their kind's size.
    const QSize layouts[] = {{590, Pixels(1920 + 337 + 450)}, {590, 320}, {590, 200}};
    for (SessionSubWindow* view : views) view->resize(120, 30);  // as if shrunk by hand
    // Window item 0 cascades the windows and gives each one its layout size back, whatever it was
    // resized to.
    Click(frmMain.mnuWindow, 0);
    QSet<int> lefts, tops;
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(views[k]->LayoutSize(), layouts[k]);
      QCOMPARE(views[k]->size(), layouts[k]);
      lefts.insert(views[k]->x());
      tops.insert(views[k]->y());
    }
    // Three different lefts and tops mean no two windows share a position.
    QCOMPARE(lefts.size(), 3);  // a step apart, each title bar visible
    QCOMPARE(tops.size(), 3);
    QCOMPARE(window->MdiArea()->activeSubWindow(), views[2]);
  }

  void tileSharesTheFreeAreaSideBySideUpToTheLayoutSize() {
    // The main window is made large so that three shares of the free width can fit side by side.
    window->resize(1280, 960);
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuWindow, 1);
    // One window: its whole layout, left of the selection form.
    QCOMPARE(View(KindCalculation, 1)->geometry(),
             QRect(QPoint(0, 0), View(KindCalculation, 1)->LayoutSize()));

    Click(frmMain.mnuFile, 1);
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuWindow, 1);
    SessionSubWindow* views[] = {View(KindCalculation, 1), View(KindTable, 1),
                                 View(KindCalculation, 2)};
    // Each window gets a third of the width left of the selection form. With 900 pixels free the
    // lefts are 0, 300 and 600.
    const int share = FreeRight() / 3;
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int k = 0; k < 3; ++k) {
      const QRect g = views[k]->geometry();
      const QSize layout = views[k]->LayoutSize();
      QCOMPARE(g.top(), 0);
      QCOMPARE(g.left(), FreeRight() * k / 3);
      // A window never grows past its layout width. Its height is limited by the viewport and
      // grows by a scroll bar when the width is cut.
      QCOMPARE(g.width(), std::min(share, layout.width()));
      // A window cut in width grows by the height of its horizontal scroll bar.
      const int height = layout.height() + (share < layout.width() ? bar : 0);
      QCOMPARE(g.height(), std::min(window->MdiArea()->viewport()->height(), height));
      QVERIFY(g.right() < FreeRight());
    }
    // Narrower than its layout: the window scrolls to the controls it cannot show.
    auto* scroller = views[0]->findChild<QScrollArea*>();
    QVERIFY(scroller != nullptr);
    // The scroll bar is only expected when the share is narrower than the layout.
    if (share < views[0]->LayoutSize().width())
      QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    Click(frmMain.mnuWindow, 0);
    // Cascading again after tiling puts the Table window below the first Calculation window.
    QVERIFY(View(KindTable, 1)->geometry().top() > View(KindCalculation, 1)->geometry().top());
  }

  void aWindowSmallerThanItsLayoutScrollsToEveryControl() {
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuTest, 0);
    cmdOK_Click();
    FrmMainWindow::AfterEvent();
    SessionSubWindow* view = View(KindCalculation, 1);
    // A size far below the layout, so both scroll bars must show.
    view->resize(200, 90);
    auto* scroller = view->findChild<QScrollArea*>();
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    // The page keeps the layout's inner size, so the last field is on it and can be reached.
    QWidget* page = scroller->widget();
    // The scrolled page is the layout size less the window's margins. Scrolling to its last pixel
    // must move the horizontal bar to its end.
    QCOMPARE(page->size(), view->LayoutSize().shrunkBy(view->contentsMargins()));
    scroller->ensureVisible(page->width() - 1, page->height() - 1);
    QCOMPARE(scroller->horizontalScrollBar()->value(), scroller->horizontalScrollBar()->maximum());
  }

  void arrangeIconsLeavesNormalWindowsAlone() {
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuFile, 0);
    View(KindCalculation, 1)->showMinimized();
    const QRect normal = View(KindCalculation, 2)->geometry();
    // Window item 2 arranges the icons: the minimized window stays minimized and the normal one
    // keeps its geometry.
    Click(frmMain.mnuWindow, 2);
    QCOMPARE(View(KindCalculation, 2)->geometry(), normal);
    QVERIFY(View(KindCalculation, 1)->isMinimized());
  }

  void windowMenuListsTheOpenSessionWindows() {
    QMenu* menu = window->MenuOf(frmMain.mnuWindow);
    // The fixed items are counted first, so the window list is whatever follows them.
    const qsizetype items = menu->actions().size();
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuFile, 1);
    // The list is a separator and then one numbered item per open window in opening order, with
    // the active window checked.
    QList<QAction*> shown = menu->actions().mid(items);
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[0]->isSeparator());
    QCOMPARE(shown[1]->text(), QString("&1 Calculation 1"));
    QCOMPARE(shown[2]->text(), QString("&2 Table 1"));
    QVERIFY(!shown[1]->isChecked() && shown[2]->isChecked());
    shown[1]->trigger();
    QCOMPARE(window->MdiArea()->activeSubWindow(), View(KindCalculation, 1));
    QCOMPARE(G.CurSession, 1);
    // Closing a window renumbers the rest, so the Table window becomes &1.
    QVERIFY(View(KindCalculation, 1)->close());
    shown = menu->actions().mid(items);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1]->text(), QString("&1 Table 1"));
  }

  void standardShortcutsStandBesideTheirCaptions() {
    const struct {
      const Menu* menu;
      int index;
      const char* keys;
    } keys[] = {{&frmMain.mnuFile, 0, "Ctrl+N"},
                {&frmMain.mnuFile, 5, "Ctrl+O"},
                {&frmMain.mnuFile, 8, "Ctrl+S"},
                {&frmMain.mnuFile, 10, "Ctrl+P"},
                {&frmMain.mnuEdit, 0, "Ctrl+C"}};
    // The standard shortcuts are set on the five actions, and Ctrl+N on the active main window
    // opens a Calculation window like File item 0.
    for (const auto& k : keys)
      QCOMPARE(window->Action(*k.menu, k.index)->shortcut(), QKeySequence(k.keys));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(View(KindCalculation, 1) != nullptr);
  }

  void mainWindowPlaceAndSizeAreRemembered() {
    window->setGeometry(QRect(QPoint(40, 50), QSize(700, 520)));
    const QSize size = window->size();
    // Exit hides the main window. The restart below keeps the settings, so the saved size must
    // come back.
    Click(frmMain.mnuFile, 12);
    QVERIFY(!window->isVisible());
    program.Stop();
    program.Start(true);
    QCOMPARE(window->size(), size);
  }

  void fileDialogsStartInTheDocumentsFolderThenTheLastOne() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Before any file is chosen the dialogs start in the Documents folder, or in the home folder
    // when that does not exist.
    QCOMPARE(FileDialogFolder(), QDir(documents).exists() ? documents : QDir::homePath());
    QTemporaryDir other;
    // A remembered file name makes its folder the start folder of the next dialog.
    RememberFileDialogFolder(other.path() + "/Calc1.dim");
    QCOMPARE(FileDialogFolder(), other.path());
  }

  void emptyMessageTitlesStayEmpty() {
    // RealBoxes uses QtPlatform's own AskUser, so a real modal box opens instead of the scripted
    // answers.
    struct RealBoxes : QtPlatform {
      using QtPlatform::AskUser;
    } boxes;
    for (const char* title : {"", "Can't Calculate"}) {
      QString shown;
      // The timer runs while the box is open, reads its title and closes it, which lets AskUser
      // return.
      QTimer::singleShot(0, [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box != nullptr);
        shown = box->windowTitle();
        box->close();
      });
      boxes.AskUser("text", MsgButtons::OK, MsgIcon::Exclamation, title);
      // Qt shows the program's name in place of an empty title; a blank shows nothing.
      QCOMPARE(shown, QString(*title == '\0' ? " " : title));
    }
  }

  void helpShowsTopicsContentsSearchAndUsingHelp() {
    Click(frmMain.mnuFile, 0);
    // F1 with a new Calculation window open shows topic 101.
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpViewer* help = platform.Help();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->CurrentPage(), QString("101.html"));

    // Beside the main window, never over its menu bar.
    const QRect menuBar(window->menuBar()->mapToGlobal(QPoint(0, 0)), window->menuBar()->size());
    // The help window's frame must not overlap the main window's menu bar.
    QVERIFY(!help->frameGeometry().intersects(menuBar));

    // Help items 0, 2 and 1 open the contents, using help and the search pane in turn.
    Click(frmMain.mnuHelp, 0);
    QCOMPARE(help->CurrentPage(), QString("contents.html"));
    // The contents once: the topic pane shows them, no second list beside it.
    QCOMPARE(help->findChildren<QTextBrowser*>().size(), 1);
    QVERIFY(!help->SearchPane()->isVisible());
    Click(frmMain.mnuHelp, 2);
    QCOMPARE(help->CurrentPage(), QString("usinghelp.html"));
    Click(frmMain.mnuHelp, 1);
    QVERIFY(help->SearchPane()->isVisible());
    help->SearchBox()->setText("unpaired");
    QVERIFY(help->SearchResults()->count() >= 1);
    // The first search result for "unpaired" is the topic of the unpaired t-test.
    QCOMPARE(help->SearchResults()->item(0)->text(), QString("Student's unpaired t-test"));
  }

  void aboutBoxShowsNameAndVersion() {
    // The About box is checked and closed from the timer, while Help item 4 still has it open.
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
    // Cancel on the save question stops Exit, and the main window stays visible.
    platform.answers = {MsgAnswer::Cancel};
    Click(frmMain.mnuFile, 12);
    QVERIFY(window->isVisible());
    // No lets Exit go on: the main window and the selection form both disappear.
    platform.answers = {MsgAnswer::No};
    Click(frmMain.mnuFile, 12);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->SelectionWindow()->isVisible());
  }

  void menusIgnoreCommandsWhileBusy() {
    // While G.Busy is set, menu commands open no session and leave the splash hidden.
    G.Busy = TrueFlag;
    Click(frmMain.mnuFile, 0);
    Click(frmMain.mnuTest, 0);
    QCOMPARE(G.CurSession, 0);
    QVERIFY(!window->SplashWindow()->isVisible());
    G.Busy = FalseFlag;
  }
};

// Builds a main that runs every private slot of MainWindowTest.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
