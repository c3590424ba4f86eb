/*
 * Table windows are kept in TableForms and reached by an index from 1; every event handler looks
 * the window up and ignores an index outside the list. RunFormatDialog fills the shared
 * frmEditTable from the stored output font, title lines and, for a table, its columns and
 * decimals, shows it modally and learns of a cancel through AbortFlag, which only the Cancel
 * handler sets and RunFormatDialog clears again. OK stores titles and font into G; EditTable then
 * reads columns and decimals from the combo boxes and redraws. Layout and scrolling use the same
 * ScrolledPicture helpers as the output window.
 */
#include "output/TableWindows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "forms/SessionWindows.h"
#include "output/DIMGNRL.h"
#include "output/DIMPRINTCOPY.h"
#include "output/ScrolledPicture.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"

namespace {

constexpr int TableButtonSlots = 1;
constexpr int HelpContextTableShown = 1021;
constexpr int HelpContextEditTable = 1022;
// StoreTitleLines keeps at most 16 lines; any further text is dropped.
constexpr std::size_t MaxTitleLines = 16;
constexpr int SmallestFontSize = 6, LargestFontSize = 28;
constexpr int MaxColumnsListed = 10, MaxDecimalsListed = 8;

// Index 0 and indexes past the end give nullptr.
FrmTable* TableWindow(Integer winIndex) {
  if (winIndex < 1 || static_cast<std::size_t>(winIndex) >= TableForms.size()) return nullptr;
  return &TableForms[winIndex];
}

// ListIndex -1 leaves no item selected; callers set the box's text afterwards.
void FillNumberList(ComboBox& box, int from, int to) {
  box.Items.clear();
  box.ListIndex = -1;
  for (int k = from; k <= to; ++k) box.Items.push_back(std::to_string(k));
}

// A typed whole number: the lenient reading, a half to the even neighbour, kept to Integer.
Integer ReadWholeNumber(const std::string& text) {
  // Val gives 0 for text without a number, so a blank box reads as 0; clamping before rounding
  // keeps the cast in range, so "99999" gives 32767.
  const double value = std::nearbyint(std::clamp(Val(text), -32768.0, 32767.0));
  return static_cast<Integer>(value);
}

}  // namespace

void SetColumnControlsVisible(FrmEditTable& dialog, bool visible) {
  for (Control* c : {static_cast<Control*>(&dialog.lblCol), static_cast<Control*>(&dialog.cmbCol),
                     static_cast<Control*>(&dialog.lblDec), static_cast<Control*>(&dialog.cmbDec)})
    c->Visible = visible;
}

FrmTable* CurrentTableWindow() { return TableWindow(G.CurTableForm); }

// The font is applied before the clear so the table is drawn in it.
void DrawTableWindow(FrmTable& window) {
  Surface& picture = PictureOf(window.PicTable);
  ApplyOutputFont(picture);
  picture.Clear();
  PrintTableOutput(picture);
}

namespace {

ScrolledPicture Scrolled(FrmTable& window) {
  return {window.ScaleWidth, window.ScaleHeight, window.PicTable, window.HScroll1, window.VScroll1};
}

}  // namespace

void SetScrollBars(FrmTable& window, double pictureWidth, double pictureHeight) {
  SetScrollRanges(Scrolled(window), pictureWidth, pictureHeight);
}

void MoveTableControls(FrmTable& window) {
  // One slot: the horizontal bar leaves room only for the Edit Table button.
  const int right = PlaceScrollBars(Scrolled(window), window.cmdEditTable, TableButtonSlots);
  PlaceBottomButton(Scrolled(window), window.cmdEditTable, right, 1);
}

void frmTable_Resize(Integer winIndex, int innerWidth, int innerHeight) {
  FrmTable* window = TableWindow(winIndex);
  if (window == nullptr) return;
  ResizeScrolledPicture(Scrolled(*window), innerWidth, innerHeight,
                        [window] { MoveTableControls(*window); });
}

void HScroll1_Change(Integer winIndex, int value) {
  if (FrmTable* window = TableWindow(winIndex)) ScrollHorizontally(Scrolled(*window), value);
}

void VScroll1_Change(Integer winIndex, int value) {
  if (FrmTable* window = TableWindow(winIndex)) ScrollVertically(Scrolled(*window), value);
}

void cmdEditTable_Click(Integer winIndex) {
  if (FrmTable* window = TableWindow(winIndex)) EditTable(*window);
}

void TableWindowActivated(Integer winIndex) {
  FrmTable* window = TableWindow(winIndex);
  if (window == nullptr) return;
  MoveTableControls(*window);
  window->HelpContextID = HelpContextTableShown;
}

