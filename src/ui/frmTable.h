#pragma once
// The Table window of a session in the shell.
#include "ui/SessionSubWindow.h"

class FrmTableWindow : public SessionSubWindow {
  Q_OBJECT
 public:
  explicit FrmTableWindow(Integer winIndex);
};
