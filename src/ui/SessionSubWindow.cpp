#include "ui/SessionSubWindow.h"

#include <QCloseEvent>

#include "forms/SessionWindows.h"
#include "state/SessionWindowEvents.h"
#include "ui/Artwork.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

SessionSubWindow::SessionSubWindow(Integer kind, Integer winIndex)
    : client(new QWidget), kind(kind), winIndex(winIndex), cover(new QWidget(client)) {
  if (const Form* form = FormState()) tag = form->Tag;
  setWidget(client);
  setWindowIcon(ApplicationIcon());
  cover->setAutoFillBackground(true);
  cover->hide();
}

Form* SessionSubWindow::FormState() const { return SessionWindow(kind, winIndex); }

void SessionSubWindow::Mirror() {
  const Form* form = FormState();
  if (form == nullptr) return;
  setWindowTitle(QStr(form->Caption));
  // Disabled while a series or simulation runs.
  client->setEnabled(form->Enabled);
  // The user's changes of state reach the form at once (changeEvent); a difference is the core's.
  if (form->State != ShownState()) ShowState(form->State);
  const QRect wanted = PixelRect(*form);
  if (wanted != appliedGeometry && !isMinimized() && !isMaximized()) {
    setGeometry(wanted);
    appliedGeometry = wanted;
  }
  const TextBox* box = Cover();
  cover->setVisible(box != nullptr && box->Visible);
  cover->raise();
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
