#include "ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <algorithm>

#include "graphfile/GraphFile.h"
#include "graphfile/PrintFile.h"
#include "ui/HelpViewer.h"
#include "ui/Preferences.h"
#include "ui/QtSurface.h"
#include "ui/SessionSubWindow.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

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

// The windows an arrangement moves: shown and not minimised, oldest first.
QList<QMdiSubWindow*> ArrangedWindows(const QMdiArea& area, QMdiArea::WindowOrder order) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* w : area.subWindowList(order))
    if (w->isVisible() && !w->isMinimized()) windows.append(w);
  return windows;
}

// The outer size a window's layout gives it; a window without a layout keeps its size.
QSize LayoutSize(const QMdiSubWindow& window) {
  const auto* session = qobject_cast<const SessionSubWindow*>(&window);
  return session != nullptr ? session->LayoutSize() : window.size();
}

// The part of the area left free by the docked tool windows.
QRect FreeArea(const QMdiArea& area, int freeWidth) {
  const QSize viewport = area.viewport()->size();
  return {0, 0, std::clamp(Pixels(freeWidth), 1, std::max(viewport.width(), 1)), viewport.height()};
}

// Each window at its layout's size, one title bar lower right than the one before, the active
// window in front; the cascade starts again at the top left when it would leave the free area.
void Cascade(QMdiArea& area, int freeWidth) {
  const QRect free = FreeArea(area, freeWidth);
  QMdiSubWindow* active = area.activeSubWindow();
  QPoint at(0, 0);
  for (QMdiSubWindow* w : ArrangedWindows(area, QMdiArea::StackingOrder)) {
    w->showNormal();
    const QSize size = LayoutSize(*w);
    if (at.x() + size.width() / 2 > free.right() || at.y() + size.height() / 2 > free.bottom())
      at = QPoint(0, 0);
    w->setGeometry(QRect(at, size));
    w->raise();
    const int step = std::max(w->contentsMargins().top(), 1);
    at += QPoint(step, step);
  }
  if (active != nullptr && active->isVisible() && !active->isMinimized()) active->raise();
}

// The share, but no larger than the layout, with room for the scroll bar a cut side needs.
QSize TileSize(QSize share, QSize layout) {
  const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QSize size = share.boundedTo(layout);
  if (size.width() < layout.width())
    size.setHeight(std::min(share.height(), layout.height() + bar));
  if (size.height() < layout.height()) size.setWidth(std::min(share.width(), layout.width() + bar));
  return size;
}

// Side by side (vertical) or one below the other (horizontal), each getting an equal share of
// the free area but no more than its layout's size; a window smaller than its layout scrolls.
void Tile(QMdiArea& area, int freeWidth, bool sideBySide) {
  const QList<QMdiSubWindow*> windows = ArrangedWindows(area, QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  const QRect free = FreeArea(area, freeWidth);
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    windows[i]->showNormal();
    const QRect share = sideBySide
                            ? QRect(free.width() * i / n, 0, free.width() / n, free.height())
                            : QRect(0, free.height() * i / n, free.width(), free.height() / n);
    windows[i]->setGeometry(
        QRect(share.topLeft(), TileSize(share.size(), LayoutSize(*windows[i]))));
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
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  const QStringList filters = ToQtNameFilters(filter);
  dialog.setNameFilters(filters);
  if (filterIndex >= 1 && filterIndex <= filters.size())
    dialog.selectNameFilter(filters[filterIndex - 1]);
  dialog.setDirectory(FileDialogFolder());
  if (!proposedName.empty()) dialog.selectFile(QString::fromStdString(proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  const QString chosen = dialog.selectedFiles().first();
  RememberFileDialogFolder(chosen);
  return chosen.toStdString();
}

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

MsgAnswer QtPlatform::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) {
  if (beforeMessage) beforeMessage();
  return AskUser(text, buttons, icon, title);
}

MsgAnswer QtPlatform::AskUser(const std::string& text, MsgButtons buttons, MsgIcon icon,
                              const std::string& title) {
  // An empty title would show the program's name instead of nothing.
  const QString shownTitle = title.empty() ? QString(" ") : QString::fromStdString(title);
  QMessageBox box(ToQtIcon(icon), shownTitle, QString::fromStdString(text), ToQtButtons(buttons),
                  dialogParent);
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
  // In the build tree the help lies beside the program; an installed program keeps it in its
  // data folder, found from the program's own so that the installation can move.
  const QString beside = QApplication::applicationDirPath();
  const QString installed = QDir::cleanPath(beside + "/" VEXALOR_DATA_FROM_PROGRAM);
  const bool useInstalled = !QDir(beside + "/help").exists() && QDir(installed + "/help").exists();
  return (useInstalled ? installed : beside).toStdString();
}

int QtPlatform::ScreenWidth() {
  return Twips(QGuiApplication::primaryScreen()->geometry().width());
}

int QtPlatform::ScreenHeight() {
  return Twips(QGuiApplication::primaryScreen()->geometry().height());
}

void QtPlatform::ShowHelp(const std::string& helpFile, HelpRequest request, int context) {
  if (!help) help = std::make_unique<HelpViewer>();
  help->Show(QStr(helpFile), request, context, dialogParent);
}

void QtPlatform::ArrangeWindows(WindowArrangement arrangement, int freeWidth) {
  if (mdiArea == nullptr) return;
  switch (arrangement) {
    case WindowArrangement::Cascade: Cascade(*mdiArea, freeWidth); break;
    case WindowArrangement::TileHorizontal: Tile(*mdiArea, freeWidth, false); break;
    case WindowArrangement::TileVertical: Tile(*mdiArea, freeWidth, true); break;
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

std::string QtPlatform::WriteGraphPicture(const std::string& path, int width, int height) {
  return WriteGraphFile(path, width, height);
}

void QtPlatform::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtPlatform::SetClipboardRichText(const std::string& rtf, const std::string& plain) {
  auto* data = new QMimeData;
  const QByteArray document = QByteArray::fromStdString(rtf);
  // The names word processors on Linux look for rich text under.
  for (const char* type : {"text/rtf", "text/richtext", "application/rtf"})
    data->setData(type, document);
  data->setText(QStr(plain));
  QGuiApplication::clipboard()->setMimeData(data);
}

void QtPlatform::SetClipboardPicture(PictureBox& picture) {
  if (const auto* surface = dynamic_cast<const QtSurface*>(picture.Picture.get()))
    QGuiApplication::clipboard()->setImage(surface->Image());
}

bool QtPlatform::AskPrinter(QPrinter& target) {
  QPrintDialog dialog(&target, dialogParent);
  return dialog.exec() == QDialog::Accepted;
}

Surface* QtPlatform::StartPrinterDocument() {
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(PrinterResolution);
  }
  document.reset();
  if (!AskPrinter(*printer)) return nullptr;
  auto started = std::make_unique<QtPrintDocument>(*printer);
  if (!static_cast<QtSurface&>(started->Page()).Painter().isActive()) return nullptr;
  document = std::move(started);
  return &document->Page();
}

void QtPlatform::EndPrinterDocument() {
  if (document) document->End();
  document.reset();
}
