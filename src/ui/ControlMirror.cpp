/*
 * Copies the program's control records (position, enabled and visible flags, captions, items,
 * values) onto the Qt widgets that show them. Each overload first mirrors place and state through
 * the general Control overload, then its own content. Most setters run only when the widget
 * differs, so an unchanged control causes no relayout or repaint. Signal blockers keep these
 * programmatic changes from firing the widgets' change signals back into the program. The TextBox
 * overload also writes back, clearing its focus request once it is served.
 */
#include "ui/ControlMirror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/QtSurface.h"
#include "ui/Twips.h"

namespace {

void MirrorPlaceAndState(QWidget& widget, const Control& control, const QRect& place) {
  // Comparing the geometry first avoids a move or resize when nothing changed.
  if (widget.geometry() != place) widget.setGeometry(place);
  widget.setEnabled(control.Enabled);
  widget.setHidden(!control.Visible);
}

// Captions keep their "&" accelerators: the widgets read them the same way.
void MirrorCaption(QAbstractButton& button, const std::string& caption) {
  const QString text = QStr(caption);
  if (button.text() != text) button.setText(text);
}

QStringList ItemTexts(const std::vector<std::string>& items) {
  QStringList texts;
  for (const std::string& item : items) texts << QStr(item);
  return texts;
}

void MirrorItems(QComboBox& box, const std::vector<std::string>& items) {
  const QStringList texts = ItemTexts(items);
  // The items are compared row by row; the list is rebuilt only when a count or a text differs.
  bool same = box.count() == texts.size();
  for (int row = 0; same && row < box.count(); ++row) same = box.itemText(row) == texts[row];
  if (same) return;
  box.clear();
  box.addItems(texts);
}

}  // namespace

void MirrorControl(QWidget& widget, const Control& control) {
  MirrorPlaceAndState(widget, control, PixelRect(control));
}

void MirrorControl(QGroupBox& frame, const Frame& control) {
  MirrorControl(static_cast<QWidget&>(frame), control);
  if (frame.title() != QStr(control.Caption)) frame.setTitle(QStr(control.Caption));
}

void MirrorControl(QRadioButton& option, const OptionButton& control) {
  MirrorControl(static_cast<QWidget&>(option), control);
  MirrorCaption(option, control.Caption);
  // When the check state already matches, this returns before any blocker or exclusivity toggling.
  if (option.isChecked() == control.Value) return;
  const QSignalBlocker quiet(option);
  // An exclusive option cannot be cleared directly; a group may well have none selected.
  const bool exclusive = option.autoExclusive();
  option.setAutoExclusive(false);
  option.setChecked(control.Value);
  option.setAutoExclusive(exclusive);
}

void MirrorControl(QCheckBox& box, const CheckBox& control) {
  MirrorControl(static_cast<QWidget&>(box), control);
  MirrorCaption(box, control.Caption);
  const QSignalBlocker quiet(box);
  // Only a Value of 1 checks the box; any other value leaves it unchecked.
  box.setChecked(control.Value == 1);
}

void MirrorControl(QLabel& label, const Label& control) {
  MirrorControl(static_cast<QWidget&>(label), control);
  if (label.text() != QStr(control.Caption)) label.setText(QStr(control.Caption));
}

void MirrorControl(QListWidget& list, const ListBox& control) {
  MirrorControl(static_cast<QWidget&>(list), control);
  const QSignalBlocker quiet(list);
  QStringList items;
  for (const std::string& item : control.Items) items << QStr(item);
  bool same = list.count() == items.size();
  for (int row = 0; same && row < list.count(); ++row) same = list.item(row)->text() == items[row];
  if (!same) {
    list.clear();
    list.addItems(items);
  }
  if (list.currentRow() != control.ListIndex) list.setCurrentRow(control.ListIndex);
}

void MirrorControl(QPushButton& button, const CommandButton& control) {
  MirrorControl(static_cast<QWidget&>(button), control);
  MirrorCaption(button, control.Caption);
}

