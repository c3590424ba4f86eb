#pragma once
// Brings one Qt widget in line with the control struct it shows: place and size (twips, relative
// to the widget's parent), enabled state, visibility, caption and value. Signals are blocked while
// a value is set, so that mirroring never runs a handler of the core again.
#include "forms/Controls.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

void MirrorControl(QWidget& widget, const Control& control);
void MirrorControl(QGroupBox& frame, const Frame& control);
void MirrorControl(QRadioButton& option, const OptionButton& control);
void MirrorControl(QCheckBox& box, const CheckBox& control);
void MirrorControl(QLabel& label, const Label& control);
void MirrorControl(QListWidget& list, const ListBox& control);
void MirrorControl(QPushButton& button, const CommandButton& control);
// A drop-down list of the items (not editable) or an editable combo box showing Text.
void MirrorControl(QComboBox& list, const ListBox& control);
void MirrorControl(QComboBox& box, const ComboBox& control);
// The text, and the focus when the core asked for it.
void MirrorControl(QProgressBar& bar, const ProgressBar& control);
// A line is shown as a sunken rule from (X1, Y1) to (X2, Y2).
void MirrorControl(QFrame& rule, const Line& control);
// A text box: its text (a corrected text keeps the cursor where the removed characters were),
// place, state and background; a focus request of the core moves the keyboard focus there.
void MirrorControl(QLineEdit& edit, TextBox& box);
// A bar whose core values run from 0 down to minus the picture's size (Qt's run up from 0);
// a page is pageStep pixels.
void MirrorControl(QScrollBar& bar, const ScrollBar& control, int pageStep);
// The drawing of a picture the platform draws (a Qt surface), its place and size.
void MirrorControl(QLabel& label, const PictureBox& picture);
