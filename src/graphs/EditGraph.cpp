/*
 * Drives the graph format dialog. EditGraph loads it once, copies fonts, title lines and the three
 * axes from the globals into its boxes and shows it modally. OK checks the minimum, maximum and
 * tick of both axes and writes them back to G. It then marks the result valid and redraws the
 * current Graph window's picture in place. The dialog stays open until Cancel hides it.
 */
#include "graphs/EditGraph.h"

#include "forms/FrmEditGraph.h"
#include "graphs/GraphWindow.h"
#include "graphs/XYZPLOT.h"
#include "output/DIMGNRL.h"
#include "output/DIMPRINTCOPY.h"
#include "output/TableWindows.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"

namespace {

// The same limit of 200 intervals per axis that the plotter applies to stored ticks.
constexpr Integer MaxAxisIntervals = 200;
constexpr int HelpContextEditGraph = 1032;

std::string WithoutLeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Elements 1 to 3 are minimum, maximum and tick; element 0 is not checked.
bool AnyValueMissing(std::array<TextBox, 4>& values) {
  for (int i = 1; i <= 3; ++i)
    if (ValueMissing(values[i])) return true;
  return false;
}

bool TickAccepted(std::array<TextBox, 4>& values) {
  // The tick is checked against the forbidden value 0 first; then the count of tick intervals
  // between minimum and maximum must stay within the limit.
  return ForbiddenValueCheck(values[3], 0) &&
         IntervalCountCheck(values[1], values[2], values[3], MaxAxisIntervals);
}

bool AxisValuesAccepted(FrmEditGraph& d) {
  // Checks stop at the first failure, and missing values are tested before any relation between
  // them.
  if (AnyValueMissing(d.txtXAxisValue) || AnyValueMissing(d.txtYAxisValue)) return false;
  if (!RelationCheck(d.txtXAxisValue[1], d.txtXAxisValue[2], d.txtXAxisValue[3])) return false;
  if (!RelationCheck(d.txtYAxisValue[1], d.txtYAxisValue[2], d.txtYAxisValue[3])) return false;
  return TickAccepted(d.txtXAxisValue) && TickAccepted(d.txtYAxisValue);
}

void StoreAxis(std::array<std::string, 4>& axis, const TextBox& title,
               const std::array<TextBox, 4>& values) {
  axis[0] = WithoutLeadingBlanks(title.Text);
  for (int i = 1; i <= 3; ++i)
    axis[i] = ReplaceChars(WithoutLeadingBlanks(values[i].Text), ",", ".");
}

void ShowAxis(const std::array<std::string, 4>& axis, TextBox& title,
              std::array<TextBox, 4>& values) {
  title.Text = axis[0];
  for (int i = 1; i <= 3; ++i) values[i].Text = WithoutLeadingBlanks(axis[i]);
}

}  // namespace

void EditGraph() {
  FrmEditGraph& d = frmEditGraph;
  // Load runs only once; later calls keep the dialog's position and font lists.
  if (!d.Loaded) frmEditGraph_Load();
  ShowFontSettings(d);
  ShowTitleLines(d);
  ShowAxis(G.XAxis, d.txtXAxisLabel, d.txtXAxisValue);
  ShowAxis(G.YAxis, d.txtYAxisLabel, d.txtYAxisValue);
  d.txtZaxisLabel.Text = G.ZAxisLabel;
  d.Visible = true;
  platform().ShowModal(d);
}

void frmEditGraph_Load() {
  FrmEditGraph& d = frmEditGraph;
  d.Left = (platform().ScreenWidth() - d.Width) / 2;
  d.Top = (platform().ScreenHeight() - d.Height) / 2;
  FillFontLists(d);
  d.HelpContextID = HelpContextEditGraph;
  d.Loaded = true;
}

void frmEditGraph_txtXAxisValue_Change(Integer index) {
  ValueTextChanged(frmEditGraph.txtXAxisValue[index]);
}
void frmEditGraph_txtYAxisValue_Change(Integer index) {
  ValueTextChanged(frmEditGraph.txtYAxisValue[index]);
}
void frmEditGraph_TextGotFocus(TextBox& box) { SelectAllText(box); }

void frmEditGraph_cmdOK_Click() {
  FrmEditGraph& d = frmEditGraph;
  if (!AxisValuesAccepted(d)) return;
  StoreTitleLines(d);
  StoreFontSettings(d);
  FrmGraph* window = CurrentGraphWindow();
  // Without a current Graph window the settings are still stored, but nothing is redrawn.
  Surface* picture = window != nullptr ? &SizedPicture(*window) : nullptr;
  // Applied after StoreFontSettings, so the redraw uses the newly stored font.
  if (picture != nullptr) ApplyOutputFont(*picture);
  StoreAxis(G.XAxis, d.txtXAxisLabel, d.txtXAxisValue);
  StoreAxis(G.YAxis, d.txtYAxisLabel, d.txtYAxisValue);
  G.ZAxisLabel = WithoutLeadingBlanks(d.txtZaxisLabel.Text);
  // A valid result lets a later picture resize redraw with these axes.
  G.ResultValid = TrueFlag;
  if (picture != nullptr) DrawGraph(*picture);
}

void frmEditGraph_cmdCancel_Click() { frmEditGraph.Visible = false; }