void MirrorControl(QFrame& rule, const Line& control) {
  // A line counts as horizontal when its x extent is at least its y extent, so a diagonal from (0,
  // 0) to (300, 200) becomes a horizontal rule 2 pixels thick.
  const bool horizontal = std::abs(control.X2 - control.X1) >= std::abs(control.Y2 - control.Y1);
  rule.setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
  rule.setFrameShadow(QFrame::Sunken);
  // Taking the smaller coordinates makes reversed endpoints give the same rectangle.
  const QPoint from(Pixels(std::min(control.X1, control.X2)),
                    Pixels(std::min(control.Y1, control.Y2)));
  const QSize size = horizontal ? QSize(Pixels(std::abs(control.X2 - control.X1)), 2)
                                : QSize(2, Pixels(std::abs(control.Y2 - control.Y1)));
  MirrorPlaceAndState(rule, control, QRect(from, size));
}

void MirrorControl(QComboBox& list, const ListBox& control) {
  MirrorControl(static_cast<QWidget&>(list), control);
  const QSignalBlocker quiet(list);
  MirrorItems(list, control.Items);
  if (list.currentIndex() != control.ListIndex) list.setCurrentIndex(control.ListIndex);
}

void MirrorControl(QComboBox& box, const ComboBox& control) {
  MirrorControl(static_cast<QWidget&>(box), control);
  const QSignalBlocker quiet(box);
  MirrorItems(box, control.Items);
  // The edit text is replaced only when it differs, so unchanged text is not rewritten.
  if (box.currentText() != QStr(control.Text)) box.setEditText(QStr(control.Text));
}

void MirrorControl(QProgressBar& bar, const ProgressBar& control) {
  MirrorControl(static_cast<QWidget&>(bar), control);
  bar.setRange(control.Min, control.Max);
  bar.setValue(control.Value);
}

void MirrorControl(QLineEdit& edit, TextBox& box) {
  const QString text = QStr(box.Text);
  if (edit.text() != text) {
    // When the text shrinks, the cursor moves back by the number of characters removed. For
    // example, "12345" with the cursor at 5 becoming "123" gives removed 2 and cursor 3. A longer
    // text keeps the cursor where it was, clamped to the new length.
    const int removed = static_cast<int>(edit.text().size() - text.size());
    const int cursor = std::max(0, edit.cursorPosition() - std::max(removed, 0));
    edit.setText(text);
    edit.setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
  }
  MirrorControl(static_cast<QWidget&>(edit), box);
  QPalette palette = edit.palette();
  const QColor colour = BackgroundColor(box.BackColor);
  // An invalid colour falls back to the default palette's base colour.
  palette.setColor(QPalette::Base, colour.isValid() ? colour : QPalette().color(QPalette::Base));
  edit.setPalette(palette);
  // The request is consumed here, so focus is taken once per request rather than on every mirror.
  if (box.FocusRequested) {
    box.FocusRequested = false;
    edit.setFocus();
  }
}

void MirrorControl(QScrollBar& bar, const ScrollBar& control, int pageStep) {
  MirrorControl(static_cast<QWidget&>(bar), control);
  const QSignalBlocker blocker(bar);
  // The range and value are negated, so the bar runs opposite to the control's value. For example,
  // Min 0, Max 100 and Value 30 give a range of -100 to 0 at position -30. Taking min and max of
  // the negated bounds also covers Min above Max.
  bar.setRange(std::min(-control.Min, -control.Max), std::max(-control.Min, -control.Max));
  // The page step is kept at least 1 whatever the caller passes.
  bar.setPageStep(std::max(1, pageStep));
  bar.setValue(-control.Value);
}

void MirrorControl(QLabel& label, const PictureBox& picture) {
  // The picture may have been redrawn in place. It is copied only then: a table of many z values
  // is a picture of hundreds of megabytes, too much to copy on every event. The label remembers
  // which surface and which drawing it shows.
  if (const auto* surface = dynamic_cast<const QtSurface*>(picture.Picture.get())) {
    // The surface's address is stored as an integer property to serve as its identity. Together
    // with its Drawings count, it decides whether the image must be copied again.
    const auto shownSurface = reinterpret_cast<quintptr>(surface);
    if (label.property("shownSurface").value<quintptr>() != shownSurface ||
        label.property("shownDrawings").value<quint64>() != surface->Drawings()) {
      label.setPixmap(QPixmap::fromImage(surface->Image()));
      label.setProperty("shownSurface", QVariant::fromValue(shownSurface));
      label.setProperty("shownDrawings", QVariant::fromValue(surface->Drawings()));
    }
  }
  // Place and state are mirrored after the pixmap is updated.
  MirrorControl(static_cast<QWidget&>(label), picture);
}
