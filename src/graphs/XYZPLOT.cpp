#include "graphs/XYZPLOT.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "forms/SessionWindows.h"
#include "graphs/Scale.h"
#include "output/DIMGNRL.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"

namespace {

constexpr Rgb GridGrey{192, 192, 192};
constexpr Rgb Black{0, 0, 0};
constexpr Single NoValueMark = 99999;
// The format dialog accepts at most this many intervals per axis; a stored tick that would
// give more (a damaged file) is treated as not given rather than drawn for ever.
constexpr double MaxIntervals = 200;
constexpr double MinResolution = 1e-10;

double RoundHalfEven(double v) { return std::nearbyint(v); }
// floor(round(v) / 2): half of a rounded extent, for centring.
double Half(double v) { return std::floor(RoundHalfEven(v) / 2); }

std::string Hashes(int k) { return RepeatText(static_cast<Integer>(k), "#"); }

// Where the drawing goes on the surface: fractions of its extent, tick length, offsets.
struct Area {
  double x0 = 0, x1 = 1, y1 = 1;
  double off = 0, offY = 0;
  double tickLength = 4;
};

// The frame around the data, in surface units.
struct FrameBox {
  double xL, xR, yT, yB;
  double left, top, width, height, right, bottom;
  double plotW, plotH;
};

Area SetUpSurface(const FrmGraph& window, Surface& target) {
  Area area;
  if (!target.IsPrinter()) {
    target.SetScaleUnit(ScaleUnit::Pixels);
    return area;
  }
  target.SetScaleUnit(ScaleUnit::Twips);
  const double W = target.ScaleWidth();
  const double H = target.ScaleHeight();
  area.tickLength = 40;
  area.off = 0.1;
  area.offY = 0.1 * H;
  const double p = H / W;
  const double pictureW = window.picPlot.Width;
  const double a = pictureW > 0 ? window.picPlot.Height / pictureW : p;
  if (a < p) {
    area.x0 = 0.1;
    area.x1 = 0.9;
    area.y1 = 0.1 + 0.8 * a / p;
  } else {
    area.y1 = 0.9;
    area.x0 = 0.5 - 0.4 * p / a;
    area.x1 = 0.5 + 0.4 * p / a;
  }
  return area;
}

FrameBox FrameGeometry(const Surface& target, const Area& area, double h, int t) {
  const double W = target.ScaleWidth(), H = target.ScaleHeight();
  FrameBox f;
  f.xL = area.x0 + 0.1;
  f.xR = area.x1 - 0.15;
  f.yT = (t + 1.5) * h / H + area.off;
  f.yB = area.y1 - 3 * h / H;
  f.left = target.ScaleLeft() + W * f.xL;
  f.width = W * (f.xR - f.xL);
  f.top = target.ScaleTop() + H * f.yT;
  f.height = H * (f.yB - f.yT);
  f.right = f.left + f.width - 1;
  f.bottom = f.top + f.height - 1;
  f.plotW = f.right - f.left - 1 + 0.00001;
  f.plotH = f.bottom - f.top - 1 + 0.00001;
  return f;
}

void ShowResolutionMessage(const char* direction) {
  MsgBox(std::string("Insufficient resolution in the ") + direction + " direction !",
         MsgButtons::OK, MsgIcon::Information, AppTitle);
}

bool TooNarrow(Single span) { return !(std::fabs(span) >= static_cast<Single>(MinResolution)); }

// Number of intervals of a given tick over span; 0 when the tick is not usable (not given, or
// too many intervals). A count within round-off of a whole number is that number, so the last
// tick is not drawn twice.
double GivenIntervals(Single span, Double tick) {
  if (tick == 0) return 0;
  double count = span / tick;
  if (!std::isfinite(count) || std::fabs(count) > MaxIntervals) return 0;
  const double whole = RoundHalfEven(count);
  if (std::fabs(count - whole) < 1e-4) count = whole;
  return count;
}

// Length of the standard text form without its leading blank.
int TextLength(Single v) {
  std::string s = Str(v);
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return static_cast<int>(s.size());
}

int FractionLength(Single v) { return TextLength(RoundToPower(v - std::trunc(v), -7)); }
int IntegerLength(Single v) { return TextLength(std::trunc(v)); }

// The label pattern of one axis: as many places as the most demanding of its middle and ends.
std::string LabelPattern(bool yAxis, Single lo, Single hi, Single span, Double recTick) {
  const Single mid = yAxis ? RoundToPower(static_cast<Single>((hi + lo + 0.00001f) * 0.5f), -10)
                           : RoundToPower(static_cast<Single>((hi + lo) * 0.5f), -10);
  const int fMid = FractionLength(mid), fLo = FractionLength(lo), fHi = FractionLength(hi);
  Single picked = hi;
  if (fMid > fLo && fMid > fHi) {
    picked = mid;
  } else if (fLo > fHi) {
    picked = lo;
  }
  const int f = FractionLength(picked);
  const int k = IntegerLength(picked);
  const bool big = (std::fabs(hi) > 1 || std::fabs(lo) > 1) &&
                   (recTick == 0 || std::fabs(recTick) >= 1) && std::fabs(span) >= 10;
  if (yAxis) {
    if (f > 1) return Hashes(k + 1) + ".0" + Hashes(f - 2);
    return big ? Hashes(k) + ".0#" : ".0";
  }
  if (f > 2) return Hashes(k + 1) + ".0" + Hashes(f - 2);
  return Hashes(k) + "0" + (big ? "" : ".0#");
}

// Prints text one character under the other, centred on x and on the frame's middle.
void PrintVertically(Surface& target, const std::string& text, double x, const FrameBox& f,
                     double h) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      len = 4;
    else if (lead >= 0xE0)
      len = 3;
    else if (lead >= 0xC0)
      len = 2;
    chars.push_back(text.substr(i, len));
    i += len;
  }
  target.CurrentY = f.top + Half(f.plotH) - Half(h * static_cast<double>(chars.size()));
  for (const std::string& c : chars) {
    target.CurrentX = x - Half(target.TextWidth(c));
    target.Print(c, true);
  }
}

