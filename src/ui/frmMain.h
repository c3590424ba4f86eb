#pragma once
// The main window in the shell: a multiple-document window whose children are the session
// windows, with the menus of frmMain, the docked tool windows and the splash. After every
// forwarded event it brings all windows in line with their form structs (Refresh).
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <map>
#include <utility>

#include "forms/FrmMain.h"
#include "state/Types.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QLabel;
class QtPlatform;
class SessionSubWindow;
class FrmShowSmpWindow;
class FrmShowIntParWindow;
class FrmShowParWindow;
class FrmEditTableDialog;
class FrmOutputDialog;
class FrmSplashWindow;
class FrmAboutBoxDialog;
class FrmEditGraphDialog;

class FrmMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit FrmMainWindow(QtPlatform& qtPlatform);
  ~FrmMainWindow() override;

  // Every window of the shell calls this after it forwarded an event to the core.
  static void AfterEvent();
  void Refresh();

  QMdiArea* MdiArea() const { return mdiArea; }
  // The menu item of frmMain's menu at the index (nullptr for a missing index).
  QAction* Action(const Menu& menu, int index) const;
  QMenu* MenuOf(const Menu& menu) const;
  SessionSubWindow* SessionView(Integer kind, Integer winIndex) const;
  FrmShowSmpWindow* SelectionWindow() const { return selection; }
  FrmShowIntParWindow* InterimWindow() const { return interim; }
  FrmShowParWindow* ParameterWindow() const { return parameters; }
  FrmEditTableDialog* EditTableDialog() const { return editTable; }
  FrmOutputDialog* OutputDialog() const { return outputWindow; }
  FrmSplashWindow* SplashWindow() const { return splash; }
  FrmAboutBoxDialog* AboutBox() const { return aboutBox; }
  // The status bar's figure to plan with after a sample size was solved.
  QLabel* PlanningFigureLabel() const { return planningFigure; }
  FrmEditGraphDialog* EditGraphDialog() const { return editGraph; }
  // The help topic F1 opens now: the highlighted menu item's or the active window's.
  int CurrentHelpContext() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using MenuHandler = void (*)(Integer);
  void BuildMenu(const Menu& menu, MenuHandler handler);
  void ReportSize();
  void RefreshOnce();
  void RefreshMenus();
  void SyncSessionViews();
  // The open session windows at the end of the Window menu, the active one checked.
  void ListSessionWindows();
  void SubWindowActivated(QMdiSubWindow* window);
  void ShowContextHelpNow();

  QtPlatform& platform;
  QMdiArea* mdiArea;
  FrmShowSmpWindow* selection;
  FrmShowIntParWindow* interim;
  FrmShowParWindow* parameters;
  FrmEditTableDialog* editTable;
  FrmSplashWindow* splash;
  FrmAboutBoxDialog* aboutBox;
  QLabel* planningFigure;
  QList<QAction*> windowList;
  QStringList listedTitles;
  QMdiSubWindow* listedActive = nullptr;
  FrmEditGraphDialog* editGraph;
  FrmOutputDialog* outputWindow;
  std::map<const Menu*, QMenu*> menus;
  std::map<std::pair<const Menu*, int>, QAction*> actions;
  std::map<std::pair<Integer, Integer>, SessionSubWindow*> sessionViews;
  SessionSubWindow* lastActivated = nullptr;
  bool refreshing = false;
  bool refreshAgain = false;

  static FrmMainWindow* instance;
};
