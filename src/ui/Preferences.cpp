/*
 * Stores the main window geometry and the last dialog folder in QSettings under fixed organisation
 * and application names. Each read or write opens a fresh QSettings object.
 */
#include "ui/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString GeometryKey = "MainWindow/Geometry";
const QString FolderKey = "FileDialog/Folder";

// A missing key gives an invalid QVariant, so the geometry comes back as an empty array and the
// folder as an empty string.
QVariant Stored(const QString& key) { return QSettings("Vexalor", "Vexalor").value(key); }
void Store(const QString& key, const QVariant& value) {
  QSettings("Vexalor", "Vexalor").setValue(key, value);
}

}  // namespace

QByteArray SavedMainWindowGeometry() { return Stored(GeometryKey).toByteArray(); }

void SaveMainWindowGeometry(const QByteArray& geometry) { Store(GeometryKey, geometry); }

QString FileDialogFolder() {
  const QString last = Stored(FolderKey).toString();
  // A remembered folder that has since been deleted is ignored, falling back to documents, then
  // the home folder.
  if (!last.isEmpty() && QDir(last).exists()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

void RememberFileDialogFolder(const QString& chosenFile) {
  Store(FolderKey, QFileInfo(chosenFile).absolutePath());
}