void PrintCentredOnFrame(Surface& target, const std::string& text, const FrameBox& f, double y) {
  target.CurrentX = f.left + Half(f.width) - Half(target.TextWidth(text));
  target.CurrentY = y;
  target.Print(text, true);
}

// Tick marks, grid lines and labels of the x axis; when any two labels would collide only the
// first and the last are printed.
void DrawXAxis(Surface& target, const FrameBox& f, double tickLen, double nIntX,
               const std::string& fmtX) {
  const double tickW = f.plotW / nIntX;
  const Rgb fore = target.ForeColour();
  const auto label = [&](int i) { return Format(static_cast<Single>(G.XTick * i + G.XMin), fmtX); };

  bool overlap = false;
  double prevRight = 0;
  double pos = f.left;
  int i = 0;
  do {
    const double half = Half(target.TextWidth(label(i)));
    if (pos - half <= prevRight + 1) overlap = true;
    ++i;
    prevRight = pos + half;
    pos = tickW * i + f.left + 1;
  } while (i < nIntX);

  const double labelY = tickLen + f.bottom + 2;
  pos = f.left;
  i = 0;
  do {
    if (!(i != 0 && overlap)) {
      const std::string s = label(i);
      target.CurrentX = pos - Half(target.TextWidth(s));
      target.CurrentY = labelY;
      target.Print(s, true);
    }
    target.Line(pos, f.bottom, pos, f.bottom + tickLen, fore);
    target.Line(pos, f.bottom, pos, f.top, GridGrey);
    ++i;
    pos = tickW * i + f.left + 1;
  } while (i < nIntX);
  target.Line(f.right, f.bottom, f.right, f.bottom + tickLen, fore);
  const std::string last = Format(G.XMax, fmtX);
  target.CurrentX = f.right - Half(target.TextWidth(last));
  target.CurrentY = labelY;
  target.Print(last, true);
}

// Prints a y label right-aligned before the tick at height lt; returns the new leftmost x.
double PrintYLabel(Surface& target, const std::string& s, double lt, const FrameBox& f,
                   double tickLen, double minX) {
  target.CurrentY = lt;
  target.CurrentX = f.left - tickLen - target.TextWidth(s) - 2;
  if (target.CurrentX < minX) minX = RoundHalfEven(target.CurrentX);
  target.Print(s, true);
  return minX;
}

