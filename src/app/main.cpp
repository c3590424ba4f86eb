#include <QApplication>

#include "state/StartUp.h"
#include "ui/QtPlatform.h"
#include "ui/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QtPlatform qtPlatform;
  SetPlatform(&qtPlatform);
  StartUp();
  FrmMainWindow mainWindow(qtPlatform);
  const int result = app.exec();
  SetPlatform(nullptr);
  return result;
}
