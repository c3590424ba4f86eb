#include "ui/QtPlatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include "ui/HelpViewer.h"
#include "ui/QtSurface.h"
#include "ui/frmMain.h"
#include "ui/Twips.h"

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

// Side by side (vertical) or one below the other (horizontal), each getting an equal share.
void Tile(QMdiArea& area, bool sideBySide) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder))
    if (w->isVisible() && !w->isMinimized()) windows.append(w);
  if (windows.isEmpty()) return;
  const QSize size = area.viewport()->size();
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    windows[i]->showNormal();
    if (sideBySide)
      windows[i]->setGeometry(size.width() * i / n, 0, size.width() / n, size.height());
    else
      windows[i]->setGeometry(0, size.height() * i / n, size.width(), size.height() / n);
  }
}

// Minimised windows in a row along the bottom edge.
void ArrangeIcons(QMdiArea& area) {
  int left = 0;
  const int bottom = area.viewport()->height();
  for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder)) {
    if (!w->isMinimized()) continue;
    w->move(left, bottom - w->height());
    left += w->width();
  }
}

// "Description|pattern|..." as Qt's name filters "Description (pattern)". "*.*" means every
// file, which on this system is "*".
QStringList ToQtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
    const QString pattern = parts[k + 1] == "*.*" ? QString("*") : parts[k + 1];
    QString description = parts[k];
    description.replace("(" + parts[k + 1] + ")", "(" + pattern + ")");
    if (!description.contains("(" + pattern + ")")) description += " (" + pattern + ")";
    filters << description;
  }
  return filters;
}

std::string RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const std::string& filter,
                          int filterIndex, const std::string& proposedName) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = ToQtNameFilters(filter);
  dialog.setNameFilters(filters);
  if (filterIndex >= 1 && filterIndex <= filters.size()) dialog.selectNameFilter(filters[filterIndex - 1]);
  if (!proposedName.empty()) dialog.selectFile(QString::fromStdString(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

MsgAnswer QtPlatform::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) {
  QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                  ToQtButtons(buttons), dialogParent);
  // Closing the box with Escape or its close button counts as Cancel where Cancel exists.
  if (buttons == MsgButtons::YesNoCancel || buttons == MsgButtons::OKCancel)
    box.setEscapeButton(QMessageBox::Cancel);
  return FromQtButton(box.exec());
}

void QtPlatform::DoEvents() {
  // What the running work has changed shows before the user's input is taken.
  FrmMainWindow::AfterEvent();
  QApplication::processEvents();
}

std::vector<std::string> QtPlatform::ScreenFonts() {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
  return names;
}

std::unique_ptr<Surface> QtPlatform::NewPicture() { return std::make_unique<QtSurface>(1, 1); }

std::string QtPlatform::ProgramDirectory() {
  return QApplication::applicationDirPath().toStdString();
}

int QtPlatform::ScreenWidth() { return Twips(QGuiApplication::primaryScreen()->geometry().width()); }

int QtPlatform::ScreenHeight() {
  return Twips(QGuiApplication::primaryScreen()->geometry().height());
}

void QtPlatform::ShowHelp(const std::string& helpFile, HelpRequest request, int context) {
  if (!help) help = std::make_unique<HelpViewer>();
  help->Show(QStr(helpFile), request, context);
}

void QtPlatform::ArrangeWindows(WindowArrangement arrangement) {
  if (mdiArea == nullptr) return;
  switch (arrangement) {
    case WindowArrangement::Cascade: mdiArea->cascadeSubWindows(); break;
    case WindowArrangement::TileHorizontal: Tile(*mdiArea, false); break;
    case WindowArrangement::TileVertical: Tile(*mdiArea, true); break;
    case WindowArrangement::ArrangeIcons: ArrangeIcons(*mdiArea); break;
  }
}

void QtPlatform::ShowModal(Form& form) {
  if (const auto show = modalShows.find(&form); show != modalShows.end()) show->second();
}

std::string QtPlatform::GetOpenFileName(const std::string& filter, int filterIndex,
                                        const std::string& proposedName) {
  return RunFileDialog(dialogParent, QFileDialog::AcceptOpen, filter, filterIndex, proposedName);
}

std::string QtPlatform::GetSaveFileName(const std::string& filter, int filterIndex,
                                        const std::string& proposedName) {
  return RunFileDialog(dialogParent, QFileDialog::AcceptSave, filter, filterIndex, proposedName);
}
