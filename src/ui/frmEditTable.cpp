/*
 * Builds the table format dialog and mirrors the frmEditTable struct into it, giving each widget
 * the name of its struct control. A mirroring flag is raised for the whole of Mirror, so signals
 * fired while widgets are updated neither write back into the struct nor re-enter the handlers.
 * Font, size and bold changes call frmEditTable_FontChanged and re-mirror, so the title box
 * previews the font. The buttons run the core's click handlers and close the dialog once the core
 * hides the form.
 */
#include "ui/frmEditTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "forms/FrmEditTable.h"
#include "output/NumberText.h"
#include "output/TableWindows.h"
#include "ui/ControlMirror.h"
#include "ui/Twips.h"

namespace {

// The title box holds CR LF line breaks; the widget uses LF.
QString ShownTitle(const std::string& text) { return QStr(text).replace("\r\n", "\n"); }
// Turns the widget's line ends into the struct's: "a\nb" becomes "a\r\nb".
std::string TypedTitle(const QString& text) {
  QString crlf = text;
  crlf.replace("\n", "\r\n");
  return crlf.toStdString();
}

QLabel* NewLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

FrmEditTableDialog::FrmEditTableDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  FrmEditTable& f = frmEditTable;
  lblFont = NewLabel(this, "lblFont");
  cmbFonts = NewCombo("cmbFonts", f.cmbFonts, true);
  lblSize = NewLabel(this, "lblSize");
  cmbSize = NewCombo("cmbSize", f.cmbSize, true);
  chkBold = new QCheckBox(this);
  chkBold->setObjectName("chkBold");
  // clicked fires only on user action, not when Mirror sets the check state; the flag guards this
  // case as well.
  connect(chkBold, &QCheckBox::clicked, this, [this](bool ticked) {
    if (mirroring) return;
    frmEditTable.chkBold.Value = ticked ? 1 : 0;
    frmEditTable_FontChanged(frmEditTable);
    Mirror();
  });
  lblTitle = NewLabel(this, "lblTitle");
  txtTitle = new QPlainTextEdit(this);
  txtTitle->setObjectName("txtTitle");
  // With wrapping off, lines break only where the title holds a line break.
  txtTitle->setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(txtTitle, &QPlainTextEdit::textChanged, this, [this] {
    if (!mirroring) frmEditTable.txtTitle.Text = TypedTitle(txtTitle->toPlainText());
  });
  lblCol = NewLabel(this, "lblCol");
  cmbCol = NewCombo("cmbCol", f.cmbCol, false);
  lblDec = NewLabel(this, "lblDec");
  cmbDec = NewCombo("cmbDec", f.cmbDec, false);
  lblFont->setBuddy(cmbFonts);
  lblSize->setBuddy(cmbSize);
  lblTitle->setBuddy(txtTitle);
  lblCol->setBuddy(cmbCol);
  lblDec->setBuddy(cmbDec);
  // NewButton takes the core's handler as a plain function pointer and calls it on every click.
  cmdOK = NewButton("cmdOK", frmEditTable_cmdOK_Click);
  cmdOK->setDefault(true);
  cmdCancel = NewButton("cmdCancel", frmEditTable_cmdCancel_Click);
}

QPushButton* FrmEditTableDialog::NewButton(const QString& name, void (*click)()) {
  auto* button = new QPushButton(this);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, click] {
    click();
    // The dialog closes once the core has hidden it.
    if (!frmEditTable.Visible) accept();
  });
  return button;
}

QComboBox* FrmEditTableDialog::NewCombo(const QString& name, ComboBox& control, bool fontChoice) {
  auto* box = new QComboBox(this);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  connect(box, &QComboBox::currentTextChanged, this,
          [this, &control, fontChoice](const QString& text) {
            if (mirroring) return;
            control.Text = text.toStdString();
            if (!fontChoice) return;
            frmEditTable_FontChanged(frmEditTable);
            Mirror();
          });
  return box;
}

void FrmEditTableDialog::Mirror() {
  FrmEditTable& f = frmEditTable;
  mirroring = true;
  setWindowTitle(QStr(f.Caption));
  // Unlike the graph dialog, the size is applied with resize and is not fixed.
  resize(Pixels(f.Width), Pixels(f.Height));
  MirrorControl(*lblFont, f.lblFont);
  MirrorControl(*cmbFonts, f.cmbFonts);
  MirrorControl(*lblSize, f.lblSize);
  MirrorControl(*cmbSize, f.cmbSize);
  MirrorControl(*chkBold, f.chkBold);
  MirrorControl(*lblTitle, f.lblTitle);
  MirrorControl(static_cast<QWidget&>(*txtTitle), f.txtTitle);
  // The comparison is made in CR LF form, so an unchanged title keeps its cursor.
  if (TypedTitle(txtTitle->toPlainText()) != f.txtTitle.Text)
    txtTitle->setPlainText(ShownTitle(f.txtTitle.Text));
  // The preview follows the font the core computed in its Preview fields, not the combos' raw
  // text.
  QFont preview(QStr(f.PreviewFontName));
  // A size that Val reads as zero or below leaves the font's default size.
  if (const double points = Val(f.PreviewFontSize); points > 0) preview.setPointSizeF(points);
  preview.setBold(f.PreviewBold);
  txtTitle->setFont(preview);
  MirrorControl(*lblCol, f.lblCol);
  MirrorControl(*cmbCol, f.cmbCol);
  MirrorControl(*lblDec, f.lblDec);
  MirrorControl(*cmbDec, f.cmbDec);
  MirrorControl(*cmdOK, f.cmdOK);
  MirrorControl(*cmdCancel, f.cmdCancel);
  mirroring = false;
}

void FrmEditTableDialog::ShowModal() {
  Mirror();
  // Focus and selection are set before exec, so the dialog opens with the whole title selected.
  txtTitle->setFocus();
  txtTitle->selectAll();
  exec();
}

void FrmEditTableDialog::reject() {
  // Escape or the close box cancel through the core only while the form is still shown, so a form
  // the core has already hidden is not cancelled a second time.
  if (frmEditTable.Visible) frmEditTable_cmdCancel_Click();
  QDialog::reject();
}
