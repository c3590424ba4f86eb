/*
 * Builds the graph format dialog and keeps it in step with the frmEditGraph struct in both
 * directions. Each line edit and combo is registered with its TextBox or ComboBox in the lines or
 * combos list, so Mirror can walk those lists to copy text, items and focus requests back, while
 * typing writes straight into the struct. Button clicks and value edits call the core's handlers
 * and then AfterHandler, which mirrors, lets the main window catch up and closes the dialog once
 * the core has hidden the form. The x and y arrays are used at indices 1 to 3 only; slot 0 stays
 * null.
 */
#include "ui/frmEditGraph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "forms/FrmEditGraph.h"
#include "graphs/EditGraph.h"
#include "output/NumberText.h"
#include "ui/Artwork.h"
#include "ui/ControlMirror.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

namespace {

// The box's text with CR LF line ends, as the core keeps it; the editor's with LF.
QString EditorText(const std::string& text) { return QStr(text).replace("\r\n", "\n"); }
// The argument is copied first because replace works in place: "a\nb" becomes "a\r\nb".
std::string BoxText(const QString& text) {
  return QString(text).replace("\n", "\r\n").toStdString();
}

// The text is set only when it differs, because setText moves the cursor to the end and would
// disturb the user's typing.
void MirrorText(QLineEdit& edit, const TextBox& box) {
  MirrorControl(static_cast<QWidget&>(edit), box);
  const QString text = QStr(box.Text);
  if (edit.text() != text) edit.setText(text);
}

}  // namespace

FrmEditGraphDialog::FrmEditGraphDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      lblTitle(new QLabel(this)),
      lblFont(new QLabel(this)),
      lblSize(new QLabel(this)),
      lblXaxis(new QLabel(this)),
      lblXAxisValue(new QLabel(this)),
      lblYAxis(new QLabel(this)),
      lblYAxisValue(new QLabel(this)),
      lblZaxis(new QLabel(this)),
      title(new QPlainTextEdit(this)),
      bold(new QCheckBox(this)),
      ok(new QPushButton(this)),
      cancel(new QPushButton(this)) {
  FrmEditGraph& d = frmEditGraph;
  fonts = NewCombo(d.cmbFonts);
  sizes = NewCombo(d.cmbSize);
  xTitle = NewLine(d.txtXAxisLabel);
  yTitle = NewLine(d.txtYAxisLabel);
  zTitle = NewLine(d.txtZaxisLabel);
  // Indices 1 to 3 match the struct's txtXAxisValue, txtYAxisValue and label arrays.
  for (int i = 1; i <= 3; ++i) {
    xLabels[i] = new QLabel(this);
    yLabels[i] = new QLabel(this);
    xValues[i] = NewLine(d.txtXAxisValue[i]);
    yValues[i] = NewLine(d.txtYAxisValue[i]);
    // NewLine connected its own slot first, and Qt calls slots in the order they were connected,
    // so the box already holds the typed text when the core's change handler runs.
    connect(xValues[i], &QLineEdit::textEdited, this, [this, i] {
      frmEditGraph_txtXAxisValue_Change(static_cast<Integer>(i));
      AfterHandler();
    });
    connect(yValues[i], &QLineEdit::textEdited, this, [this, i] {
      frmEditGraph_txtYAxisValue_Change(static_cast<Integer>(i));
      AfterHandler();
    });
  }
  // Labels name their boxes, so their accelerators move the focus there.
  for (auto [label, buddy] : {std::pair<QLabel*, QWidget*>{lblTitle, title},
                              {lblFont, fonts},
                              {lblSize, sizes},
                              {lblXAxisValue, xTitle},
                              {lblYAxisValue, yTitle},
                              {lblZaxis, zTitle}})
    label->setBuddy(buddy);
  for (int i = 1; i <= 3; ++i) {
    xLabels[i]->setBuddy(xValues[i]);
    yLabels[i]->setBuddy(yValues[i]);
  }
  title->installEventFilter(this);
  // Typing is stored in CR LF form; Mirror blocks this signal when it writes the title itself.
  connect(title, &QPlainTextEdit::textChanged, this,
          [this] { frmEditGraph.txtTitle.Text = BoxText(title->toPlainText()); });
  // The value is written and the dialog re-mirrored, without a core handler, so the title preview
  // takes the new weight at once.
  connect(bold, &QCheckBox::toggled, this, [this](bool on) {
    frmEditGraph.chkBold.Value = on ? 1 : 0;
    Mirror();
  });
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    frmEditGraph_cmdOK_Click();
    AfterHandler();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    frmEditGraph_cmdCancel_Click();
    AfterHandler();
  });
}

