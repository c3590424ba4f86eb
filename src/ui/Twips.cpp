#include "ui/Twips.h"

QString AcceleratorHtml(const std::string& caption) {
  QString html;
  const QString text = QStr(caption);
  for (qsizetype i = 0; i < text.size(); ++i) {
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
