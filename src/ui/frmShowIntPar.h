#pragma once
// The interim-analysis form in the shell: a tool window at the lower right of the main window
// that mirrors frmShowIntPar. Typing, focus and OK go to the form's handlers in the core.
#include <array>

#include "forms/FrmShowIntPar.h"
#include "ui/ToolWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmShowIntParWindow : public ToolWindow {
  Q_OBJECT
 public:
  explicit FrmShowIntParWindow(QWidget* mainWindow);
  void Mirror(QPoint origin) override;

  QLineEdit* Box(TextBox& box) const;
  QPushButton* OkButton() const { return cmdOK; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* NewLabel();
  QLineEdit* NewBox(TextBox& box);
  // Every box of the form with its widget, in tab order.
  std::vector<std::pair<TextBox*, QLineEdit*>> boxes;

  std::array<QLabel*, IntParCommonRows> lblParName;
  QFrame* lnLine1;
  QLabel *lblSize1, *lblSize2, *lblRejectH0, *lblAcceptH0;
  std::array<QLabel*, IntParAnalysisRows> lblAnalysis;
  QFrame* lnLine2;
  QLabel* lblMaxNoOfSim;
  QPushButton* cmdOK;
  QWidget* txtHide;
  bool mirroring = false;
};
