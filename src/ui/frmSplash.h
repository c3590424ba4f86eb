#pragma once
// The splash window in the shell: logo, version and how to begin; a key or a click ends it.
#include "ui/ToolWindow.h"

class QFrame;
class QLabel;

class FrmSplashWindow : public ToolWindow {
  Q_OBJECT
 public:
  explicit FrmSplashWindow(QWidget* mainWindow);
  void Mirror(QPoint origin) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MirrorControls();

  QFrame* frame;
  QLabel* logo;
  QLabel* version;
  QLabel* platformText;
  QLabel* help;
};
