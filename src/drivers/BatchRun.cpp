#include "drivers/BatchRun.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <utility>

#include "drivers/DIMCALC.h"
#include "drivers/MonteCarloBatch.h"
#include "drivers/SessionFile.h"
#include "output/DIMGNRL.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"
#include "state/StartUp.h"

namespace {

constexpr const char* Usage =
    "Usage:\n"
    "  vexalor-batch [--set \"LABEL=VALUE\"]... [--solve \"LABEL\"] [--write OUT.dim] FILE.dim\n"
    "  vexalor-batch [--set \"LABEL=VALUE\"]... [--simulations N] [--seed S]\n"
    "                [--plan \"A1; A2; ...\"] MONTE.dim\n"
    "  vexalor-batch --list-parameters\n"
    "  vexalor-batch --help\n"
    "\n"
    "Opens FILE.dim, a parameter-settings file saved by Vexalor, as the Open command does,\n"
    "and calculates as a click on the button of the parameter to calculate does.\n"
    "\n"
    "  --set \"LABEL=VALUE\"  types VALUE into the field of the parameter labelled LABEL\n"
    "                       (its button caption without \"&\"); may be given many times\n"
    "  --solve \"LABEL\"      calculates the parameter labelled LABEL instead of the one\n"
    "                       the file was saved with\n"
    "  --write OUT.dim      saves the session after the calculation, as Save As does\n"
    "  --list-parameters    prints the parameter catalogue, one tab-separated line per\n"
    "                       index 0 to 225: index, label, value text, x from, x to, x step,\n"
    "                       z values, low limit, high limit\n"
    "\n"
    "Output: the design line, then one line per parameter: its label, a tab and the text of\n"
    "its field after the calculation; the calculated parameter's line ends with a tab and\n"
    "\"*\". Messages the desktop program shows in a box go to standard error as lines\n"
    "starting \"message: \".\n"
    "\n"
    "Exit status: 0 a value was found, 3 the calculated field shows \"-\", 2 the file cannot\n"
    "be read or holds no design, a label is unknown, or the arguments are wrong.\n"
    "\n"
    "A Monte Carlo Simulation file runs the simulation with the plan the interim-analysis\n"
    "form proposes for the stored design and values, and prints its Copy text (tab-separated\n"
    "columns, title and plan first, then the estimates with their 95% limits).\n"
    "  --set \"LABEL=VALUE\"  types VALUE into the common value row labelled LABEL\n"
    "  --simulations N      the maximum number of simulations (default 10000)\n"
    "  --seed S             seeds the generator with the whole number S (0 to 2^64-1): the\n"
    "                       same numbers on every run; without it the timer seeds it\n"
    "  --plan \"A1; A2; ...\" one group per analysis, each the values of its row of the\n"
    "                       interim form separated by blanks: size 1, size 2 (two samples\n"
    "                       only), reject-H0 probability, accept-H0 probability (may be left\n"
    "                       out: never stop early for acceptance; the final analysis has none)\n"
    "Exit status: 0 the run completed, 3 the plan or the design was refused (its message on\n"
    "standard error), 2 as above.\n"
    "Table and Graph files are refused.\n";

// Message boxes as single lines on the error stream; questions get their default answer and
// file dialogs are cancelled.
class StreamPlatform : public Platform {
 public:
  explicit StreamPlatform(std::ostream& stream) : err(stream), previous(platform()) { SetPlatform(this); }
  ~StreamPlatform() override { SetPlatform(&previous); }

  MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon, const std::string&) override {
    err << "message: " << OnOneLine(text) << '\n';
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                               : MsgAnswer::OK;
  }

 private:
  // Each run of line breaks becomes one blank.
  static std::string OnOneLine(const std::string& text) {
    std::string line;
    bool inBreak = false;
    for (char c : text) {
      const bool isBreak = c == '\r' || c == '\n';
      if (isBreak && !inBreak) line += ' ';
      if (!isBreak) line += c;
      inBreak = isBreak;
    }
    return line;
  }

  std::ostream& err;
  Platform& previous;
};