// Tick marks, grid lines and labels of the y axis; a label closer than a text line to the one
// below is left out. Returns the leftmost x a label reached.
double DrawYAxis(Surface& target, const FrameBox& f, double tickLen, double h, double nIntY,
                 double tickH, const std::string& fmtY) {
  const Rgb fore = target.ForeColour();
  double minX = RoundHalfEven(f.left);
  double prevTop = 0;
  double yPos = f.bottom;
  int i = 0;
  do {
    const std::string s = Format(static_cast<Single>(G.YTick * i + G.YMin), fmtY);
    const double lt = yPos - Half(h);
    if (!(i != 0 && lt + h >= prevTop)) minX = PrintYLabel(target, s, lt, f, tickLen, minX);
    prevTop = RoundHalfEven(lt);
    target.Line(f.left - tickLen, yPos, f.left, yPos, fore);
    target.Line(f.right, yPos, f.left, yPos, GridGrey);
    ++i;
    yPos = f.bottom - i * tickH;
  } while (i < nIntY);
  target.Line(f.left - tickLen, f.top, f.left, f.top, fore);
  return PrintYLabel(target, Format(G.YMax, fmtY), f.top - Half(h), f, tickLen, minX);
}

LineStyle CurveStyle(int z) { return static_cast<LineStyle>((z - 1) % 5); }

// The z values with a line sample each in its curve's colour; returns the palette index of
// every curve (1 to m): 0 to 6 and 8 to 14 in turn, skipping the grid grey.
std::vector<int> DrawLegend(Surface& target, const FrameBox& f, double rw, double h, int m) {
  PrintVertically(target, G.ZAxisLabel, f.right + 0.8 * rw, f, h);
  target.SetLineWidth(1);
  target.SetLineStyle(LineStyle::Solid);
  const double xb = f.right + 0.1 * rw;
  std::vector<int> colours(m + 1, 0);
  int c = -1;
  for (int z = 1; z <= m; ++z) {
    ++c;
    if (c == 7) c = 8;
    if (c > 14) c = 0;
    colours[z] = c;
    target.SetLineStyle(CurveStyle(z));
    const double ly = f.top + std::floor(RoundHalfEven(z * f.plotH) / (m + 1));
    target.CurrentX = xb;
    target.CurrentY = ly;
    const Single zValue = z < static_cast<int>(G.ZValues.size()) ? G.ZValues[z] : 0;
    target.Print(Str(zValue), true);
    target.Line(xb, ly + h, xb + 0.5 * rw, ly + h, PaletteColour(c));
  }
  return colours;
}

struct Point {
  double x, y;
};

