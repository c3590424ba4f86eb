/*
 * Shows frmOutput as a modal dialog whose widgets Mirror copies from the form struct. The scroll
 * bars, the buttons and resizes forward to the core and then mirror again. The mirroring flag
 * keeps the widget changes made by Mirror and ShowModal from being reported back as user input. A
 * click that leaves frmOutput unloaded ends exec through accept, and reject, reached by the close
 * box or Escape, sends the core's Cancel first while the form is loaded.
 */
#include "ui/frmOutput.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/FrmOutput.h"
#include "output/ClipboardPrint.h"
#include "output/OutputWindow.h"
#include "ui/ControlMirror.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

FrmOutputDialog::FrmOutputDialog(QWidget* parent)
    : QDialog(parent),
      client(new QWidget(this)),
      picOutput(new QLabel(client)),
      hScroll(new QScrollBar(Qt::Horizontal, client)),
      vScroll(new QScrollBar(Qt::Vertical, client)) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(client);
  picOutput->setObjectName("picOutput");
  picOutput->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hScroll->setObjectName("HScroll1");
  vScroll->setObjectName("VScroll1");
  // The core's bars run from 0 down to minus the picture's size; Qt's from 0 up.
  connect(hScroll, &QScrollBar::valueChanged, this, [this](int value) {
    if (mirroring) return;
    // For example, a bar dragged to 120 reports -120 to the core.
    frmOutput_HScroll1_Change(-value);
    Mirror();
  });
  connect(vScroll, &QScrollBar::valueChanged, this, [this](int value) {
    if (mirroring) return;
    frmOutput_VScroll1_Change(-value);
    Mirror();
  });
  cmdEditOutput = NewButton("cmdEditOutput", cmdEditOutput_Click);
  cmdCancel = NewButton("cmdCancel", frmOutput_cmdCancel_Click);
  cmdCopyOutput = NewButton("cmdCopyOutput", cmdCopyOutput_Click);
  cmdPrintOutput = NewButton("cmdPrintOutput", cmdPrintOutput_Click);
}

QPushButton* FrmOutputDialog::NewButton(const QString& name, void (*click)()) {
  auto* button = new QPushButton(client);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, click] {
    click();
    // AfterClick closes the dialog when the click unloaded the form and mirrors otherwise;
    // ShowModal calls AfterEvent once exec returns.
    AfterClick();
  });
  return button;
}

void FrmOutputDialog::AfterClick() {
  if (!frmOutput.Loaded) {
    accept();
    return;
  }
  Mirror();
}

void FrmOutputDialog::Mirror() {
  FrmOutput& f = frmOutput;
  // Setting the bars' values here emits valueChanged, which the flag keeps from going back to the
  // core.
  mirroring = true;
  setWindowTitle(QStr(f.Caption));
  MirrorControl(*picOutput, f.picOutput);
  MirrorControl(*hScroll, f.HScroll1, client->width());
  MirrorControl(*vScroll, f.VScroll1, client->height());
  MirrorControl(*cmdEditOutput, f.cmdEditOutput);
  MirrorControl(*cmdCancel, f.cmdCancel);
  MirrorControl(*cmdCopyOutput, f.cmdCopyOutput);
  MirrorControl(*cmdPrintOutput, f.cmdPrintOutput);
  // Raised so the bars and buttons stay above the picture label where they overlap.
  for (QWidget* w : {static_cast<QWidget*>(hScroll), static_cast<QWidget*>(vScroll),
                     static_cast<QWidget*>(cmdEditOutput), static_cast<QWidget*>(cmdCancel),
                     static_cast<QWidget*>(cmdCopyOutput), static_cast<QWidget*>(cmdPrintOutput)})
    w->raise();
  mirroring = false;
}

void FrmOutputDialog::ShowModal() {
  // Nothing is shown for an unloaded form.
  if (!frmOutput.Loaded) return;
  // Resizing and moving raise resizeEvent, which must not report this size to the core as a user
  // resize.
  mirroring = true;
  resize(Pixels(frmOutput.Width), Pixels(frmOutput.Height));
  move(Pixels(frmOutput.Left), Pixels(frmOutput.Top));
  mirroring = false;
  Mirror();
  exec();
  // Refreshes the shell after the dialog has closed.
  FrmMainWindow::AfterEvent();
}

void FrmOutputDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A resize made by ShowModal, or after the form is gone, is not forwarded.
  if (!frmOutput.Loaded || mirroring) return;
  frmOutput_Resize(Twips(client->width()), Twips(client->height()));
  Mirror();
}

void FrmOutputDialog::reject() {
  // Cancel reaches the core only while the form is still loaded; the dialog closes either way.
  if (frmOutput.Loaded) frmOutput_cmdCancel_Click();
  QDialog::reject();
}
