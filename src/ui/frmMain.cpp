/*
 * Hosts the session windows as MDI children, builds the menu bar from frmMain's Menu structs and
 * keeps every shell window in line with the form structs. Each menu action and forwarded event
 * calls its core handler and then AfterEvent, which reaches the one live instance and runs
 * Refresh. Refresh repeats RefreshOnce until no nested call asks again. RefreshOnce updates the
 * title, the menus, the session views (created or discarded to match the loaded forms), the Window
 * list, the status figure and the tool windows. The constructor registers the modal dialogs with
 * the platform, and the destructor replaces those callbacks with empty ones.
 */
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include "design/DIMINIT.h"
#include "drivers/PlanningFigure.h"
#include "forms/FrmAboutBox.h"
#include "forms/FrmEditGraph.h"
#include "forms/FrmEditTable.h"
#include "forms/FrmOutput.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "forms/FrmSplash.h"
#include "forms/SessionWindows.h"
#include "output/ClipboardPrint.h"
#include "state/DIMGLOB.h"
#include "state/MainWindowEvents.h"
#include "state/SessionWindowEvents.h"
#include "ui/Artwork.h"
#include "ui/HelpViewer.h"
#include "ui/Preferences.h"
#include "ui/QtPlatform.h"
#include "ui/Twips.h"
#include "ui/frmAboutBox.h"
#include "ui/frmCalc.h"
#include "ui/frmEditGraph.h"
#include "ui/frmEditTable.h"
#include "ui/frmGraph.h"
#include "ui/frmMonte.h"
#include "ui/frmOutput.h"
#include "ui/frmShowIntPar.h"
#include "ui/frmShowPar.h"
#include "ui/frmShowSmp.h"
#include "ui/frmSplash.h"
#include "ui/frmTable.h"

// Set by the constructor and cleared by the destructor; AfterEvent does nothing while it is null.
FrmMainWindow* FrmMainWindow::instance = nullptr;

namespace {

// An unknown kind has a WindowCount of 0, so SyncSessionViews never reaches this with one and
// never gets nullptr back.
SessionSubWindow* CreateSessionView(Integer kind, Integer winIndex) {
  switch (kind) {
    case KindCalculation: return new FrmCalcWindow(winIndex);
    case KindTable: return new FrmTableWindow(winIndex);
    case KindGraph: return new FrmGraphWindow(winIndex);
    case KindMonteCarlo: return new FrmMonteWindow(winIndex);
    default: return nullptr;
  }
}

template <typename Window>
Integer WindowCount(const std::vector<Window>& windows) {
  return static_cast<Integer>(windows.size());
}

// The size of that kind's form vector; SyncSessionViews starts at index 1, so slot 0 never gets a
// view.
Integer WindowCount(Integer kind) {
  switch (kind) {
    case KindCalculation: return WindowCount(CalcForms);
    case KindTable: return WindowCount(TableForms);
    case KindGraph: return WindowCount(GraphForms);
    case KindMonteCarlo: return WindowCount(MonteForms);
    default: return 0;
  }
}

void PickTest(Integer index) { mnuTest_Click(index); }
void PickDistribution(Integer index) { mnuPar_Click(index); }
// Only item 0 of the Edit menu has an action here; every other index does nothing.
void EditMenuClick(Integer index) {
  if (index == 0) EditCopy();
}

}  // namespace

