/*
 * Lays out the current Table and Calculation as tab-separated text for the clipboard, and draws
 * them on a window's picture or the printer page. Both forms are measured in the font set on the
 * surface, which ApplyOutputFont sets. The text form pads labels and values with blanks to
 * reference widths, so tabs line up; the drawn form prints each field at computed x positions and
 * adds rules. The title lines in G.TitleLines head each layout, centred on the wider of the titles
 * and the table. A table is split into blocks of at most TableColumns z columns. MakeRtf wraps the
 * text in rich text carrying the output font.
 */
#include "output/DIMPRINTCOPY.h"

#include <algorithm>
#include <cmath>

#include "drivers/Cp1252.h"
#include "drivers/DIMCALC.h"
#include "drivers/POWERINT.h"
#include "output/DIMGNRL.h"
#include "output/OutputWindow.h"
#include "output/TableWindows.h"
#include "state/DIMGLOB.h"

namespace {

const std::string Tab = "\t";
constexpr Rgb RuleColour{0, 0, 0};

double Width(const Surface& s, const std::string& text) { return s.TextWidth(text); }

const std::string& Wider(const Surface& s, const std::string& a, const std::string& b) {
  // Ties keep a.
  return Width(s, b) > Width(s, a) ? b : a;
}

std::string WidestTitleLine(const Surface& s) {
  std::string widest;
  for (const std::string& line : G.TitleLines) widest = Wider(s, widest, line);
  return widest;
}

std::string LeadingBlanks(const std::string& text) {
  // When the text is all blanks, find_first_not_of gives npos and the whole text is returned.
  return text.substr(0, std::min(text.find_first_not_of(' '), text.size()));
}

std::string PositionLabel(Integer position) {
  if (position < 0 || position > G.LastPar || position >= MaxPositions) return "";
  // ParIndex maps the position to the entry of ParLabel it shows.
  return StripAccelerator(G.ParLabel[G.ParIndex[position]]);
}

// The table as the layouts see it: labels, patterns and the blocks of z columns.
struct TableShape {
  std::string xLabel, zLabel;
  TablePatterns patterns;
  // Counts and indexes in int: up to 32767 z values and columns per block.
  int rows = 0;     // x values
  int columns = 0;  // z values
  int perBlock = 1;

