/*
 * Runs a Monte Carlo session in batch by typing into the interim form as a user would. Labelled
 * common values come first, then the plan rows, then the maximum number of simulations; after that
 * OK is pressed with SimulationSeed set for that one click only. Every value passes through
 * IntParText_Change. A value the box alters, an unknown label or a plan of the wrong shape throws
 * Refusal, which is reported to err as BatchRefused. The output text is printed only when the
 * click leaves ResultValid true.
 */
#include "drivers/MonteCarloBatch.h"

#include <ostream>
#include <sstream>

#include "drivers/BatchRun.h"
#include "drivers/MonteCarloEngine.h"
#include "drivers/MonteCarloForms.h"
#include "output/DIMGNRL.h"
#include "output/DIMPRINTCOPY.h"
#include "output/MonteCarloOutput.h"
#include "platform/CharacterSurface.h"
#include "state/DIMGLOB.h"

namespace {

// The message of a refusal; it is caught only in RunMonteCarloBatch.
class Refusal {
 public:
  explicit Refusal(std::string why) : why(std::move(why)) {}
  std::string why;
};

std::string Trimmed(const std::string& text) {
  // Only spaces are trimmed: "  a b " becomes "a b".
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Types a value into a box as the user would; a value the box would change is refused.
void TypeInto(TextBox& box, const std::string& value, const std::string& where) {
  box.Text = value;
  IntParText_Change(box);
  // The change handler may rewrite the text, and any difference is refused with both texts in the
  // message.
  if (box.Text != value)
    throw Refusal("\"" + value + "\" typed into " + where + " leaves \"" + box.Text +
                  "\" in the box");
}

std::string CommonLabel(int row) { return StripAccelerator(frmShowIntPar.lblParName[row].Caption); }

void ApplySettings(const MonteCarloBatchOptions& options) {
  for (const auto& [label, value] : options.sets) {
    int found = -1;
    std::string labels;
    // Every row 0..OutputLineCount is scanned, and a later match replaces an earlier one; the
    // labels collected for the message cover all rows.
    for (int row = 0; row <= G.OutputLineCount; ++row) {
      if (CommonLabel(row) == label) found = row;
      labels += (row ? ", " : "") + CommonLabel(row);
    }
    if (found < 0)
      throw Refusal("no common value labelled \"" + label + "\" (labels: " + labels + ")");
    TypeInto(frmShowIntPar.txtParValue[found], value, label);
  }
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  // getline drops a trailing empty part, so it is added here: "1 2;3 4;" gives three parts, and so
  // does "a;;b".
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Each group fills the boxes of its analysis row that the form shows, in column order; the
// accept box may be left out.
void ApplyPlan(const std::string& plan) {
  FrmShowIntPar& f = frmShowIntPar;
  const std::vector<std::string> groups = Split(plan, ';');
  const int analyses = G.NoOfInterim + 1;
  if (int(groups.size()) != analyses)
    throw Refusal("--plan gives " + std::to_string(groups.size()) + " analyses; the design has " +
                  std::to_string(analyses));
  for (int a = 0; a < analyses; ++a) {
    // Column order: size 1, size 2 when it is shown, reject, then accept.
    std::vector<TextBox*> boxes{&f.txtSize1[a]};
    if (f.txtSize2[a].Visible) boxes.push_back(&f.txtSize2[a]);
    boxes.push_back(&f.txtRejectH0[a]);
    const bool acceptShown = f.txtAcceptH0[a].Visible;
    const std::vector<std::string> values = Words(groups[a]);
    // Example: with size 2 and accept both shown, 3 or 4 values are allowed; 2 or 5 are refused.
    const std::size_t most = boxes.size() + (acceptShown ? 1 : 0);
    if (values.size() < boxes.size() || values.size() > most)
      throw Refusal("--plan analysis " + std::to_string(a + 1) + " (\"" + Trimmed(groups[a]) +
                    "\") needs " + std::to_string(boxes.size()) +
                    (most > boxes.size() ? " or " + std::to_string(most) : "") + " values");
    if (acceptShown) {
      boxes.push_back(&f.txtAcceptH0[a]);
      // When the accept value is left out, the box is emptied so that an earlier value does not
      // stay in it.
      if (values.size() < most) TypeInto(f.txtAcceptH0[a], "", "the accept box");
    }
    for (std::size_t v = 0; v < values.size(); ++v)
      TypeInto(*boxes[v], values[v], "analysis " + std::to_string(a + 1));
  }
}

// The output as the Copy command builds it, measured in characters.
std::string OutputText() {
  // The title lines are built first, and CRLF line ends become "\n" for the stream.
  MonteCarloTitleLines();
  CharacterSurface surface;
  ApplyOutputFont(surface);
  return ReplaceText(MonteCarloOutputText(surface), G.CrLf, "\n");
}

}  // namespace

int RunMonteCarloBatch(const MonteCarloBatchOptions& options, std::ostream& out,
                       std::ostream& err) {
  // A design without simulation roles gives BatchNoValue, not a refusal.
  if (!DesignSimulates()) return BatchNoValue;
  if (!frmShowIntPar.Loaded) {
    err << "vexalor-batch: the stored design has no parameters to simulate\n";
    return BatchRefused;
  }
  try {
    ApplySettings(options);
    if (options.plan) ApplyPlan(*options.plan);
    TypeInto(frmShowIntPar.txtMaxNoOfSim, std::to_string(options.simulations), "--simulations");
  } catch (const Refusal& refusal) {
    err << "vexalor-batch: " << refusal.why << '\n';
    return BatchRefused;
  }
  SimulationSeed = options.seed;
  // ResultValid is cleared first, so only a run that completes sets it again; a refused limit
  // leaves it false.
  G.ResultValid = FalseFlag;
  IntParOK_Click();
  // The seed is dropped after the click, so later runs seed from the timer again.
  SimulationSeed.reset();
  if (!IsTrue(G.ResultValid)) return BatchNoValue;
  out << OutputText();
  return BatchValueFound;
}
