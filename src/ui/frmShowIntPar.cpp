/*
 * Builds the shell window for frmShowIntPar, keeps it in step with the core form, and passes the
 * user's typing, focus and OK clicks to the core's handlers. The constructor creates one QLineEdit
 * per TextBox through NewBox, which records each pair in boxes. Mirror then copies each core
 * control onto its widget with mirroring set, so that signals raised by those copies are not sent
 * back. Each forwarded handler is followed by FrmMainWindow::AfterEvent. A resize passes the new
 * size in twips to the core and places txtHide again.
 */
#include "ui/frmShowIntPar.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "drivers/MonteCarloForms.h"
#include "ui/ControlMirror.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

FrmShowIntParWindow::FrmShowIntParWindow(QWidget* mainWindow)
    : ToolWindow(frmShowIntPar, mainWindow) {
  FrmShowIntPar& f = frmShowIntPar;
  // Widgets are created in the form's tab order: the common rows, the analysis rows, the rest.
  for (int i = 0; i < IntParCommonRows; ++i) {
    lblParName[i] = NewLabel();
    // NewBox returns the new edit, so it becomes this row's buddy as soon as it is made.
    lblParName[i]->setBuddy(NewBox(f.txtParValue[i]));
  }
  lnLine1 = new QFrame(this);
  lblSize1 = NewLabel();
  lblSize2 = NewLabel();
  lblRejectH0 = NewLabel();
  lblAcceptH0 = NewLabel();
  for (int a = 0; a < IntParAnalysisRows; ++a) {
    lblAnalysis[a] = NewLabel();
    // The four boxes of a row are made in this order, so tab order runs across each analysis row
    // before going down to the next.
    for (TextBox* box : {&f.txtSize1[a], &f.txtSize2[a], &f.txtRejectH0[a], &f.txtAcceptH0[a]})
      NewBox(*box);
  }
  // The column headings take the first analysis row's boxes as buddies, found again through Box
  // because NewBox's result was not kept in the loop.
  lblSize1->setBuddy(Box(f.txtSize1[0]));
  lblSize2->setBuddy(Box(f.txtSize2[0]));
  lblRejectH0->setBuddy(Box(f.txtRejectH0[0]));
  lblAcceptH0->setBuddy(Box(f.txtAcceptH0[0]));
  lnLine2 = new QFrame(this);
  lblMaxNoOfSim = NewLabel();
  lblMaxNoOfSim->setBuddy(NewBox(f.txtMaxNoOfSim));
  cmdOK = new QPushButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    // While Mirror is copying the core's state nothing is forwarded, so the core only hears of
    // clicks the user makes.
    if (mirroring) return;
    IntParOK_Click();
    FrmMainWindow::AfterEvent();
  });
  // Mirror raises txtHide over the other widgets, and its filled background hides whatever lies
  // under it while it is shown.
  txtHide = new QWidget(this);
  txtHide->setAutoFillBackground(true);
}

QLabel* FrmShowIntParWindow::NewLabel() { return new QLabel(this); }

QLineEdit* FrmShowIntParWindow::NewBox(TextBox& box) {
  auto* edit = new QLineEdit(this);
  edit->installEventFilter(this);
  // boxes keeps the order of creation, which is the order in which Mirror and eventFilter walk it.
  boxes.emplace_back(&box, edit);
  // Only what the user types: texts the core writes come back through Mirror.
  connect(edit, &QLineEdit::textEdited, this, [&box](const QString& text) {
    box.Text = text.toStdString();
    IntParText_Change(box);
    FrmMainWindow::AfterEvent();
  });
  return edit;
}

// Linear search over boxes; it gives nullptr for a TextBox that has no edit in this window.
QLineEdit* FrmShowIntParWindow::Box(TextBox& box) const {
  for (const auto& [control, edit] : boxes)
    if (control == &box) return edit;
  return nullptr;
}

void FrmShowIntParWindow::Mirror(QPoint origin) {
  FrmShowIntPar& f = frmShowIntPar;
  // The flag covers every MirrorControl call below and is cleared again before the base class
  // places the window.
  mirroring = true;
  setEnabled(f.Enabled);
  for (int i = 0; i < IntParCommonRows; ++i) MirrorControl(*lblParName[i], f.lblParName[i]);
  MirrorControl(*lnLine1, f.lnLine1);
  MirrorControl(*lblSize1, f.lblSize1);
  MirrorControl(*lblSize2, f.lblSize2);
  MirrorControl(*lblRejectH0, f.lblRejectH0);
  MirrorControl(*lblAcceptH0, f.lblAcceptH0);
  for (int a = 0; a < IntParAnalysisRows; ++a) MirrorControl(*lblAnalysis[a], f.lblAnalysis[a]);
  for (const auto& [box, edit] : boxes) MirrorControl(*edit, *box);
  MirrorControl(*lnLine2, f.lnLine2);
  MirrorControl(*lblMaxNoOfSim, f.lblMaxNoOfSim);
  MirrorControl(*cmdOK, f.cmdOK);
  MirrorControl(*txtHide, f.txtHide);
  // Raised after every widget has been placed, so when shown it covers all of them.
  txtHide->raise();
  mirroring = false;
  ToolWindow::Mirror(origin);
}

void FrmShowIntParWindow::resizeEvent(QResizeEvent* event) {
  ToolWindow::resizeEvent(event);
  // Until the core form is loaded, sizes are not passed to it.
  if (!frmShowIntPar.Loaded) return;
  frmShowIntPar_Resize(Twips(width()), Twips(height()));
  MirrorControl(*txtHide, frmShowIntPar.txtHide);
}

bool FrmShowIntParWindow::eventFilter(QObject* watched, QEvent* event) {
  // Focus that arrives while Mirror is running is not reported.
  if (event->type() == QEvent::FocusIn && !mirroring) {
    for (const auto& [box, edit] : boxes) {
      if (watched != edit) continue;
      // The core's GotFocus handler sets SelStart and SelLength, and the deferred call below
      // applies them to the edit.
      IntParText_GotFocus(*box);
      // After the click that gave the focus has placed its cursor.
      QTimer::singleShot(
          0, edit, [edit = edit, box = box] { edit->setSelection(box->SelStart, box->SelLength); });
    }
  }
  // The event always goes on to the base class; the filter never consumes it.
  return ToolWindow::eventFilter(watched, event);
}
