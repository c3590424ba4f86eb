/*
 * Turns captions with "&" accelerator marks into rich text, and classic palette indices into
 * colours for the shell's widgets.
 */
#include "ui/Twips.h"

QString AcceleratorHtml(const std::string& caption) {
  QString html;
  const QString text = QStr(caption);
  for (qsizetype i = 0; i < text.size(); ++i) {
    // An "&" with a character after it is consumed together with that character, so "Sa&ve &&
    // Quit" becomes "Sa<u>v</u>e &amp; Quit"; a lone "&" at the very end falls to the else branch
    // and shows as text.
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      html += text[i] == '&' ? QString("&amp;") : "<u>" + QString(text[i]).toHtmlEscaped() + "</u>";
    } else {
      html += QString(text[i]).toHtmlEscaped();
    }
  }
  // Blanks count as typed, as in a label.
  return "<span style=\"white-space:pre-wrap\">" + html + "</span>";
}

QColor BackgroundColor(int colour) {
  static const QColor Classic[16] = {
      {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
      {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
      {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
  // Any index outside 0 to 15 gives a default-constructed, invalid QColor.
  if (colour < 0 || colour > 15) return {};
  return Classic[colour];
}