// The part of the segment a-b inside [xlo, xhi] x [ylo, yhi]; false when none is. The
// segment is taken from its left end, so series stepped downwards clip alike.
bool ClipSegment(Point a, Point b, double xlo, double xhi, double ylo, double yhi, Point& from,
                 Point& to) {
  if (b.x < a.x) std::swap(a, b);
  if (b.x < xlo || a.x > xhi) return false;
  const auto yAt = [&](double x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
  if (a.x < xlo) a = {xlo, yAt(xlo)};
  if (b.x > xhi) b = {xhi, yAt(xhi)};
  if (a.x == b.x) {  // x values equal in single precision: a vertical piece
    a.y = std::clamp(a.y, ylo, yhi);
    b.y = std::clamp(b.y, ylo, yhi);
    from = a;
    to = b;
    return true;
  }
  const double s = (b.y - a.y) / (b.x - a.x);
  if (a.y <= b.y) {
    if (b.y <= ylo || a.y >= yhi) return false;
    if (a.y < ylo) a = {(ylo - a.y) / s + a.x, ylo};
    if (b.y > yhi) b = {(yhi - a.y) / s + a.x, yhi};
  } else {
    if (b.y >= yhi || a.y <= ylo) return false;
    if (a.y > yhi) a = {(yhi - a.y) / s + a.x, yhi};
    if (b.y < ylo) b = {(ylo - a.y) / s + a.x, ylo};
  }
  from = a;
  to = b;
  return true;
}

bool HasValue(Single v) { return std::fabs(v) < NoValueMark; }

// The curves in data coordinates, broken at cells without a value and clipped to the axes.
void DrawCurves(Surface& target, const std::vector<Single>& x,
                const std::vector<std::vector<Single>>& y, const std::vector<int>& colours) {
  const int n = static_cast<int>(x.size()) - 1;
  const int m = static_cast<int>(colours.size()) - 1;
  const double xlo = std::min(G.XMin, G.XMax), xhi = std::max(G.XMin, G.XMax);
  const double ylo = std::min(G.YMin, G.YMax), yhi = std::max(G.YMin, G.YMax);
  for (int z = 1; z <= m; ++z) {
    target.SetLineStyle(CurveStyle(z));
    for (int i = 1; i < n; ++i) {
      const Single y1 = y[i][z], y2 = y[i + 1][z];
      if (!HasValue(y1) || !HasValue(y2)) continue;
      Point from{}, to{};
      if (!ClipSegment({x[i], y1}, {x[i + 1], y2}, xlo, xhi, ylo, yhi, from, to)) continue;
      target.Line(from.x, from.y, to.x, to.y, PaletteColour(colours[z]));
    }
  }
}

void RestoreSurface(Surface& target) {
  target.SetLineWidth(1);
  target.SetLineStyle(LineStyle::Solid);
  target.SetScaleUnit(ScaleUnit::Twips);
}

// The data ranges over every x value and every y value that has one; index 0 (which holds 0)
// takes part, so the ranges contain 0.
void DataRanges(const std::vector<Single>& x, const std::vector<std::vector<Single>>& y) {
  for (size_t i = 0; i < x.size(); ++i) {
    if (i < y.size()) {
      for (size_t z = 1; z < y[i].size(); ++z) {
        if (!HasValue(y[i][z])) continue;
        G.YMax = std::max(G.YMax, y[i][z]);
        G.YMin = std::min(G.YMin, y[i][z]);
      }
    }
    G.XMax = std::max(G.XMax, x[i]);
    G.XMin = std::min(G.XMin, x[i]);
  }
}

void ScaleAutomatically(Integer nScaleX) {
  Single lo = 0, hi = 0;
  ScaleAxis(G.XMin, G.XMax, nScaleX, lo, hi);
  G.XMin = RoundToPower(lo, -10);
  G.XMax = RoundToPower(hi, -10);
  ScaleAxis(G.YMin, G.YMax, 10, lo, hi);
  G.YMin = RoundToPower(lo, -10);
  G.YMax = RoundToPower(hi, -10);
  // Quantities that cannot be negative (probabilities, sizes) get an axis from 0.
  const Double lowest = G.ParLowLimit[G.ParIndex[G.CalcPar]];
  if (lowest >= 0 && lowest <= 4) G.YMin = 0;
}

}  // namespace

