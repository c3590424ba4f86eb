#pragma once
// The graph format dialog in the shell: a modal dialog mirroring frmEditGraph. Typing, choices
// and the buttons go to the core's handlers; the title box previews the chosen font.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct ComboBox;
struct TextBox;

class FrmEditGraphDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEditGraphDialog(QWidget* parent);

  // Lays the dialog out from the form struct and runs it until the core hides it.
  void ShowModal();

  QLineEdit* XValue(int index) const { return xValues[index]; }
  QLineEdit* YValue(int index) const { return yValues[index]; }
  QPlainTextEdit* Title() const { return title; }
  QPushButton* OkButton() const { return ok; }
  QPushButton* CancelButton() const { return cancel; }

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Mirror();
  void AfterHandler();
  QLineEdit* NewLine(TextBox& box);
  QComboBox* NewCombo(ComboBox& box);

  QLabel *lblTitle, *lblFont, *lblSize, *lblXaxis, *lblXAxisValue, *lblYAxis, *lblYAxisValue,
      *lblZaxis;
  std::array<QLabel*, 4> xLabels{}, yLabels{};
  QPlainTextEdit* title;
  QComboBox *fonts, *sizes;
  QCheckBox* bold;
  QLineEdit *xTitle, *yTitle, *zTitle;
  std::array<QLineEdit*, 4> xValues{}, yValues{};
  QPushButton *ok, *cancel;
  // Each line edit with the text box it mirrors.
  std::vector<std::pair<QLineEdit*, TextBox*>> lines;
  std::vector<std::pair<QComboBox*, ComboBox*>> combos;
};
