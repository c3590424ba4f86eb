/*
 * Builds the shell window for frmShowSmp: framed radio options, check boxes, the parameter list,
 * OK and a covering txtHide widget, with one frame style sheet set on the whole window. Each user
 * action goes through Forward, which drops it while Mirror runs and otherwise calls the core's
 * handler and then FrmMainWindow::AfterEvent. Mirror copies each control onto its widget, lets the
 * base class place the window, then carries out focus requests from the core. Enter anywhere
 * presses OK. Activation of the window and focus the user moves onto a watched widget are reported
 * to the core, and a resize has the core lay the form out again.
 */
#include "ui/frmShowSmp.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "design/SELLIST.h"
#include "forms/FrmShowSmp.h"
#include "ui/ControlMirror.h"
#include "ui/frmMain.h"

namespace {

// Pairs the i-th widget with the i-th control; N ties both arrays to the same length at compile
// time.
template <typename Widget, typename Control, std::size_t N>
void MirrorEach(const std::array<Widget*, N>& widgets, const std::array<Control, N>& controls) {
  for (std::size_t i = 0; i < N; ++i) MirrorControl(*widgets[i], controls[i]);
}

QString Indexed(const QString& name, std::size_t index) {
  return QString("%1(%2)").arg(name).arg(index);
}

// Focus moved by the user, not by a window becoming active or by the shell itself.
bool FocusByUser(const QFocusEvent& event) {
  // Other reasons, such as window activation or the OtherFocusReason that TakeFocusRequests uses,
  // return false, so focus the shell moves is not reported to the core.
  switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return true;
    default: return false;
  }
}

// Frames with their title set into the top border, whether or not they have one, so that the
// options placed below it keep clear of the border and frames side by side line up.
constexpr const char* FrameStyle =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; "
    "padding: 0 2px; }";

}  // namespace

// Widgets are created in the form's tab order.
FrmShowSmpWindow::FrmShowSmpWindow(QWidget* mainWindow) : ToolWindow(frmShowSmp, mainWindow) {
  // A style sheet set on the window applies to every QGroupBox child, so all frames share it.
  setStyleSheet(FrameStyle);
  fraSamples = NewFrame("fraSamples");
  // The click handler receives the option's index within its frame, e.g. 1 for the second option.
  optSamples = NewOptions<2>(fraSamples, "optSamples", SelectSamples);
  fraTails = NewFrame("fraTails");
  optTails = NewOptions<3>(fraTails, "optTails", SelectTails);
  // Only the value is stored; the core is not called for this check box.
  chkLeftTail = NewCheckBox("chkLeftTail",
                            [](bool ticked) { frmShowSmp.chkLeftTail.Value = ticked ? 1 : 0; });

  lblParameter = new QLabel(this);
  lblParameter->setObjectName("lblParameter");
  lstParList = new QListWidget(this);
  lstParList->setObjectName("lstParList");
  lblParameter->setBuddy(lstParList);
  WatchFocus(lstParList);
  // currentRowChanged also fires when Mirror sets the row; Forward drops those because mirroring
  // is set.
  connect(lstParList, &QListWidget::currentRowChanged, this,
          [this](int row) { Forward([row] { SetListIndexAndClick(row); }); });

  fraProcedure = NewFrame("fraProcedure");
  optProcedure = NewOptions<3>(fraProcedure, "optProcedure", SelectProcedure);
  // The number of interim analyses is only read when the design is applied.
  fraInterim = NewFrame("fraInterim");
  // The options only mark which one is selected; no handler of the core runs.
  optInterim = NewOptions<6>(fraInterim, "optInterim",
                             [](int i) { MarkSelected(frmShowSmp.optInterim, i); });

  lnLine = new QFrame(this);
  lnLine->setObjectName("lnLine");
  lblInterchangeable = new QLabel(this);
  lblInterchangeable->setObjectName("lblInterchangeable");
  for (std::size_t k = 0; k < fraIntPar.size(); ++k) {
    fraIntPar[k] = NewFrame(Indexed("fraIntPar", k));
    // Names such as "optIntPar1(2)". The core's click runs only when MarkSelected returns true.
    optIntPar[k] = NewOptions<3>(fraIntPar[k], QString("optIntPar%1").arg(k), [k](int i) {
      if (MarkSelected(frmShowSmp.optIntPar[k], i)) optIntPar_Click(int(k), i);
    });
  }
  // The label's buddy is the first of the four frames.
  lblInterchangeable->setBuddy(fraIntPar[0]);

  for (std::size_t i = 0; i < chkCheck.size(); ++i)
    chkCheck[i] = NewCheckBox(Indexed("chkCheck", i),
                              [i](bool ticked) { SetCheckAndClick(int(i), ticked ? 1 : 0); });

  cmdOK = new QPushButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { Forward(cmdOK_Click); });

  txtHide = new QWidget(this);
  txtHide->setObjectName("txtHide");
  txtHide->setAutoFillBackground(true);
}

QGroupBox* FrmShowSmpWindow::NewFrame(const QString& name) {
  auto* frame = new QGroupBox(this);
  frame->setObjectName(name);
  return frame;
}