struct BatchOptions {
  std::vector<std::pair<std::string, std::string>> sets;  // label, value text
  std::optional<std::string> solve;
  std::optional<std::string> write;
  std::optional<std::string> file;
  MonteCarloBatchOptions simulation;
  bool simulationOptions = false;  // one of --simulations, --seed, --plan was given
  bool listParameters = false;
  bool help = false;
};

// A whole number of the type from all of text, or nothing.
template <typename Number>
std::optional<Number> WholeNumber(const std::string& text) {
  Number n{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// --simulations, --seed or --plan with its value; returns "" or what is wrong.
std::string ParseSimulationOption(const std::string& arg, const std::string& value, BatchOptions& options) {
  MonteCarloBatchOptions& sim = options.simulation;
  options.simulationOptions = true;
  if (arg == "--plan") {
    if (sim.plan) return "--plan is given twice";
    sim.plan = value;
  } else if (arg == "--seed") {
    if (sim.seed) return "--seed is given twice";
    sim.seed = WholeNumber<std::uint64_t>(value);
    if (!sim.seed) return "--seed needs a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
  } else {
    const std::optional<long> n = WholeNumber<long>(value);
    if (!n || *n < 1 || *n > 99999999) return "--simulations needs a whole number from 1 to 99999999, not \"" + value + "\"";
    sim.simulations = *n;
  }
  return "";
}

// Reads the arguments; returns "" or what is wrong with them.
std::string ParseArguments(const std::vector<std::string>& args, BatchOptions& options) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    const bool takesValue = arg == "--set" || arg == "--solve" || arg == "--write" ||
                            arg == "--simulations" || arg == "--seed" || arg == "--plan";
    if (takesValue && k + 1 == args.size()) return arg + " needs a value";
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--list-parameters") {
      options.listParameters = true;
    } else if (arg == "--set") {
      const std::string& setting = args[++k];
      const std::size_t equals = setting.find('=');
      if (equals == std::string::npos) return "--set needs LABEL=VALUE, not \"" + setting + "\"";
      options.sets.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    } else if (arg == "--solve" || arg == "--write") {
      std::optional<std::string>& target = arg == "--solve" ? options.solve : options.write;
      if (target) return arg + " is given twice";
      target = args[++k];
    } else if (arg == "--simulations" || arg == "--seed" || arg == "--plan") {
      if (std::string problem = ParseSimulationOption(arg, args[++k], options); !problem.empty()) return problem;
    } else if (arg.rfind("--", 0) == 0) {
      return "unknown option " + arg;
    } else if (options.file) {
      return "more than one file given (" + *options.file + ", " + arg + ")";
    } else {
      options.file = arg;
    }
  }
  if (options.help) return "";
  const bool anythingElse =
      options.file || options.solve || options.write || !options.sets.empty() || options.simulationOptions;
  if (options.listParameters && anythingElse) return "--list-parameters takes no other arguments";
  if (!options.listParameters && !options.file) return "no file given";
  return "";
}

std::string LimitText(Double limit) {
  char text[32];
  const auto result = std::to_chars(std::begin(text), std::end(text), limit,
                                    std::chars_format::general, 17);
  return std::string(text, result.ptr);
}

void ListParameters(std::ostream& out) {
  for (int i = 0; i < CatalogueSize; ++i) {
    out << i << '\t' << G.ParLabel[i] << '\t' << G.ParDefault[i] << '\t' << G.ParXmin[i] << '\t'
        << G.ParXmax[i] << '\t' << G.ParXstep[i] << '\t' << G.ParZValues[i] << '\t'
        << LimitText(G.ParLowLimit[i]) << '\t' << LimitText(G.ParHighLimit[i]) << '\n';
  }
}

// The window the opened session is shown in.
FrmCalc& Window() { return *CurrentCalcWindow(); }

std::string PositionLabel(Integer position) {
  return StripAccelerator(Window().cmdParLabel[position].Caption);
}

// The position whose button caption without "&" is the label, or -1.
Integer PositionOfLabel(const std::string& label) {
  for (Integer i = 0; i <= G.LastPar; ++i)
    if (PositionLabel(i) == label) return i;
  return -1;
}

