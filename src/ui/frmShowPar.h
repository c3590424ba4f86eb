#pragma once
// The table/graph parameter form in the shell: a tool window at the lower right of the main
// window. Its widgets mirror frmShowPar; choices, typing, focus and the OK (or Cancel) button go
// to the form's handlers in the core. Widgets are named after their controls.
#include <array>
#include <functional>
#include <map>

#include "forms/FrmShowPar.h"
#include "ui/ToolWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class FrmShowParWindow : public ToolWindow {
  Q_OBJECT
 public:
  explicit FrmShowParWindow(QWidget* mainWindow);
  void Mirror(QPoint origin) override;

  QComboBox* RoleList(int k) const { return cbYXZPar[k]; }
  QLineEdit* XBox(int k) const { return xBoxes[k]; }
  QLineEdit* ZBox() const { return txtZValue; }
  QLineEdit* FixedBox(int row) const { return txtParValue[row]; }
  QPushButton* OKButton() const { return cmdOK; }
  QProgressBar* Progress() const { return pgrProgress; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* NewLabel(const QString& name);
  QLineEdit* NewBox(const QString& name, TextBox& box);
  void Forward(const std::function<void()>& handler);

  std::array<QLabel*, 3> lblYXZParLabel;
  std::array<QComboBox*, 3> cbYXZPar;
  std::array<QLabel*, 3> xLabels;
  std::array<QLineEdit*, 3> xBoxes;
  QLabel* lblZValue;
  QLineEdit* txtZValue;
  std::array<QLabel*, ParFormFixedRows> lblParLabel;
  std::array<QLineEdit*, ParFormFixedRows> txtParValue;
  QPushButton* cmdOK;
  QLabel* lblProgress;
  QProgressBar* pgrProgress;
  QWidget* txtHide;
  std::map<QObject*, TextBox*> boxes;
  bool mirroring = false;
};