FrmMainWindow::FrmMainWindow(QtPlatform& qtPlatform)
    : platform(qtPlatform),
      mdiArea(new QMdiArea),
      selection(new FrmShowSmpWindow(this)),
      interim(new FrmShowIntParWindow(this)),
      parameters(new FrmShowParWindow(this)),
      editTable(new FrmEditTableDialog(this)),
      splash(new FrmSplashWindow(this)),
      aboutBox(new FrmAboutBoxDialog(this)),
      planningFigure(new QLabel),
      editGraph(new FrmEditGraphDialog(this)),
      outputWindow(new FrmOutputDialog(this)) {
  // Lets the static AfterEvent reach this window.
  instance = this;
  setWindowIcon(ApplicationIcon());
  setCentralWidget(mdiArea);
  mdiArea->setBackground(QColor(128, 128, 128));
  // A session window beyond the edge of a smaller main window stays reachable.
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  statusBar()->addWidget(planningFigure);
  platform.SetDialogParent(this);
  // The platform runs AfterEvent before it shows a message, so the shell is current underneath the
  // message.
  platform.SetBeforeMessage(&FrmMainWindow::AfterEvent);
  platform.SetMdiArea(mdiArea);
  // The lambdas capture this, which is why the destructor swaps them for empty ones.
  platform.RegisterModal(&frmAboutBox, [this] { aboutBox->ShowModal(); });
  platform.RegisterModal(&frmEditGraph, [this] { editGraph->ShowModal(); });
  platform.RegisterModal(&frmEditTable, [this] { editTable->ShowModal(); });
  platform.RegisterModal(&frmOutput, [this] { outputWindow->ShowModal(); });

  // Each menu's actions call their handler with the item's index and then AfterEvent.
  BuildMenu(frmMain.mnuFile, FileMenuClick);
  BuildMenu(frmMain.mnuEdit, EditMenuClick);
  BuildMenu(frmMain.mnuTest, PickTest);
  BuildMenu(frmMain.mnuPar, PickDistribution);
  BuildMenu(frmMain.mnuWindow, WindowMenuClick);
  BuildMenu(frmMain.mnuHelp, HelpMenuClick);

  connect(mdiArea, &QMdiArea::subWindowActivated, this, &FrmMainWindow::SubWindowActivated);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  // An application shortcut fires in tool windows and dialogs too; inside an open menu the event
  // filter handles F1 instead.
  f1->setContext(Qt::ApplicationShortcut);
  connect(f1, &QShortcut::activated, this, &FrmMainWindow::ShowContextHelpNow);

  // Starts at the form's size, centred on the primary screen; restoreGeometry then overrides both
  // only when the saved geometry is valid.
  resize(Pixels(frmMain.Width), Pixels(frmMain.Height));
  move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
  restoreGeometry(SavedMainWindowGeometry());
  Refresh();
}

FrmMainWindow::~FrmMainWindow() {
  // ~QWidget destroys the area's windows after this object is gone; the activations that
  // raises must not reach SubWindowActivated.
  disconnect(mdiArea, nullptr, this, nullptr);
  if (instance == this) instance = nullptr;
  platform.SetDialogParent(nullptr);
  platform.SetMdiArea(nullptr);
  // Empty lambdas keep the platform from calling into a destroyed window.
  platform.RegisterModal(&frmAboutBox, [] {});
  platform.RegisterModal(&frmEditGraph, [] {});
  platform.RegisterModal(&frmEditTable, [] {});
  platform.RegisterModal(&frmOutput, [] {});
}

void FrmMainWindow::AfterEvent() {
  if (instance != nullptr) instance->Refresh();
}

void FrmMainWindow::BuildMenu(const Menu& menu, MenuHandler handler) {
  QMenu* qmenu = menuBar()->addMenu(QStr(menu.Caption));
  // The filter lets F1 work while this menu is open and holds the keyboard.
  qmenu->installEventFilter(this);
  menus[&menu] = qmenu;
  for (const auto& [index, item] : menu.Items) {
    QAction* action =
        item.Caption == "-" ? qmenu->addSeparator() : qmenu->addAction(QStr(item.Caption));
    // CurrentHelpContext reads this id back for the highlighted item.
    action->setData(item.HelpContextID);
    if (!item.Shortcut.empty()) action->setShortcut(QKeySequence(QStr(item.Shortcut)));
    // Separators are stored too, so RefreshMenus still sets their visibility, but they get no
    // handler.
    actions[{&menu, index}] = action;
    if (item.Caption == "-") continue;
    connect(action, &QAction::triggered, this, [handler, index = static_cast<Integer>(index)] {
      handler(index);
      AfterEvent();
    });
  }
}

QAction* FrmMainWindow::Action(const Menu& menu, int index) const {
  const auto found = actions.find({&menu, index});
  return found == actions.end() ? nullptr : found->second;
}

// at throws for a menu that was never passed to BuildMenu.
QMenu* FrmMainWindow::MenuOf(const Menu& menu) const { return menus.at(&menu); }

