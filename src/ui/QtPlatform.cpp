#include "ui/QtPlatform.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::OK: break;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

MsgAnswer FromQtButton(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::OK;
  }
}

}  // namespace

MsgAnswer QtPlatform::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) {
  QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                  ToQtButtons(buttons), dialogParent);
  // Closing the box with Escape or its close button counts as Cancel where Cancel exists.
  if (buttons == MsgButtons::YesNoCancel || buttons == MsgButtons::OKCancel)
    box.setEscapeButton(QMessageBox::Cancel);
  return FromQtButton(box.exec());
}

void QtPlatform::DoEvents() { QApplication::processEvents(); }

std::string QtPlatform::ProgramDirectory() {
  return QApplication::applicationDirPath().toStdString();
}