std::string UnknownLabel(const std::string& label) {
  std::string labels;
  for (Integer i = 0; i <= G.LastPar; ++i) labels += (i ? ", " : "") + PositionLabel(i);
  return "no parameter labelled \"" + label + "\" (labels: " + labels + ")";
}

const char* KindName(Integer kind) {
  switch (kind) {
    case KindTable: return "Table";
    case KindGraph: return "Graph";
    default: return "Monte Carlo Simulation";
  }
}

// Opens the file as a new session; returns why it cannot be calculated, or "".
std::string OpenCalculation(std::string fileName) {
  switch (ReadSessionFile(fileName)) {
    case ReadOutcome::Refused: return "cannot read " + fileName;
    case ReadOutcome::NoDesign: return fileName + " holds no design";
    case ReadOutcome::Opened: break;
  }
  const Integer kind = G.Sessions[G.CurSession].Kind;
  if (kind == KindMonteCarlo) return "";
  if (kind != KindCalculation)
    return fileName + " holds a " + KindName(kind) +
           " session; vexalor-batch handles Calculation and Monte Carlo Simulation sessions";
  // A stored design whose parameter list is not available any more restores without one.
  if (G.LastPar == 0) return fileName + " holds a design that cannot be calculated";
  return "";
}

// Types each value into its field, as the user would; returns "" or the unknown label.
std::string ApplySettings(const BatchOptions& options) {
  for (const auto& [label, value] : options.sets) {
    const Integer position = PositionOfLabel(label);
    if (position < 0) return label;
    Window().txtParValue[position].Text = value;
    txtParValue_Change(G.CurCalcForm, position);
  }
  return "";
}

std::string FieldText(Integer position) { return Window().txtParValue[position].Text; }

void PrintCalculation(std::ostream& out) {
  out << G.HeadText << '\n';
  for (Integer i = 0; i <= G.LastPar; ++i) {
    out << PositionLabel(i) << '\t' << FieldText(i);
    if (i == G.CalcPar) out << "\t*";
    out << '\n';
  }
}

int Refuse(std::ostream& err, const std::string& reason) {
  err << "vexalor-batch: " << reason << '\n';
  return BatchRefused;
}

int SolveFile(const BatchOptions& options, std::ostream& out, std::ostream& err) {
  const std::string problem = OpenCalculation(*options.file);
  if (!problem.empty()) return Refuse(err, problem);
  if (G.Sessions[G.CurSession].Kind == KindMonteCarlo) {
    if (options.solve || options.write)
      return Refuse(err, "--solve and --write apply to Calculation files, not to a Monte Carlo Simulation");
    MonteCarloBatchOptions simulation = options.simulation;
    simulation.sets = options.sets;
    return RunMonteCarloBatch(simulation, out, err);
  }
  if (options.simulationOptions)
    return Refuse(err, "--simulations, --seed and --plan apply to Monte Carlo Simulation files");
  Integer solve = G.CalcPar;
  if (options.solve) {
    solve = PositionOfLabel(*options.solve);
    if (solve < 0) return Refuse(err, UnknownLabel(*options.solve));
  }
  if (const std::string unknown = ApplySettings(options); !unknown.empty())
    return Refuse(err, UnknownLabel(unknown));
  cmdParLabel_Click(G.CurCalcForm, solve);
  PrintCalculation(out);
  if (options.write) {
    StoreSession();
    std::string name = *options.write;
    if (!WriteSessionFile(name)) return BatchRefused;
  }
  return FieldText(G.CalcPar) == "-" ? BatchNoValue : BatchValueFound;
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  StreamPlatform streamPlatform(err);
  BatchOptions options;
  if (const std::string problem = ParseArguments(args, options); !problem.empty())
    return Refuse(err, problem + " (try --help)");
  if (options.help) {
    out << Usage;
    return BatchValueFound;
  }
  StartUp();
  if (options.listParameters) {
    ListParameters(out);
    return BatchValueFound;
  }
  return SolveFile(options, out, err);
}
