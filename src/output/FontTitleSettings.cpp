/*
 * Moves the output font and the title lines between the format dialogs' controls and the globals
 * in G. FillFontLists fills the font and size lists and then shows the current font; the Show
 * functions copy the globals into the controls, and the Store functions copy the controls back.
 */
#include "output/FontTitleSettings.h"

#include "platform/Platform.h"
#include "state/DIMGLOB.h"

namespace {

constexpr int SmallestSize = 6;
constexpr int LargestSize = 28;
constexpr std::size_t MaxTitleLines = 16;

}  // namespace

void FillFontLists(FontTitleControls& dialog) {
  dialog.cmbFonts.Items = platform().ScreenFonts();
  dialog.cmbFonts.ListIndex = -1;
  dialog.cmbFonts.Text = G.OutFontName;
  dialog.cmbSize.Items.clear();
  for (int size = SmallestSize; size <= LargestSize; ++size) dialog.cmbSize.Items.push_back(std::to_string(size));
  dialog.cmbSize.ListIndex = -1;
  dialog.cmbSize.Text = G.OutFontSize;
  dialog.chkBold.Value = G.OutFontBold;
}

void ShowFontSettings(FontTitleControls& dialog) {
  dialog.cmbFonts.Text = G.OutFontName;
  dialog.cmbSize.Text = G.OutFontSize;
  dialog.chkBold.Value = G.OutFontBold;
}

void StoreFontSettings(const FontTitleControls& dialog) {
  G.OutFontName = dialog.cmbFonts.Text;
  G.OutFontSize = dialog.cmbSize.Text;
  // Any nonzero check value is stored as 1.
  G.OutFontBold = dialog.chkBold.Value != 0 ? 1 : 0;
}

void ShowTitleLines(FontTitleControls& dialog) {
  dialog.txtTitle.Text.clear();
  for (const std::string& line : G.TitleLines) dialog.txtTitle.Text += line + G.CrLf;
}

void StoreTitleLines(const FontTitleControls& dialog) {
  std::string text = dialog.txtTitle.Text;
  const std::string& crlf = G.CrLf;
  // A final CrLf is added when it is missing, so the last line also ends in the '\r' the loop
  // splits on.
  if (text.size() < crlf.size() || text.compare(text.size() - crlf.size(), crlf.size(), crlf) != 0) text += crlf;
  G.TitleLines.clear();
  std::size_t start = 0;
  // Each '\r' ends a line, and the next line starts two characters later, past the assumed CrLf.
  // So "A\r\nB\r\n" gives "A" and "B". The loop stops after sixteen lines.
  for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
    G.TitleLines.push_back(text.substr(start, cr - start));
    if (G.TitleLines.size() == MaxTitleLines) break;
    start = cr + 2;
    if (start > text.size()) break;
  }
}
