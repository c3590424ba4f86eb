#pragma once
// Form structs measure in twips; the screen in pixels (15 twips to a pixel at 96 dpi).
#include <QColor>
#include <QRect>
#include <QString>
#include <string>

#include "forms/Controls.h"

inline constexpr int TwipsPerPixel = 15;

inline int Pixels(int twips) { return twips / TwipsPerPixel; }
inline int Twips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect PixelRect(const Control& control) {
  return {Pixels(control.Left), Pixels(control.Top), Pixels(control.Width), Pixels(control.Height)};
}

inline QString QStr(const std::string& text) { return QString::fromStdString(text); }

// A caption with "&" accelerators as rich text: the accelerator letter underlined, "&&" a
// literal "&".
QString AcceleratorHtml(const std::string& caption);

// A text box's background: a classic palette index, or the platform's text-field background
// (an invalid colour) for ColorSystemWindow.
QColor BackgroundColor(int colour);
