#pragma once
// What the desktop program remembers between runs, as the platform keeps such things: the main
// window's place and size, and the folder the last file dialog was left in.
#include <QByteArray>
#include <QString>

QByteArray SavedMainWindowGeometry();
void SaveMainWindowGeometry(const QByteArray& geometry);

// The folder the next file dialog opens in: the last one used, else the user's documents.
QString FileDialogFolder();
// The folder of a file chosen in a dialog.
void RememberFileDialogFolder(const QString& chosenFile);