  // With 7 columns and 3 per block the blocks are 1–3, 4–6 and 7–7.
  int BlockEnd(int first) const { return std::min(first + perBlock - 1, columns); }
};

// The series is recalculated if it is stale; nothing to lay out without one.
bool CurrentTable(TableShape& t) {
  ComputeSeries();
  // Index 0 of XValues and ZValues is unused, so a size below 2 means no values; rows and columns
  // below subtract that index.
  if (!IsTrue(G.ResultValid) || G.XValues.size() < 2 || G.ZValues.size() < 2) return false;
  t.patterns = TableFormats();
  t.xLabel = PositionLabel(G.XPar);
  t.zLabel = PositionLabel(G.ZPar);
  t.rows = static_cast<int>(G.XValues.size() - 1);
  t.columns = static_cast<int>(G.ZValues.size() - 1);
  // At least 1, so the loops that step through the blocks by perBlock end.
  t.perBlock = std::max<int>(G.TableColumns, 1);
  return true;
}

// YValues is indexed by x row first, then z column.
Single Cell(int zColumn, int xRow) { return G.YValues[xRow][zColumn]; }

// The reference of a block's z area: its cells separated by tabs, or the z label if wider.
std::string ZReference(const Surface& s, const TableShape& t, const std::string& cellRef,
                       int count) {
  std::string zRef = cellRef;
  for (int k = 1; k < count; ++k) zRef += Tab + cellRef;
  // The z label wins when wider, so the heading over the block always fits.
  return Wider(s, zRef, t.zLabel);
}

std::string TextBlock(const Surface& s, const TableShape& t, int first, const std::string& indent,
                      const std::string& xRef, const std::string& cellRef) {
  // The block is the label line, the z value line, a blank line, one line per x value and two
  // closing blank lines.
  const int last = t.BlockEnd(first);
  const std::string zRef = ZReference(s, t, cellRef, last - first + 1);
  const auto cell = [&](const std::string& text) {
    // The tab is part of the text being padded, so its width counts toward the cell's reference.
    return PadToWidth(s, cellRef, Tab + text, " ", PadMode::AppendEnd);
  };
  std::string text = indent + PadToWidth(s, xRef, t.xLabel, " ", PadMode::AppendEnd) + Tab +
                     PadToWidth(s, zRef, t.zLabel, " ", PadMode::BothSides) + G.CrLf;
  text += indent + PadToWidth(s, xRef, "", " ", PadMode::AppendEnd);
  for (int j = first; j <= last; ++j) text += cell(FormatCell(G.ZValues[j], t.patterns.z));
  text += G.CrLf + G.CrLf;
  for (int r = 1; r <= t.rows; ++r) {
    text += indent +
            PadToWidth(s, xRef, FormatCell(G.XValues[r], t.patterns.x), " ", PadMode::AppendEnd);
    for (int j = first; j <= last; ++j) text += cell(FormatCell(Cell(j, r), t.patterns.cell));
    text += G.CrLf;
  }
  return text + G.CrLf + G.CrLf;
}

// Widths of the drawn table, in the surface's units.
struct TableWidths {
  // Includes a gap of 5 units after the widest x label or value.
  double x = 0;     // x column, with its gap
  double cell = 0;  // one z column
  double title = 0;
  double Z(const Surface& s, const TableShape& t, int count) const {
    // A block's z area is its cells or the z label, whichever is wider.
    return std::max(Width(s, t.zLabel), cell * count);
  }
};

void DrawBlock(Surface& s, const TableShape& t, const TableWidths& w, int first, double indent,
               double W) {
  const int last = t.BlockEnd(first);
  const double zw = w.Z(s, t, last - first + 1);
  const double zLeft = indent + w.x;
  // Rules are drawn across the whole width, under the z label across the z area, and under the z
  // values across both columns.
  HorizontalRule(s, 0, W);
  LineBreak(s);
  PrintAt(s, indent, t.xLabel);
  // A z area 3000 wide with a label 1200 wide puts the label 900 right of zLeft.
  PrintAt(s, zLeft + (zw - Width(s, t.zLabel)) / 2, t.zLabel);
  LineBreak(s);
  HorizontalRule(s, zLeft, zLeft + zw);
  LineBreak(s);
  for (int j = first; j <= last; ++j)
    PrintAt(s, zLeft + (j - first) * w.cell, FormatCell(G.ZValues[j], t.patterns.z));
  LineBreak(s);
  HorizontalRule(s, indent, zLeft + zw);
  LineBreak(s);
  for (int r = 1; r <= t.rows; ++r) {
    PrintAt(s, indent, FormatCell(G.XValues[r], t.patterns.x));
    for (int j = first; j <= last; ++j)
      PrintAt(s, zLeft + (j - first) * w.cell, FormatCell(Cell(j, r), t.patterns.cell));
    LineBreak(s);
  }
  LineBreak(s);
  // The closing rule lies at CurrentY itself, not half a line below.
  HorizontalRuleAt(s, 0, W, s.CurrentY);
  s.Print(G.CrLf + G.CrLf, true);
}

// The labels of the Calculation's positions 0 to LastPar, each followed by ending.
std::vector<std::string> CalcLabels(const FrmCalc& w, const std::string& ending) {
  std::vector<std::string> labels;
  for (Integer i = 0; i <= G.LastPar; ++i)
    labels.push_back(StripAccelerator(w.cmdParLabel[i].Caption) + ending);
  return labels;
}

// The window of a Calculation whose design has at least two positions, or nullptr.
const FrmCalc* LaidOutCalcWindow() {
  const FrmCalc* w = CurrentCalcWindow();
  // LastPar below CalcWindowPositions is checked before callers index the window's positions
  // 0..LastPar.
  return w != nullptr && G.LastPar >= 1 && G.LastPar < CalcWindowPositions ? w : nullptr;
}

double WidestOf(const Surface& s, const std::vector<std::string>& texts) {
  double widest = 0;
  for (const std::string& t : texts) widest = std::max(widest, Width(s, t));
  return widest;
}

// A text as rich text: the group and control characters escaped, and every character beyond
// ASCII as its byte of the code page the document declares (\ansi).
std::string RtfEscaped(const std::string& text) {
  std::string escaped;
  // Converted to code page 1252 first; a byte 0xE9 becomes \'e9.
  for (const char c : Utf8ToCp1252(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      escaped += '\\';
      escaped += c;
    } else if (byte >= 0x80) {
      static const char hex[] = "0123456789abcdef";
      escaped += "\\'";
      escaped += hex[byte >> 4];
      escaped += hex[byte & 15];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// The smallest k >= least for which wide(k) holds, wide being monotone in k, searched from a
// close estimate: padding a long line takes a few measurements instead of one per pad, each
// of the whole line.
template <class Wide>
std::size_t SmallestCount(std::size_t least, std::size_t estimate, Wide wide) {
  // Walks down while one fewer still suffices, then up until wide holds; wide must hold for some
  // k, or the second loop never ends. With least 1, estimate 5 and wide true from 4 on, the result
  // is 4.
  std::size_t k = std::max(least, estimate);
  while (k > least && wide(k - 1)) --k;
  while (!wide(k)) ++k;
  return k;
}

std::string Repeated(const std::string& pad, std::size_t count) {
  std::string result;
  result.reserve(pad.size() * count);
  for (std::size_t i = 0; i < count; ++i) result += pad;
  return result;
}

std::string Padded(const std::string& text, const std::string& pad, PadMode mode,
                   std::size_t count) {
  const std::string pads = Repeated(pad, count);
  const bool before = mode == PadMode::PrependStart || mode == PadMode::BothSides;
  const bool after = mode == PadMode::AppendEnd || mode == PadMode::BothSides;
  return (before ? pads : "") + text + (after ? pads : "");
}

// How many pads (by estimate) fill `missing` width when each adds `perPad`.
std::size_t PadEstimate(double missing, double perPad) {
  // Rounded down, so the estimate rarely overshoots; a text already wide enough gives 0.
  return missing > 0 ? static_cast<std::size_t>(missing / perPad) : 0;
}

}  // namespace

std::string PadToWidth(const Surface& surface, const std::string& reference,
                       const std::string& text, const std::string& pad, PadMode mode) {
  // Returns text with the fewest pads, at least one, that makes it no narrower than reference.
  // With reference 1000, text 700 and a blank 50 wide appended, the estimate is 6; if widths add
  // up, 6 pads reach 1000 and 5 reach only 950, so 6 are used.
  const double w = surface.TextWidth(reference);
  const double padWidth = surface.TextWidth(pad);
  // A pad without width could never reach the reference.
  if (!(padWidth > 0)) return Padded(text, pad, mode, 1);
  // BothSides adds a pad at each end, so each step adds two widths.
  const double perPad = mode == PadMode::BothSides ? 2 * padWidth : padWidth;
  const std::size_t count = SmallestCount(
      1, PadEstimate(w - surface.TextWidth(text), perPad),
      [&](std::size_t k) { return !(surface.TextWidth(Padded(text, pad, mode, k)) < w); });
  return Padded(text, pad, mode, count);
}

void PadColumn(const Surface& surface, std::vector<std::string>& texts, const std::string& pad) {
  // Widths are rounded to whole units before comparing.
  const auto width = [&](const std::string& t) { return std::lround(surface.TextWidth(t)); };
  long widest = 0;
  for (const std::string& t : texts) widest = std::max(widest, width(t));
  const long padWidth = width(pad);
  // Otherwise every text grows to the widest one, taking no pad when already that wide.
  if (padWidth <= 0) return;
  for (std::string& t : texts) {
    const std::size_t count =
        SmallestCount(0, PadEstimate(double(widest - width(t)), double(padWidth)),
                      [&](std::size_t k) { return width(t + Repeated(pad, k)) >= widest; });
    t += Repeated(pad, count);
  }
}

std::string TitleText(const Surface& surface, const std::string& reference) {
  std::string text;
  for (const std::string& line : G.TitleLines)
    text += PadToWidth(surface, reference, line, " ", PadMode::BothSides) + G.CrLf;
  return text;
}

Integer OutputLineHeight(const Surface& surface) {
  // The height of "H", rounded and held within 0..32767, serves as the line height.
  return static_cast<Integer>(std::clamp(std::lround(surface.TextHeight("H")), 0L, 32767L));
}

void PrintTitleLines(Surface& surface, Integer width) {
  const Integer h = OutputLineHeight(surface);
  for (std::size_t i = 0; i < G.TitleLines.size(); ++i) {
    // A long title in a large typed font is wider than an Integer holds.
    const long lineWidth = static_cast<long>(surface.TextWidth(G.TitleLines[i]));
    surface.CurrentX = width / 2 - lineWidth / 2;
    surface.CurrentY = static_cast<double>(i) * h;
    surface.Print(G.TitleLines[i], true);
  }
}

void PrintAt(Surface& surface, double x, const std::string& text) {
  surface.CurrentX = x;
  surface.Print(text, false);
}

void LineBreak(Surface& surface) { surface.Print("", true); }

void HorizontalRuleAt(Surface& surface, double x1, double x2, double y) {
  surface.Line(x1, y, x2, y, RuleColour);
}

void HorizontalRule(Surface& surface, double x1, double x2) {
  // Half a line below CurrentY, through the middle of the current line.
  HorizontalRuleAt(surface, x1, x2, surface.CurrentY + OutputLineHeight(surface) / 2.0);
}

void ApplyOutputFont(Surface& surface) {
  surface.SetFont(G.OutFontName, Val(G.OutFontSize), G.OutFontBold != 0);
  // A printer's line width is 2, plus 2 per unit of OutFontBold; a screen's stays 1.
  surface.SetLineWidth(surface.IsPrinter() ? 2 * G.OutFontBold + 2 : 1);
}

std::string TableOutputText(Surface& surface) {
  TableShape t;
  if (!CurrentTable(t)) return "";
  const Surface& s = surface;
  // References are the wider of each column's label and format pattern; tableRef is one full
  // block.
  const std::string xRef = Wider(s, t.xLabel, t.patterns.x);
  const std::string cellRef = Wider(s, t.patterns.z, t.patterns.cell);
  const std::string titleRef = WidestTitleLine(s);
  const std::string tableRef =
      xRef + Tab + ZReference(s, t, cellRef, std::min(t.perBlock, t.columns));
  std::string reference = tableRef;
  std::string indent;
  if (Width(s, titleRef) > Width(s, tableRef)) {
    reference = titleRef;
    // The table is indented by the blanks that centre it under a wider title.
    indent = LeadingBlanks(PadToWidth(s, titleRef, tableRef, " ", PadMode::BothSides));
  }
  std::string text = G.CrLf + TitleText(s, reference) + G.CrLf;
  for (int first = 1; first <= t.columns; first += t.perBlock)
    text += TextBlock(s, t, first, indent, xRef, cellRef);
  return text;
}

void PrintTableOutput(Surface& surface) {
  TableShape t;
  if (!CurrentTable(t)) return;
  Surface& s = surface;
  const Integer h = OutputLineHeight(s);
  TableWidths w;
  w.x = std::max(Width(s, t.xLabel), Width(s, t.patterns.x)) + 5;
  w.cell = std::max(Width(s, t.patterns.z), Width(s, t.patterns.cell));
  w.title = Width(s, WidestTitleLine(s));
  const double tableWidth = w.x + w.Z(s, t, std::min(t.columns, t.perBlock));
  const int extra = (t.columns - 1) / t.perBlock;
  // Each block takes its rows plus 8 lines, with 2.5 more between blocks. With 2 title lines, 10
  // rows, 7 columns and 3 per block, extra is 2 and the height is 61 line heights.
  const double height = std::round(
      h * (static_cast<double>(G.TitleLines.size()) + (extra + 1) * (t.rows + 8) + extra * 2.5));
  const double W = std::max(w.title, tableWidth) + 2;
  s.Resize(W, height);
  if (s.IsPrinter()) {
    // On the printer the width is centred on the page; in a table window the scroll bars are sized
    // to the picture.
    CentreOnPrinterPage(s, W);
  } else if (FrmTable* window = CurrentTableWindow()) {
    SetScrollBars(*window, W, height);
  }
  const double indent =
      w.title > tableWidth ? static_cast<double>(std::lround(w.title - tableWidth) / 2) : 0;
  // Capped so the width fits an Integer.
  PrintTitleLines(s, static_cast<Integer>(std::min(W, 32767.0)));
  for (int first = 1; first <= t.columns; first += t.perBlock) DrawBlock(s, t, w, first, indent, W);
}

std::string CalcOutputText(Surface& surface) {
  const FrmCalc* window = LaidOutCalcWindow();
  if (window == nullptr) return "";
  const Surface& s = surface;
  std::vector<std::string> label = CalcLabels(*window, ":");
  // Padded twice: first the labels, then label, tab and value together, so every entry ends
  // equally wide.
  PadColumn(s, label, " ");
  for (Integer i = 0; i <= G.LastPar; ++i) label[i] += Tab + window->txtParValue[i].Text;
  PadColumn(s, label, " ");
  const std::string firstRow = label[0] + Tab + label[1];
  const std::string& heading = window->lblHead1.Caption;
  // Ties use the heading.
  const std::string& reference = Width(s, heading) < Width(s, firstRow) ? firstRow : heading;
  std::string text = G.CrLf + TitleText(s, reference) + G.CrLf;
  // Two entries per line: even positions start a line and odd ones follow a tab and end it. With
  // an even LastPar the last entry ends only at the closing line break.
  for (Integer i = 0; i <= G.LastPar; ++i) text += i % 2 == 0 ? label[i] : Tab + label[i] + G.CrLf;
  return text + G.CrLf;
}

void PrintCalcOutput(Surface& surface) {
  const FrmCalc* window = LaidOutCalcWindow();
  if (window == nullptr) return;
  Surface& s = surface;
  const std::vector<std::string> label = CalcLabels(*window, ": ");
  std::vector<std::string> value;
  for (Integer i = 0; i <= G.LastPar; ++i) value.push_back(window->txtParValue[i].Text);
  // The second pair starts at Lw + Vw plus nine blanks.
  const double Lw = WidestOf(s, label), Vw = WidestOf(s, value),
               gap = Width(s, std::string(9, ' '));
  const double W = std::max(Width(s, window->lblHead1.Caption), 2 * Lw + 2 * Vw + gap);
  const Integer h = OutputLineHeight(s);
  // LastPar / 2 is whole-number division. With 2 title lines and LastPar 5, the height is 8 line
  // heights.
  const double height = (static_cast<double>(G.TitleLines.size()) - 1 + G.LastPar / 2 + 5) * h;
  s.Resize(W, height);
  if (s.IsPrinter())
    CentreOnPrinterPage(s, W);
  else
    SetOutputScrollBars(W, height);
  PrintTitleLines(s, static_cast<Integer>(std::min(W, 32767.0)));
  HorizontalRule(s, 0, W);
  LineBreak(s);
  for (Integer i = 0; i <= G.LastPar; ++i) {
    const double left = i % 2 == 0 ? 0 : Lw + Vw + gap;
    PrintAt(s, left, label[i]);
    PrintAt(s, left + Lw, value[i]);
    if (i % 2 == 1) LineBreak(s);
  }
  LineBreak(s);
  HorizontalRule(s, 0, W);
}

std::string MakeRtf(const std::string& text) {
  // Bold only when OutFontBold is exactly 1.
  const std::string bold = G.OutFontBold == 1 ? "\\b" : "";
  // Sizes are in half points, so a size of 10 gives \fs20.
  const long halfPoints = 2 * std::lround(Val(G.OutFontSize));
  return "{\\rtf0\\ansi{\\fonttbl\\f1\\fnil " + RtfEscaped(G.OutFontName) +
         ";}{\\stylesheet {\\s0 Normal;}}" + "{\\s0\\f1\\fs" + std::to_string(halfPoints) + bold +
         ReplaceText(RtfEscaped(text), G.CrLf, "\\par ") + "\\par}}";
}

void CentreOnPrinterPage(Surface& printer, double width) {
  // With a scale width of 12000 and a width of 8000, left is -2000, leaving 2000 on each side; top
  // and height are kept.
  const double left = -(printer.ScaleWidth() - width) / 2;
  printer.SetUserScale(left, printer.ScaleTop(), left + printer.ScaleWidth(),
                       printer.ScaleTop() + printer.ScaleHeight());
}
