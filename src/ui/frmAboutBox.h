#pragma once
// The About box in the shell: a modal dialog mirroring frmAboutBox.
#include <QDialog>

class QLabel;
class QPushButton;

class FrmAboutBoxDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAboutBoxDialog(QWidget* parent);

  // Lays the dialog out from the form struct and runs it modally.
  void ShowModal();
  QPushButton* OkButton() const { return ok; }

 private:
  QLabel* icon;
  QLabel* name;
  QLabel* version;
  QWidget* line;
  QPushButton* ok;
};
