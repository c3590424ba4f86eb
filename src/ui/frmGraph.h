#pragma once
// The Graph window of a session in the shell.
#include "ui/SessionSubWindow.h"

class FrmGraphWindow : public SessionSubWindow {
  Q_OBJECT
 public:
  explicit FrmGraphWindow(Integer winIndex);
 protected:
  TextBox* Cover() const override;
};
