/*
 * Builds a Calculation window's page: a head label and, for each position, a button and a value
 * field, all children of the scrolled page. Mirror copies captions, places, visibility and field
 * state from the window's entry in CalcForms. User actions travel the other way, to the core's
 * handlers keyed by window index and position, each followed by FrmMainWindow::AfterEvent. Focus
 * arriving in a field is caught by an event filter, because QLineEdit offers no focus signal.
 */
#include "ui/frmCalc.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "drivers/DIMCALC.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "ui/ControlMirror.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

namespace {

// Copies place (twips turned into pixels), visibility and enabled state from the form's control.
void Place(QWidget* widget, const Control& control) {
  widget->setGeometry(PixelRect(control));
  widget->setVisible(control.Visible);
  widget->setEnabled(control.Enabled);
}

}  // namespace

FrmCalcWindow::FrmCalcWindow(Integer windowIndex)
    : SessionSubWindow(KindCalculation, windowIndex), lblHead1(new QLabel(client)) {
  lblHead1->setTextFormat(Qt::PlainText);
  for (int p = 0; p < CalcWindowPositions; ++p) {
    cmdParLabel[p] = new QPushButton(client);
    // Tab goes from field to field; a button is reached by its accelerator or the mouse.
    cmdParLabel[p]->setFocusPolicy(Qt::NoFocus);
    txtParValue[p] = new QLineEdit(client);
    txtParValue[p]->setAutoFillBackground(true);
    // The filter routes this field's focus-in events to FocusedIn.
    txtParValue[p]->installEventFilter(this);
    // The position is captured by value, so each lambda keeps its own position.
    connect(cmdParLabel[p], &QPushButton::clicked, this, [this, p] {
      cmdParLabel_Click(WinIndex(), static_cast<Integer>(p));
      FrmMainWindow::AfterEvent();
    });
    // Only what the user types: texts the core writes come back through Mirror.
    connect(txtParValue[p], &QLineEdit::textEdited, this,
            [this, p](const QString& text) { Edited(p, text); });
    connect(txtParValue[p], &QLineEdit::returnPressed, this, [this] {
      txtParValue_EnterPressed(WinIndex());
      FrmMainWindow::AfterEvent();
    });
  }
  // Tab order along the rows, as the positions are numbered.
  for (int p = 1; p < CalcWindowPositions; ++p) setTabOrder(txtParValue[p - 1], txtParValue[p]);
}

FrmCalc& FrmCalcWindow::Calc() const { return CalcForms[WinIndex()]; }

TextBox* FrmCalcWindow::Cover() const { return &Calc().txtHide; }

void FrmCalcWindow::Mirror() {
  // Calc() is never reached once the form struct is gone.
  if (FormState() == nullptr) return;
  SessionSubWindow::Mirror();
  const FrmCalc& form = Calc();
  lblHead1->setText(QStr(form.lblHead1.Caption));
  Place(lblHead1, form.lblHead1);
  for (int p = 0; p < CalcWindowPositions; ++p) {
    cmdParLabel[p]->setText(QStr(form.cmdParLabel[p].Caption));
    Place(cmdParLabel[p], form.cmdParLabel[p]);
    MirrorField(p);
  }
}

void FrmCalcWindow::MirrorField(int position) {
  MirrorControl(*txtParValue[position], Calc().txtParValue[position]);
}

void FrmCalcWindow::Edited(int position, const QString& text) {
  // The typed text is stored before the change handler runs, so the handler sees it.
  Calc().txtParValue[position].Text = text.toStdString();
  txtParValue_Change(WinIndex(), static_cast<Integer>(position));
  FrmMainWindow::AfterEvent();
}

void FrmCalcWindow::FocusedIn(int position) {
  txtParValue_GotFocus(WinIndex(), static_cast<Integer>(position));
  FrmMainWindow::AfterEvent();
  // After the click that gave the focus has placed its cursor.
  QTimer::singleShot(0, txtParValue[position], [this, position] {
    if (FormState() == nullptr) return;
    const TextBox& box = Calc().txtParValue[position];
    txtParValue[position]->setSelection(box.SelStart, box.SelLength);
  });
}

bool FrmCalcWindow::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed, never consumed, so the field still takes the focus.
  if (event->type() == QEvent::FocusIn)
    for (int p = 0; p < CalcWindowPositions; ++p)
      if (watched == txtParValue[p]) FocusedIn(p);
  return SessionSubWindow::eventFilter(watched, event);
}

void FrmCalcWindow::resizeEvent(QResizeEvent* event) {
  SessionSubWindow::resizeEvent(event);
  // The core gets the page's inner size in twips: a 400 by 300 pixel page is reported as 6000 by
  // 4500.
  if (FormState() != nullptr)
    frmCalc_Resize(WinIndex(), Twips(client->width()), Twips(client->height()));
}
