#pragma once
// The platform services of the desktop program, backed by Qt.
#include "platform/Platform.h"

class QWidget;

class QtPlatform : public Platform {
 public:
  MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                   const std::string& title) override;
  void DoEvents() override;
  std::string ProgramDirectory() override;
  std::string GetOpenFileName(const std::string& filter, int filterIndex,
                              const std::string& proposedName) override;
  std::string GetSaveFileName(const std::string& filter, int filterIndex,
                              const std::string& proposedName) override;

  // Message boxes are modal to this window (the main window once it exists).
  void SetDialogParent(QWidget* parent) { dialogParent = parent; }

 private:
  QWidget* dialogParent = nullptr;
};
