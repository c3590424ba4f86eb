#pragma once
// The Calculation window of a session in the shell.
#include "ui/SessionSubWindow.h"

class FrmCalcWindow : public SessionSubWindow {
  Q_OBJECT
 public:
  explicit FrmCalcWindow(Integer winIndex);
 protected:
  TextBox* Cover() const override;
};
