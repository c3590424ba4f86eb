#pragma once
// The design selection form in the shell: a tool window at the top right of the main window.
// Its widgets mirror frmShowSmp; clicks go to the form's handlers in the core, after which every
// widget is refreshed, since a click may rearrange the whole form. Widgets are named after their
// controls ("optTails(0)", "chkLeftTail", ...).
#include <array>
#include <functional>

#include "ui/ToolWindow.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class FrmShowSmpWindow : public ToolWindow {
  Q_OBJECT
 public:
  explicit FrmShowSmpWindow(QWidget* mainWindow);
  void Mirror(QPoint origin) override;

 protected:
  void changeEvent(QEvent* event) override;
  // Enter presses OK, the form's default button, wherever the focus is on the form.
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  template <std::size_t N>
  using Options = std::array<QRadioButton*, N>;

  QGroupBox* NewFrame(const QString& name);
  template <std::size_t N>
  Options<N> NewOptions(QGroupBox* frame, const QString& name, std::function<void(int)> click);
  QCheckBox* NewCheckBox(const QString& name, std::function<void(bool)> click);
  // Runs a handler of the core for the user's input, then lets the shell catch up.
  void Forward(const std::function<void()>& handler);
  // Focus arriving on an option, a check box or the list tells the core.
  void WatchFocus(QWidget* widget);
  // The core asked for the focus on the form or one of its options: the form becomes active.
  void TakeFocusRequests();

  QGroupBox* fraSamples;
  Options<2> optSamples;
  QGroupBox* fraTails;
  Options<3> optTails;
  QCheckBox* chkLeftTail;
  QLabel* lblParameter;
  QListWidget* lstParList;
  QGroupBox* fraProcedure;
  Options<3> optProcedure;
  QGroupBox* fraInterim;
  Options<6> optInterim;
  QFrame* lnLine;
  QLabel* lblInterchangeable;
  std::array<QGroupBox*, 4> fraIntPar;
  std::array<Options<3>, 4> optIntPar;
  std::array<QCheckBox*, 3> chkCheck;
  QPushButton* cmdOK;
  QWidget* txtHide;
  bool mirroring = false;
};
