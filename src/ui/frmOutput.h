#pragma once
// The output window in the shell: a modal dialog whose picture (the output as it will be copied
// or printed) moves under two scroll bars; its buttons go to the core, and it closes once the
// core has unloaded it. Closing it by its close box counts as Cancel.
#include <QDialog>

class QLabel;
class QPushButton;
class QScrollBar;
struct CommandButton;

class FrmOutputDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FrmOutputDialog(QWidget* parent);

  // Shows the dialog for frmOutput as it stands and returns when the core has unloaded it.
  void ShowModal();

  QLabel* Picture() const { return picOutput; }
  QScrollBar* HorizontalBar() const { return hScroll; }
  QScrollBar* VerticalBar() const { return vScroll; }
  QPushButton* CopyButton() const { return cmdCopyOutput; }
  QPushButton* PrintButton() const { return cmdPrintOutput; }
  QPushButton* EditButton() const { return cmdEditOutput; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;

 private:
  QPushButton* NewButton(const QString& name, void (*click)());
  void Mirror();
  void AfterClick();

  QWidget* client;
  QLabel* picOutput;
  QScrollBar* hScroll;
  QScrollBar* vScroll;
  QPushButton *cmdEditOutput, *cmdCancel, *cmdCopyOutput, *cmdPrintOutput;
  bool mirroring = false;
};
