/*
 * Builds the shell window for frmShowPar: three role lists, the X range boxes, the Z box, one row
 * per fixed parameter, OK, a progress bar and a covering txtHide widget, each named after its
 * control. All user input goes through Forward, which drops it while Mirror is copying the core's
 * state and otherwise runs the core's handler and then FrmMainWindow::AfterEvent. Mirror copies
 * every control onto its widget, honours a focus request on a role list, and stretches txtHide
 * over the whole window.
 */
#include "ui/frmShowPar.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "drivers/POWERINT.h"
#include "ui/ControlMirror.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

namespace {

// Gives names such as "cbYXZPar(2)" for name "cbYXZPar" and index 2.
QString Indexed(const QString& name, std::size_t index) {
  return QString("%1(%2)").arg(name).arg(index);
}

}  // namespace

FrmShowParWindow::FrmShowParWindow(QWidget* mainWindow) : ToolWindow(frmShowPar, mainWindow) {
  FrmShowPar& f = frmShowPar;
  for (std::size_t k = 0; k < cbYXZPar.size(); ++k) {
    lblYXZParLabel[k] = NewLabel(Indexed("lblYXZParLabel", k));
    cbYXZPar[k] = new QComboBox(this);
    cbYXZPar[k]->setObjectName(Indexed("cbYXZPar", k));
    lblYXZParLabel[k]->setBuddy(cbYXZPar[k]);
    // activated is emitted only for the user's choice, not for setCurrentIndex. ListIndex is
    // stored first so the click handler reads the new choice.
    connect(cbYXZPar[k], &QComboBox::activated, this, [this, k](int index) {
      Forward([&] {
        frmShowPar.cbYXZPar[k].ListIndex = index;
        cbYXZPar_Click(static_cast<Integer>(k));
      });
    });
  }
  // Three parallel arrays in the order min, max, step; the same index picks a box's name, its
  // control and its label.
  const char* const xNames[3] = {"txtXminValue", "txtXmaxValue", "txtXstepValue"};
  TextBox* const xControls[3] = {&f.txtXminValue, &f.txtXmaxValue, &f.txtXstepValue};
  const char* const xLabelNames[3] = {"lblXmin", "lblXmax", "lblXStep"};
  for (int k = 0; k < 3; ++k) {
    xLabels[k] = NewLabel(xLabelNames[k]);
    xBoxes[k] = NewBox(xNames[k], *xControls[k]);
    xLabels[k]->setBuddy(xBoxes[k]);
  }
  lblZValue = NewLabel("lblZValue");
  txtZValue = NewBox("txtZValue", f.txtZValue);
  lblZValue->setBuddy(txtZValue);
  for (int row = 0; row < ParFormFixedRows; ++row) {
    lblParLabel[row] = NewLabel(Indexed("lblParLabel", row));
    txtParValue[row] = NewBox(Indexed("txtParValue", row), f.txtParValue[row]);
    lblParLabel[row]->setBuddy(txtParValue[row]);
  }
  cmdOK = new QPushButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  // The core's click handler is passed as is, since Forward takes any callable with no arguments.
  connect(cmdOK, &QPushButton::clicked, this, [this] { Forward(frmShowPar_cmdOK_Click); });
  lblProgress = NewLabel("lblProgress");
  pgrProgress = new QProgressBar(this);
  pgrProgress->setObjectName("pgrProgress");
  txtHide = new QWidget(this);
  txtHide->setObjectName("txtHide");
  txtHide->setAutoFillBackground(true);
}

QLabel* FrmShowParWindow::NewLabel(const QString& name) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  return label;
}

QLineEdit* FrmShowParWindow::NewBox(const QString& name, TextBox& box) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->installEventFilter(this);
  // Keyed by the edit as a QObject, so eventFilter can look up the watched object directly.
  boxes[edit] = &box;
  // Only what the user types: texts the core writes come back through Mirror.
  connect(edit, &QLineEdit::textEdited, this, [this, &box](const QString& text) {
    Forward([&] {
      box.Text = text.toStdString();
      frmShowPar_ValueChange(box);
    });
  });
  return edit;
}

// Runs while Mirror is not copying, so that changes Mirror makes to the widgets are never taken as
// user input.
void FrmShowParWindow::Forward(const std::function<void()>& handler) {
  if (mirroring) return;
  handler();
  FrmMainWindow::AfterEvent();
}

void FrmShowParWindow::Mirror(QPoint origin) {
  FrmShowPar& f = frmShowPar;
  mirroring = true;
  for (std::size_t k = 0; k < cbYXZPar.size(); ++k) {
    MirrorControl(*lblYXZParLabel[k], f.lblYXZParLabel[k]);
    MirrorControl(*cbYXZPar[k], f.cbYXZPar[k]);
    // The request is cleared once it is carried out, so the list takes the focus only once per
    // request.
    if (f.cbYXZPar[k].FocusRequested) {
      f.cbYXZPar[k].FocusRequested = false;
      cbYXZPar[k]->setFocus();
    }
  }
  const Label* xLabelControls[3] = {&f.lblXmin, &f.lblXmax, &f.lblXStep};
  TextBox* xControls[3] = {&f.txtXminValue, &f.txtXmaxValue, &f.txtXstepValue};
  for (int k = 0; k < 3; ++k) {
    MirrorControl(*xLabels[k], *xLabelControls[k]);
    MirrorControl(*xBoxes[k], *xControls[k]);
  }
  MirrorControl(*lblZValue, f.lblZValue);
  MirrorControl(*txtZValue, f.txtZValue);
  for (int row = 0; row < ParFormFixedRows; ++row) {
    MirrorControl(*lblParLabel[row], f.lblParLabel[row]);
    MirrorControl(*txtParValue[row], f.txtParValue[row]);
  }
  MirrorControl(*cmdOK, f.cmdOK);
  MirrorControl(*lblProgress, f.lblProgress);
  MirrorControl(*pgrProgress, f.pgrProgress);
  // Only the visibility of txtHide comes from the core; its place is always the whole window.
  txtHide->setGeometry(rect());
  txtHide->setVisible(f.txtHide.Visible);
  txtHide->raise();
  mirroring = false;
  ToolWindow::Mirror(origin);
}

void FrmShowParWindow::resizeEvent(QResizeEvent* event) {
  ToolWindow::resizeEvent(event);
  // No Loaded check here: the core is told every new size in twips.
  frmShowPar_Resize(Twips(width()), Twips(height()));
  txtHide->setGeometry(rect());
}

bool FrmShowParWindow::eventFilter(QObject* watched, QEvent* event) {
  // Events on widgets not in boxes go straight to the base class.
  const auto box = boxes.find(watched);
  if (event->type() == QEvent::FocusIn && box != boxes.end() && !mirroring) {
    TextBox* control = box->second;
    frmShowPar_GotFocus(*control);
    // After the click that gave the focus has placed its cursor.
    auto* edit = static_cast<QLineEdit*>(watched);
    // A zero timeout runs the selection after the current event has been handled, so the click's
    // own cursor placement does not undo it.
    QTimer::singleShot(
        0, edit, [edit, control] { edit->setSelection(control->SelStart, control->SelLength); });
  }
  return ToolWindow::eventFilter(watched, event);
}
