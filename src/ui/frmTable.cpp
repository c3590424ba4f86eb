#include "ui/frmTable.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "forms/SessionWindows.h"
#include "output/TableWindows.h"
#include "state/DIMGLOB.h"
#include "ui/ControlMirror.h"
#include "ui/QtSurface.h"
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
    if (mirroring || FormState() == nullptr) return;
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

FrmTable& FrmTableWindow::Table() const { return TableForms[WinIndex()]; }

void FrmTableWindow::MirrorBar(QScrollBar& bar, const ScrollBar& control) {
  MirrorControl(static_cast<QWidget&>(bar), control);
  bar.setRange(std::min(-control.Min, -control.Max), std::max(-control.Min, -control.Max));
  bar.setPageStep(std::max(1, bar.orientation() == Qt::Horizontal ? client->width() : client->height()));
  bar.setValue(-control.Value);
}

void FrmTableWindow::Mirror() {
  if (FormState() == nullptr) return;
  SessionSubWindow::Mirror();
  FrmTable& form = Table();
  mirroring = true;
  // The picture may have been redrawn in place. It is copied only then: a table of many z
  // values is a picture of hundreds of megabytes, too much to copy on every event.
  if (const auto* surface = dynamic_cast<const QtSurface*>(form.PicTable.Picture.get());
      surface != nullptr && (surface != shownSurface || surface->Drawings() != shownDrawings)) {
    picTable->setPixmap(QPixmap::fromImage(surface->Image()));
    shownSurface = surface;
    shownDrawings = surface->Drawings();
  }
  MirrorControl(*picTable, form.PicTable);
  MirrorBar(*hScroll, form.HScroll1);
  MirrorBar(*vScroll, form.VScroll1);
  MirrorControl(*cmdEditTable, form.cmdEditTable);
  hScroll->raise();
  vScroll->raise();
  cmdEditTable->raise();
  mirroring = false;
}

void FrmTableWindow::resizeEvent(QResizeEvent* event) {
  SessionSubWindow::resizeEvent(event);
  if (FormState() == nullptr) return;
  frmTable_Resize(WinIndex(), Twips(client->width()), Twips(client->height()));
  Mirror();
}

bool FrmTableWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picTable && event->type() == QEvent::MouseButtonDblClick && FormState() != nullptr) {
    cmdEditTable_Click(WinIndex());
    FrmMainWindow::AfterEvent();
    return true;
  }
  return SessionSubWindow::eventFilter(watched, event);
}
