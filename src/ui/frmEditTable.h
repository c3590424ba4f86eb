#pragma once
// The table format dialog in the shell ("Edit Table", "Edit Output"): shown modally, its widgets
// mirror frmEditTable and write what the user types back into it; OK and Cancel go to the core.
// Closing the dialog by its close box counts as Cancel.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct ComboBox;

class FrmEditTableDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEditTableDialog(QWidget* parent);

  // Shows the dialog for frmEditTable as it stands and returns when it is hidden again.
  void ShowModal();

  QComboBox* Columns() const { return cmbCol; }
  QPlainTextEdit* Title() const { return txtTitle; }
  QPushButton* OKButton() const { return cmdOK; }
  QPushButton* CancelButton() const { return cmdCancel; }

 protected:
  void reject() override;

 private:
  QComboBox* NewCombo(const QString& name, ComboBox& control, bool fontChoice);
  void Mirror();
  QPushButton* NewButton(const QString& name, void (*click)());

  QLabel *lblFont, *lblSize, *lblTitle, *lblCol, *lblDec;
  QComboBox *cmbFonts, *cmbSize, *cmbCol, *cmbDec;
  QCheckBox* chkBold;
  QPlainTextEdit* txtTitle;
  QPushButton *cmdOK, *cmdCancel;
  bool mirroring = false;
};