bool RunFormatDialog(const std::string& caption, int helpContext, bool tableControls) {
  // The dialog is loaded once and reused; each run refreshes its font and title controls from G,
  // and its column and decimal boxes only for a table.
  if (!frmEditTable.Loaded) frmEditTable_Load();
  ShowFontSettings(frmEditTable);
  ShowTitleLines(frmEditTable);
  if (tableControls) {
    frmEditTable.cmbCol.Text = std::to_string(G.TableColumns);
    frmEditTable.cmbDec.Text = std::to_string(G.TableDecimals);
  }
  SetColumnControlsVisible(frmEditTable, tableControls);
  frmEditTable.Caption = caption;
  frmEditTable.HelpContextID = helpContext;
  frmEditTable.Visible = true;
  platform().ShowModal(frmEditTable);
  // AbortFlag is cleared here so the next run starts uncancelled.
  if (!IsTrue(G.AbortFlag)) return true;
  G.AbortFlag = FalseFlag;
  return false;
}

void EditTable(FrmTable& window) {
  if (!RunFormatDialog("Edit Table", HelpContextEditTable, true)) return;
  // Fewer than one column per block cannot be laid out.
  G.TableColumns = std::max<Integer>(ReadWholeNumber(frmEditTable.cmbCol.Text), 1);
  G.TableDecimals = ReadWholeNumber(frmEditTable.cmbDec.Text);
  DrawTableWindow(window);
}

void FillFontLists(FormatDialog& dialog) {
  // ListIndex -1 then the stored name as text, which may be a font not in the list.
  dialog.cmbFonts.Items = platform().ScreenFonts();
  dialog.cmbFonts.ListIndex = -1;
  dialog.cmbFonts.Text = G.OutFontName;
  FillNumberList(dialog.cmbSize, SmallestFontSize, LargestFontSize);
  dialog.cmbSize.Text = G.OutFontSize;
  // Any nonzero OutFontBold shows as a checked box of value 1.
  dialog.chkBold.Value = static_cast<Integer>(G.OutFontBold != 0);
}

void ShowFontSettings(FormatDialog& dialog) {
  dialog.cmbFonts.Text = G.OutFontName;
  dialog.cmbSize.Text = G.OutFontSize;
  dialog.chkBold.Value = static_cast<Integer>(G.OutFontBold != 0);
  // The preview follows the settings just shown.
  frmEditTable_FontChanged(dialog);
}

void StoreFontSettings(const FormatDialog& dialog) {
  G.OutFontName = dialog.cmbFonts.Text;
  G.OutFontSize = dialog.cmbSize.Text;
  G.OutFontBold = dialog.chkBold.Value;
}

void ShowTitleLines(FormatDialog& dialog) {
  std::string text;
  for (const std::string& line : G.TitleLines) text += line + G.CrLf;
  dialog.txtTitle.Text = text;
}

void StoreTitleLines(const FormatDialog& dialog) {
  std::string s = dialog.txtTitle.Text;
  // Text not ending in G.CrLf gets one, so its last line is also cut off by the loop; each line
  // ends at a CR, which is erased together with the character after it.
  if (!s.ends_with(G.CrLf)) s += G.CrLf;
  G.TitleLines.clear();
  for (std::size_t p = s.find('\r'); p != std::string::npos && G.TitleLines.size() < MaxTitleLines;
       p = s.find('\r')) {
    G.TitleLines.push_back(s.substr(0, p));
    s.erase(0, p + 2);
  }
}

void frmEditTable_Load() {
  frmEditTable.Loaded = true;
  // Centred on the screen.
  frmEditTable.Left = (platform().ScreenWidth() - frmEditTable.Width) / 2;
  frmEditTable.Top = (platform().ScreenHeight() - frmEditTable.Height) / 2;
  FillFontLists(frmEditTable);
  FillNumberList(frmEditTable.cmbCol, 1, MaxColumnsListed);
  frmEditTable.cmbCol.Text = std::to_string(G.TableColumns);
  FillNumberList(frmEditTable.cmbDec, 0, MaxDecimalsListed);
  frmEditTable.cmbDec.Text = std::to_string(G.TableDecimals);
}

// Only the preview changes here; G changes on OK alone.
void frmEditTable_FontChanged(FormatDialog& dialog) {
  dialog.PreviewFontName = dialog.cmbFonts.Text;
  dialog.PreviewFontSize = dialog.cmbSize.Text;
  dialog.PreviewBold = dialog.chkBold.Value != 0;
}

void frmEditTable_cmdOK_Click() {
  // Titles and font reach G only here; Cancel leaves them as they were.
  StoreTitleLines(frmEditTable);
  StoreFontSettings(frmEditTable);
  frmEditTable.Visible = false;
}

void frmEditTable_cmdCancel_Click() {
  // The flag tells RunFormatDialog that the dialog was cancelled.
  G.AbortFlag = TrueFlag;
  frmEditTable.Visible = false;
}
