#pragma once
// The design selection form in the shell: a tool window at the top right of the main window,
// showing only its title while no design exists.
#include "ui/ToolWindow.h"

class FrmShowSmpWindow : public ToolWindow {
  Q_OBJECT
 public:
  explicit FrmShowSmpWindow(QWidget* mainWindow);
};
