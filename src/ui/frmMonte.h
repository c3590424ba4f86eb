#pragma once
// The Monte Carlo Simulation window of a session in the shell.
#include "ui/SessionSubWindow.h"

class FrmMonteWindow : public SessionSubWindow {
  Q_OBJECT
 public:
  explicit FrmMonteWindow(Integer winIndex);
 protected:
  TextBox* Cover() const override;
};
