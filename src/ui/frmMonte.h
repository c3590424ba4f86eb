#pragma once
// The Monte Carlo Simulation window of a session in the shell: the design line, the number of
// the current simulation, the estimate rows and the Exit button, mirroring its form struct.
#include <array>

#include "forms/FrmMonte.h"
#include "ui/SessionSubWindow.h"

class QGroupBox;
class QLabel;
class QPushButton;

class FrmMonteWindow : public SessionSubWindow {
  Q_OBJECT
 public:
  explicit FrmMonteWindow(Integer windowIndex);
  void Mirror() override;

  QPushButton* ExitButton() const { return cmdExit; }
  QLabel* Estimate(int column, int row) const { return estimates[column][row]; }

 protected:
  TextBox* Cover() const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  FrmMonte& Monte() const;

  QLabel* lblHead1;
  QGroupBox* fraSim;
  // The labels inside the frame with their controls, and the three estimate columns.
  std::vector<std::pair<QLabel*, Label FrmMonte::*>> frameLabels;
  std::array<std::array<QLabel*, MonteResultRows>, 4> rows;  // names, level, power, acceptance
  std::array<std::array<QLabel*, MonteResultRows>, 3> estimates;
  QPushButton* cmdExit;
};
