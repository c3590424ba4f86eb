#pragma once
// The Calculation window of a session in the shell: the design's head line, one button and one
// value field per position. Clicks, typing and focus go to the core's handlers.
#include <array>

#include "forms/FrmCalc.h"
#include "ui/SessionSubWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class FrmCalcWindow : public SessionSubWindow {
  Q_OBJECT
 public:
  explicit FrmCalcWindow(Integer windowIndex);

  void Mirror() override;

  QLabel* HeadLabel() const { return lblHead1; }
  QPushButton* ParButton(int position) const { return cmdParLabel[position]; }
  QLineEdit* ValueField(int position) const { return txtParValue[position]; }

 protected:
  TextBox* Cover() const override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrmCalc& Calc() const;
  void MirrorField(int position);
  void Edited(int position, const QString& text);
  void FocusedIn(int position);

  QLabel* lblHead1;
  std::array<QPushButton*, CalcWindowPositions> cmdParLabel;
  std::array<QLineEdit*, CalcWindowPositions> txtParValue;
};