SessionSubWindow* FrmMainWindow::SessionView(Integer kind, Integer winIndex) const {
  const auto found = sessionViews.find({kind, winIndex});
  return found == sessionViews.end() ? nullptr : found->second;
}

void FrmMainWindow::Refresh() {
  // A Refresh started during RefreshOnce, for example by a resize or an activation it causes, only
  // sets refreshAgain, and the outer loop then runs RefreshOnce again, so passes never interleave.
  if (refreshing) {
    refreshAgain = true;
    return;
  }
  refreshing = true;
  do {
    refreshAgain = false;
    RefreshOnce();
  } while (refreshAgain);
  refreshing = false;
}

void FrmMainWindow::RefreshOnce() {
  // Once the core has unloaded the main form, the tool windows are hidden and the window closes;
  // closeEvent then accepts without asking, because Loaded is false.
  if (!frmMain.Loaded) {
    selection->hide();
    interim->hide();
    parameters->hide();
    splash->hide();
    if (platform.Help() != nullptr) platform.Help()->hide();
    close();
    return;
  }
  setWindowTitle(QStr(frmMain.Caption));
  RefreshMenus();
  SyncSessionViews();
  ListSessionWindows();
  planningFigure->setText(QStr(CurrentPlanningFigure()));
  // A focus request activates its view if the sync left one at that key, and the request is
  // dropped either way.
  if (FocusRequest) {
    if (SessionSubWindow* view = SessionView(FocusRequest->Kind, FocusRequest->WinIndex))
      mdiArea->setActiveSubWindow(view);
    FocusRequest.reset();
  }
  // Tool windows stay above the main window only when it is on the screen before them.
  if (frmMain.Visible && !isVisible()) show();
  // moveEvent also calls Refresh, so the tool windows follow a moved main window through this
  // origin.
  const QPoint origin = mdiArea->viewport()->mapToGlobal(QPoint(0, 0));
  selection->Mirror(origin);
  interim->Mirror(origin);
  parameters->Mirror(origin);
  splash->Mirror(origin);
}

void FrmMainWindow::RefreshMenus() {
  for (const auto& [key, action] : actions) {
    // at throws if a stored index is no longer among the Menu's Items.
    const MenuItem& item = key.first->Items.at(key.second);
    action->setEnabled(item.Enabled);
    action->setVisible(item.Visible);
  }
}

void FrmMainWindow::SyncSessionViews() {
  for (auto it = sessionViews.begin(); it != sessionViews.end();) {
    SessionSubWindow* view = it->second;
    const Form* form = view->FormState();
    // A view stays only while its form is loaded and the form's Tag still equals the view's;
    // otherwise it is removed here, and the loop below makes a new view if the form is loaded.
    if (form != nullptr && form->Loaded && form->Tag == view->Tag()) {
      ++it;
      continue;
    }
    it = sessionViews.erase(it);
    // Cleared so lastActivated never points to a deleted view.
    if (lastActivated == view) lastActivated = nullptr;
    view->Discard();
    mdiArea->removeSubWindow(view);
    // Deletion waits for the event loop, so a view whose own handler led here is not destroyed
    // under it.
    view->deleteLater();
  }
  for (Integer kind = KindCalculation; kind <= KindMonteCarlo; ++kind) {
    for (Integer winIndex = 1; winIndex < WindowCount(kind); ++winIndex) {
      const Form* form = SessionWindow(kind, winIndex);
      if (!form->Loaded || sessionViews.count({kind, winIndex}) == 1) continue;
      SessionSubWindow* view = CreateSessionView(kind, winIndex);
      // Closing a view must not delete it while sessionViews holds the pointer; only this function
      // deletes views.
      view->setAttribute(Qt::WA_DeleteOnClose, false);
      sessionViews[{kind, winIndex}] = view;
      mdiArea->addSubWindow(view);
      view->Mirror();
      view->show();
      // Activating the new view raises subWindowActivated, which tells the core through
      // SubWindowActivated.
      mdiArea->setActiveSubWindow(view);
    }
  }
  // Every view, new or old, mirrors its form on each pass.
  for (const auto& [key, view] : sessionViews) view->Mirror();
}

