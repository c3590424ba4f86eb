/*
 * Builds the Table window of one session: the table picture as a label, horizontal and vertical
 * scroll bars, and an Edit Table button, all inside the base class's client widget. Scroll bar
 * moves, the button and a double click on the picture call the core's handlers with this window's
 * index, each followed by FrmMainWindow::AfterEvent. Each handler and Mirror do nothing while
 * FormState() is null. A resize gives the client size in twips to the core and mirrors at once.
 */
#include "ui/frmTable.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "forms/SessionWindows.h"
#include "output/TableWindows.h"
#include "state/DIMGLOB.h"
#include "ui/ControlMirror.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

FrmTableWindow::FrmTableWindow(Integer windowIndex)
    : SessionSubWindow(KindTable, windowIndex),
      picTable(new QLabel(client)),
      hScroll(new QScrollBar(Qt::Horizontal, client)),
      vScroll(new QScrollBar(Qt::Vertical, client)),
      cmdEditTable(new QPushButton(client)) {
  picTable->setObjectName("PicTable");
  picTable->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picTable->installEventFilter(this);
  hScroll->setObjectName("HScroll1");
  vScroll->setObjectName("VScroll1");
  cmdEditTable->setObjectName("cmdEditTable");
  // The core's bars run from 0 down to minus the picture's size; Qt's from 0 up.
  connect(hScroll, &QScrollBar::valueChanged, this, [this](int value) {
    // valueChanged also fires for values Mirror sets; the flag keeps those from going back to the
    // core.
    if (mirroring || FormState() == nullptr) return;
    // Negated for the core's range, e.g. Qt value 120 is sent as -120.
    HScroll1_Change(WinIndex(), -value);
    FrmMainWindow::AfterEvent();
  });
  connect(vScroll, &QScrollBar::valueChanged, this, [this](int value) {
    if (mirroring || FormState() == nullptr) return;
    VScroll1_Change(WinIndex(), -value);
    FrmMainWindow::AfterEvent();
  });
  connect(cmdEditTable, &QPushButton::clicked, this, [this] {
    if (FormState() == nullptr) return;
    cmdEditTable_Click(WinIndex());
    FrmMainWindow::AfterEvent();
  });
}

// The core's table form is found by this window's index into TableForms.
FrmTable& FrmTableWindow::Table() const { return TableForms[WinIndex()]; }

void FrmTableWindow::Mirror() {
  if (FormState() == nullptr) return;
  SessionSubWindow::Mirror();
  FrmTable& form = Table();
  mirroring = true;
  MirrorControl(*picTable, form.PicTable);
  // Each bar also gets the client's size along its own direction.
  MirrorControl(*hScroll, form.HScroll1, client->width());
  MirrorControl(*vScroll, form.VScroll1, client->height());
  MirrorControl(*cmdEditTable, form.cmdEditTable);
  // Raised so that the bars and the button stay above the picture.
  hScroll->raise();
  vScroll->raise();
  cmdEditTable->raise();
  mirroring = false;
}

void FrmTableWindow::resizeEvent(QResizeEvent* event) {
  SessionSubWindow::resizeEvent(event);
  if (FormState() == nullptr) return;
  frmTable_Resize(WinIndex(), Twips(client->width()), Twips(client->height()));
  // Mirrored right away so the widgets take the layout the core has just worked out.
  Mirror();
}

bool FrmTableWindow::eventFilter(QObject* watched, QEvent* event) {
  // A double click does the same as the Edit Table button and is consumed.
  if (watched == picTable && event->type() == QEvent::MouseButtonDblClick &&
      FormState() != nullptr) {
    cmdEditTable_Click(WinIndex());
    FrmMainWindow::AfterEvent();
    return true;
  }
  return SessionSubWindow::eventFilter(watched, event);
}