bool PlotGraph(const FrmGraph& window, Surface& target, AxisRecord& rec,
               const std::vector<Single>& x, const std::vector<std::vector<Single>>& y) {
  const Area area = SetUpSurface(window, target);
  const double W = target.ScaleWidth(), H = target.ScaleHeight();
  if (H == 0) {
    RestoreSurface(target);
    return true;
  }
  const double h = target.TextHeight("H");
  const int t = static_cast<int>(G.TitleLines.size()) - 1;
  const FrameBox f = FrameGeometry(target, area, h, t);

  const int n = x.empty() ? 0 : static_cast<int>(x.size()) - 1;
  const int m = y.empty() ? 0 : static_cast<int>(y[0].size()) - 1;
  double nIntX = n < 21 ? std::max(n, 1) : 10;
  const Integer nScaleX = static_cast<Integer>(n < 21 ? std::max(n, 1) : 20);

  G.XMin = G.YMin = NoValueMark;
  G.XMax = G.YMax = -NoValueMark;
  const bool automatic = rec.Ymax == 0 && rec.Ymin == 0;
  if (automatic) {
    DataRanges(x, y);
  } else {
    G.YMax = static_cast<Single>(rec.Ymax);
    G.YMin = static_cast<Single>(rec.Ymin);
  }
  if (TooNarrow(G.XMax - G.XMin)) {
    ShowResolutionMessage("X");
    RestoreSurface(target);
    return false;
  }
  if (TooNarrow(G.YMax - G.YMin)) {
    ShowResolutionMessage("Y");
    RestoreSurface(target);
    return false;
  }
  if (automatic) ScaleAutomatically(nScaleX);
  if (rec.Xmin != 0 || rec.Xmax != 0) {
    G.XMax = static_cast<Single>(rec.Xmax);
    G.XMin = static_cast<Single>(rec.Xmin);
  }
  const Single spanX = G.XMax - G.XMin;
  const Single spanY = G.YMax - G.YMin;
  // A stored x range of no width (a series of one x value) cannot be spread over the frame.
  if (TooNarrow(spanX)) {
    ShowResolutionMessage("X");
    RestoreSurface(target);
    return false;
  }

  const std::string fmtX = LabelPattern(false, G.XMin, G.XMax, spanX, rec.Xtick);
  const std::string fmtY = LabelPattern(true, G.YMin, G.YMax, spanY, rec.Ytick);

  for (int j = 0; j <= t; ++j) PrintCentredOnFrame(target, G.TitleLines[j], f, area.offY + j * h);
  PrintCentredOnFrame(target, G.XAxis[0], f, h + f.bottom + area.tickLength + 4);

  if (const double given = GivenIntervals(spanX, rec.Xtick); given != 0) {
    nIntX = given;
    G.XTick = static_cast<Single>(rec.Xtick);
  } else {
    G.XTick = static_cast<Single>(spanX / nIntX);
  }
  DrawXAxis(target, f, area.tickLength, nIntX, fmtX);

  double nIntY = 10;
  if (const double given = GivenIntervals(spanY, rec.Ytick); given != 0) {
    nIntY = given;
    G.YTick = static_cast<Single>(rec.Ytick);
  } else {
    G.YTick = spanY / 10;
  }
  const double tickH = f.plotH / nIntY;
  const double minX = DrawYAxis(target, f, area.tickLength, h, nIntY, tickH, fmtY);
  PrintVertically(target, G.YAxis[0], minX - target.TextWidth("0"), f, h);

  const std::vector<int> colours = DrawLegend(target, f, W * (area.x1 - f.xR), h, m);

  target.SetLineWidth(1);
  target.SetLineStyle(LineStyle::Solid);
  target.Box(f.left, f.top, f.right, f.bottom, Black);

  const double sx = W * spanX / f.plotW;
  const double sy = H * spanY / f.plotH;
  target.SetUserScale(G.XMin - sx * f.xL, G.YMax + sy * f.yT, G.XMax + sx * (1 - f.xR),
                      G.YMin - sy * (1 - f.yB));
  DrawCurves(target, x, y, colours);
  RestoreSurface(target);
  return true;
}

FrmGraph* CurrentGraphWindow() {
  if (G.CurGraphForm <= 0 || G.CurGraphForm >= static_cast<Integer>(GraphForms.size()))
    return nullptr;
  return &GraphForms[G.CurGraphForm];
}

namespace {

// The value of an axis text, its "," turned into "." in the text itself. A value that does
// not fit a Single counts as not given.
Double AxisValue(std::string& text) {
  text = ReplaceChars(text, ",", ".");
  const Double v = Val(text);
  return std::isfinite(static_cast<Single>(v)) ? v : 0;
}

}  // namespace

bool DrawGraph(Surface& target) {
  // A Table's series drawn as a graph (vexalor-batch --plot) has no graph window: its picture
  // then has no proportions to keep on a printer page and no cover to hide.
  static FrmGraph noWindow;
  FrmGraph* window = CurrentGraphWindow();
  if (window == nullptr) window = &noWindow;
  AxisRecord rec;
  rec.Xmin = AxisValue(G.XAxis[1]);
  rec.Xmax = AxisValue(G.XAxis[2]);
  rec.Xtick = AxisValue(G.XAxis[3]);
  rec.Ymin = AxisValue(G.YAxis[1]);
  rec.Ymax = AxisValue(G.YAxis[2]);
  rec.Ytick = AxisValue(G.YAxis[3]);
  if (!target.IsPrinter()) target.Clear();
  const bool drawn = PlotGraph(*window, target, rec, G.XValues, G.YValues);
  window->txtHide.Visible = false;
  G.YAxis[1] = Str(G.YMin);
  G.YAxis[2] = Str(G.YMax);
  G.YAxis[3] = Str(G.YTick);
  G.XAxis[1] = Str(G.XMin);
  G.XAxis[2] = Str(G.XMax);
  G.XAxis[3] = Str(G.XTick);
  return drawn;
}