QLineEdit* FrmEditGraphDialog::NewLine(TextBox& box) {
  auto* edit = new QLineEdit(this);
  edit->installEventFilter(this);
  // The order of this list decides which box Mirror focuses when several request focus: the last
  // one wins.
  lines.emplace_back(edit, &box);
  // Titles keep what is typed; the value boxes' handlers run from their own connections.
  connect(edit, &QLineEdit::textEdited, this,
          [&box](const QString& text) { box.Text = text.toStdString(); });
  return edit;
}

QComboBox* FrmEditGraphDialog::NewCombo(ComboBox& box) {
  auto* combo = new QComboBox(this);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combos.emplace_back(combo, &box);
  // This fires both when an item is picked and when text is typed into the editable field.
  connect(combo, &QComboBox::currentTextChanged, this, [this, &box](const QString& text) {
    box.Text = text.toStdString();
    Mirror();  // the title box previews the font at once
  });
  return combo;
}

void FrmEditGraphDialog::Mirror() {
  const FrmEditGraph& d = frmEditGraph;
  setWindowTitle(QStr(d.Caption));
  setFixedSize(Pixels(d.Width), Pixels(d.Height) - 30);
  for (auto [label, control] : {std::pair<QLabel*, const Label*>{lblTitle, &d.lblTitle},
                                {lblFont, &d.lblFont},
                                {lblSize, &d.lblSize},
                                {lblXaxis, &d.lblXaxis},
                                {lblXAxisValue, &d.lblXAxisValue},
                                {lblYAxis, &d.lblYAxis},
                                {lblYAxisValue, &d.lblYAxisValue},
                                {lblZaxis, &d.lblZaxis}})
    MirrorControl(*label, *control);
  for (int i = 1; i <= 3; ++i) {
    MirrorControl(*xLabels[i], d.lblXValue[i]);
    MirrorControl(*yLabels[i], d.lblYValue[i]);
  }
  for (auto [edit, box] : lines) MirrorText(*edit, *box);
  for (auto [combo, box] : combos) {
    // Blocking keeps clear, addItems and setEditText from re-entering the slot above, which would
    // call Mirror again from inside Mirror.
    const QSignalBlocker quiet(combo);
    MirrorControl(static_cast<QWidget&>(*combo), *box);
    QStringList items;
    for (const std::string& item : box->Items) items << QStr(item);
    // The list is rebuilt only when the number of items differs.
    if (combo->count() != items.size()) {
      combo->clear();
      combo->addItems(items);
    }
    if (combo->currentText() != QStr(box->Text)) combo->setEditText(QStr(box->Text));
  }
  MirrorControl(*bold, d.chkBold);
  MirrorControl(static_cast<QWidget&>(*title), d.txtTitle);
  // The comparison is made in CR LF form, so an unchanged title is not reset and keeps its cursor.
  if (BoxText(title->toPlainText()) != d.txtTitle.Text) {
    const QSignalBlocker quiet(title);
    title->setPlainText(EditorText(d.txtTitle.Text));
  }
  QFont preview(QStr(d.cmbFonts.Text));
  const double points = Val(d.cmbSize.Text);
  // Only sizes above 0 and below 100 are applied: "12" gives 12 pt, while "0" or "250" leaves the
  // family's default size.
  if (points > 0 && points < 100) preview.setPointSizeF(points);
  preview.setBold(d.chkBold.Value != 0);
  title->setFont(preview);
  MirrorControl(*ok, d.cmdOK);
  MirrorControl(*cancel, d.cmdCancel);
  for (auto [edit, box] : lines) {
    // The request is cleared as it is served, so a later Mirror does not take the focus again.
    if (!box->FocusRequested) continue;
    box->FocusRequested = false;
    edit->setFocus();
  }
}

void FrmEditGraphDialog::AfterHandler() {
  Mirror();
  FrmMainWindow::AfterEvent();
  // Accepting ends the exec loop that ShowModal started.
  if (!frmEditGraph.Visible) accept();
}

void FrmEditGraphDialog::ShowModal() {
  setWindowIcon(ApplicationIcon());
  Mirror();
  // The dialog is placed after Mirror has fixed its size.
  move(Pixels(frmEditGraph.Left), Pixels(frmEditGraph.Top));
  exec();
}

// Escape and the title bar's close box take the same path as the Cancel button.
void FrmEditGraphDialog::reject() {
  frmEditGraph_cmdCancel_Click();
  AfterHandler();
  QDialog::reject();
}

bool FrmEditGraphDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (auto [edit, box] : lines) {
      if (watched != edit) continue;
      frmEditGraph_TextGotFocus(*box);
      // The selection is deferred until after the click that gave the focus has placed its cursor;
      // the pointers are copied into the lambda.
      QTimer::singleShot(
          0, edit, [edit = edit, box = box] { edit->setSelection(box->SelStart, box->SelLength); });
    }
    // The title box has no selection in the struct to copy, so all of its text is selected on
    // focus.
    if (watched == title) QTimer::singleShot(0, title, [this] { title->selectAll(); });
  }
  return QDialog::eventFilter(watched, event);
}