void FrmMainWindow::ListSessionWindows() {
  QMenu* menu = MenuOf(frmMain.mnuWindow);
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* w : mdiArea->subWindowList(QMdiArea::CreationOrder))
    if (qobject_cast<SessionSubWindow*>(w) != nullptr) windows.append(w);
  QStringList titles;
  for (QMdiSubWindow* w : windows) titles << w->windowTitle();
  QMdiSubWindow* active = mdiArea->activeSubWindow();
  // The menu is rebuilt only when the titles or the active window have changed.
  if (titles == listedTitles && active == listedActive) return;
  listedTitles = titles;
  listedActive = active;
  for (QAction* action : windowList) menu->removeAction(action);
  qDeleteAll(windowList);
  windowList.clear();
  if (windows.isEmpty()) return;
  windowList.append(menu->addSeparator());
  for (qsizetype k = 0; k < windows.size(); ++k) {
    QMdiSubWindow* w = windows[k];
    // Only the first nine get an & mnemonic; for example k = 8 gives "&9 ", while k = 9 gives "10
    // " with none.
    const QString number = k < 9 ? QString("&%1 ").arg(k + 1) : QString("%1 ").arg(k + 1);
    // Doubling each & stops a title's ampersand from turning into a mnemonic.
    QAction* action = menu->addAction(number + QString(w->windowTitle()).replace("&", "&&"));
    action->setCheckable(true);
    action->setChecked(w == active);
    connect(action, &QAction::triggered, this, [this, w] {
      // The window may have gone since the menu was built, and then nothing is activated.
      if (mdiArea->subWindowList().contains(w)) mdiArea->setActiveSubWindow(w);
    });
    windowList.append(action);
  }
}

void FrmMainWindow::SubWindowActivated(QMdiSubWindow* window) {
  auto* view = qobject_cast<SessionSubWindow*>(window);
  // Focus coming back from a message box or another program re-activates the same window;
  // only a change of window is an activation.
  if (view == nullptr || view == lastActivated || view->FormState() == nullptr) return;
  lastActivated = view;
  ActivateSessionWindow(view->Kind(), view->WinIndex());
  AfterEvent();
}

int FrmMainWindow::CurrentHelpContext() const {
  // An open menu with a highlighted item wins; its id is the one BuildMenu stored with setData.
  for (const auto& [menu, qmenu] : menus)
    if (qmenu->isVisible() && qmenu->activeAction() != nullptr)
      return qmenu->activeAction()->data().toInt();
  const QWidget* active = QApplication::activeWindow();
  if (active == selection) return frmShowSmp.HelpContextID;
  if (active == interim) return frmShowIntPar.HelpContextID;
  if (active == parameters) return frmShowPar.HelpContextID;
  if (active == splash) return frmSplash.HelpContextID;
  if (const auto* view = qobject_cast<SessionSubWindow*>(mdiArea->activeSubWindow()))
    if (const Form* form = view->FormState()) return form->HelpContextID;
  return frmMain.HelpContextID;
}

void FrmMainWindow::ShowContextHelpNow() { ShowContextHelp(CurrentHelpContext()); }

void FrmMainWindow::ReportSize() {
  const QRect outer = frameGeometry();
  // The core gets the outer frame size in twips, title bar and border included.
  MainWindowResize(Twips(outer.width()), Twips(outer.height()));
  Refresh();
}

void FrmMainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ReportSize();
}

void FrmMainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  Refresh();
}

void FrmMainWindow::closeEvent(QCloseEvent* event) {
  // After File Exit the core has already unloaded everything.
  if (!frmMain.Loaded || CloseMainWindow()) {
    // The geometry is saved only when the close goes ahead.
    SaveMainWindowGeometry(saveGeometry());
    event->accept();
    selection->hide();
    interim->hide();
    parameters->hide();
    splash->hide();
    if (platform.Help() != nullptr) platform.Help()->hide();
    return;
  }
  event->ignore();
  // A refused close keeps the window open, and Refresh picks up whatever CloseMainWindow changed.
  Refresh();
}

bool FrmMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A menu holds the keyboard while open: F1 there asks for the highlighted item's topic.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    ShowContextHelpNow();
    // Returning true keeps F1 from reaching the menu itself.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