template <std::size_t N>
FrmShowSmpWindow::Options<N> FrmShowSmpWindow::NewOptions(QGroupBox* frame, const QString& name,
                                                          std::function<void(int)> click) {
  Options<N> options;
  for (std::size_t i = 0; i < N; ++i) {
    // Parented to the frame, so these radio buttons exclude only each other, as Qt does for
    // auto-exclusive siblings.
    options[i] = new QRadioButton(frame);
    options[i]->setObjectName(Indexed(name, i));
    WatchFocus(options[i]);
    connect(options[i], &QRadioButton::clicked, this,
            [this, click, i] { Forward([&] { click(int(i)); }); });
  }
  return options;
}

QCheckBox* FrmShowSmpWindow::NewCheckBox(const QString& name, std::function<void(bool)> click) {
  auto* box = new QCheckBox(this);
  box->setObjectName(name);
  WatchFocus(box);
  connect(box, &QCheckBox::clicked, this,
          [this, click](bool ticked) { Forward([&] { click(ticked); }); });
  return box;
}

void FrmShowSmpWindow::Forward(const std::function<void()>& handler) {
  if (mirroring) return;
  handler();
  FrmMainWindow::AfterEvent();
}

void FrmShowSmpWindow::WatchFocus(QWidget* widget) { widget->installEventFilter(this); }

// The mirroring flag is cleared before the base class places the window, and focus requests are
// taken only after that, once the window is placed.
void FrmShowSmpWindow::Mirror(QPoint origin) {
  const FrmShowSmp& f = frmShowSmp;
  mirroring = true;
  setEnabled(f.Enabled);
  MirrorControl(*fraSamples, f.fraSamples);
  MirrorEach(optSamples, f.optSamples);
  MirrorControl(*fraTails, f.fraTails);
  MirrorEach(optTails, f.optTails);
  MirrorControl(*chkLeftTail, f.chkLeftTail);
  MirrorControl(*lblParameter, f.lblParameter);
  MirrorControl(*lstParList, f.lstParList);
  MirrorControl(*fraProcedure, f.fraProcedure);
  MirrorEach(optProcedure, f.optProcedure);
  MirrorControl(*fraInterim, f.fraInterim);
  MirrorEach(optInterim, f.optInterim);
  MirrorControl(*lnLine, f.lnLine);
  MirrorControl(*lblInterchangeable, f.lblInterchangeable);
  MirrorEach(fraIntPar, f.fraIntPar);
  for (std::size_t k = 0; k < optIntPar.size(); ++k) MirrorEach(optIntPar[k], f.optIntPar[k]);
  MirrorEach(chkCheck, f.chkCheck);
  MirrorControl(*cmdOK, f.cmdOK);
  MirrorControl(*txtHide, f.txtHide);
  txtHide->raise();
  mirroring = false;
  ToolWindow::Mirror(origin);
  TakeFocusRequests();
}

void FrmShowSmpWindow::TakeFocusRequests() {
  FrmShowSmp& f = frmShowSmp;
  QWidget* target = nullptr;
  // Every requested flag is cleared; if several options asked for focus, the last one in the loop
  // wins.
  for (std::size_t i = 0; i < optSamples.size(); ++i) {
    if (!f.optSamples[i].FocusRequested) continue;
    f.optSamples[i].FocusRequested = false;
    target = optSamples[i];
  }
  const bool formRequested = f.FocusRequested;
  f.FocusRequested = false;
  // The flags are cleared even when the window is hidden, so such a request is dropped.
  if ((target == nullptr && !formRequested) || !isVisible()) return;
  raise();
  activateWindow();
  // Drawn with its focus frame, as focus moved by the keyboard is.
  setAttribute(Qt::WA_KeyboardFocusChange);
  // A target that is hidden or disabled does not get the focus; the form then falls back to its
  // first child when nothing visible has the focus.
  if (target != nullptr && target->isVisible() && target->isEnabled())
    target->setFocus(Qt::OtherFocusReason);
  else if (focusWidget() == nullptr || !focusWidget()->isVisible())
    focusNextChild();
}

void FrmShowSmpWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Keypad Enter carries KeypadModifier, which is masked out so it counts; Enter with Shift, Ctrl
  // or Alt goes on to the base class.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // The key is consumed even when OK is hidden or disabled.
    if (cmdOK->isVisible() && cmdOK->isEnabled()) cmdOK->click();
    return;
  }
  ToolWindow::keyPressEvent(event);
}

void FrmShowSmpWindow::changeEvent(QEvent* event) {
  ToolWindow::changeEvent(event);
  // Forwards on every change that leaves this window active, however it was activated.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Forward(frmShowSmp_Activate);
}

void FrmShowSmpWindow::resizeEvent(QResizeEvent* event) {
  ToolWindow::resizeEvent(event);
  // The core's resize handler takes no size here, unlike the other forms, and txtHide is placed
  // again from the core's control afterwards.
  frmShowSmp_Resize();
  MirrorControl(*txtHide, frmShowSmp.txtHide);
}

bool FrmShowSmpWindow::eventFilter(QObject* watched, QEvent* event) {
  // The cast is valid because FocusIn events are always QFocusEvent objects.
  if (event->type() == QEvent::FocusIn && FocusByUser(*static_cast<QFocusEvent*>(event)))
    Forward(SelectionControl_GotFocus);
  return ToolWindow::eventFilter(watched, event);
}
