#include "ui/SessionSubWindow.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "forms/SessionWindows.h"
#include "state/SessionWindowEvents.h"
#include "ui/Artwork.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

SessionSubWindow::SessionSubWindow(Integer sessionKind, Integer windowIndex)
    : client(new QWidget),
      kind(sessionKind),
      winIndex(windowIndex),
      cover(new QWidget(client)),
      scroller(new QScrollArea) {
  if (const Form* form = FormState()) tag = form->Tag;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setWidget(client);
  setWidget(scroller);
  setWindowIcon(ApplicationIcon());
  cover->setAutoFillBackground(true);
  cover->hide();
}

Form* SessionSubWindow::FormState() const { return SessionWindow(kind, winIndex); }

QSize SessionSubWindow::LayoutSize() const {
  const Form* form = FormState();
  return form == nullptr ? size() : PixelRect(*form).size();
}

void SessionSubWindow::Mirror() {
  const Form* form = FormState();
  if (form == nullptr) return;
  setWindowTitle(QStr(SessionWindowTitle(kind, winIndex)));
  // Disabled while a series or simulation runs.
  client->setEnabled(form->Enabled);
  // The user's changes of state reach the form at once (changeEvent); a difference is the core's.
  if (form->State != ShownState()) ShowState(form->State);
  // Only what the core changed is applied: a window the user or an arrangement moved keeps its
  // place when the core fits its height to a new design.
  const QRect wanted = PixelRect(*form);
  if (!isMinimized() && !isMaximized()) {
    if (wanted.topLeft() != appliedGeometry.topLeft()) move(wanted.topLeft());
    if (wanted.size() != appliedGeometry.size()) resize(wanted.size());
    appliedGeometry = wanted;
  }
  FitPageToLayout();
  const TextBox* box = Cover();
  cover->setVisible(box != nullptr && box->Visible);
  cover->raise();
}

void SessionSubWindow::FitPageToLayout() {
  // The frame and title bar are the sub-window's contents margins.
  const QMargins frame = contentsMargins();
  const QSize page = LayoutSize().shrunkBy(frame).expandedTo(QSize(0, 0));
  if (client->minimumSize() != page) client->setMinimumSize(page);
}

void SessionSubWindow::Discard() {
  discarded = true;
  close();
}

void SessionSubWindow::closeEvent(QCloseEvent* event) {
  if (discarded) {
    event->accept();
    return;
  }
  if (QueryUnloadSessionWindow(kind, winIndex, UnloadModeCloseBox)) {
    event->ignore();
  } else {
    UnloadSessionWindow(kind, winIndex);
    event->accept();
  }
  FrmMainWindow::AfterEvent();
}

WindowState SessionSubWindow::ShownState() const {
  if (isMinimized()) return WindowState::Minimized;
  if (isMaximized()) return WindowState::Maximized;
  return WindowState::Normal;
}

void SessionSubWindow::ShowState(WindowState state) {
  switch (state) {
    case WindowState::Minimized: showMinimized(); break;
    case WindowState::Maximized: showMaximized(); break;
    case WindowState::Normal: showNormal(); break;
  }
}

void SessionSubWindow::changeEvent(QEvent* event) {
  QMdiSubWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (Form* form = FormState()) form->State = ShownState();
}

void SessionSubWindow::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  cover->setGeometry(client->rect());
}
