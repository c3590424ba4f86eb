/*
 * Drives one command-line run of the desktop program's core. RunBatch installs a StreamPlatform,
 * which turns message boxes, the clipboard and the printer into stream and file output, and parses
 * the arguments into BatchOptions. It then prints the usage, lists the catalogue after StartUp, or
 * opens the session file. SolveFile picks a path by the restored session's kind: a Calculation
 * gets its fields typed and its button clicked, a Table or Graph gets its parameter form filled
 * and OK clicked, and a Monte Carlo file goes to RunMonteCarloBatch. Each path prints its text
 * first and may then plot, print to PDF and save, stopping at the first status other than
 * BatchValueFound.
 */
#include "drivers/BatchRun.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>
#include <utility>

#include "drivers/DIMCALC.h"
#include "drivers/MonteCarloBatch.h"
#include "drivers/MonteCarloForms.h"
#include "drivers/POWERINT.h"
#include "drivers/SETOTHER.h"
#include "drivers/SessionFile.h"
#include "forms/FrmOutput.h"
#include "forms/FrmShowPar.h"
#include "graphs/GraphWindow.h"
#include "output/ClipboardPrint.h"
#include "output/DIMGNRL.h"
#include "output/DIMPRINTCOPY.h"
#include "output/InputChecks.h"
#include "platform/CharacterSurface.h"
#include "platform/Platform.h"
#include "platform/PrintDocument.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"
#include "state/StartUp.h"

namespace {

// Printed by --help; the exit statuses it lists are the BatchValueFound, BatchRefused and
// BatchNoValue constants of the header.
constexpr const char* Usage =
    "Usage:\n"
    "  vexalor-batch [--set \"LABEL=VALUE\"]... [--solve \"LABEL\"] [--write OUT.dim] FILE.dim\n"
    "  vexalor-batch [--set \"LABEL=VALUE\"]... [--y LABEL] [--x LABEL] [--z LABEL]\n"
    "                [--x-range \"MIN MAX STEP\"] [--z-values \"V1 V2 ...\"] [--write OUT.dim]\n"
    "                [--plot OUT.png|OUT.svg|OUT.pdf [--plot-size WxH]] FILE.dim\n"
    "  vexalor-batch [--set \"LABEL=VALUE\"]... [--simulations N] [--seed S]\n"
    "                [--plan \"A1; A2; ...\"] FILE.dim\n"
    "  vexalor-batch [--rtf] [--print OUT.pdf] ... FILE.dim   (any of the forms above)\n"
    "  vexalor-batch --list-parameters\n"
    "  vexalor-batch --help\n"
    "\n"
    "Opens FILE.dim, a parameter-settings file saved by Vexalor, as the Open command does.\n"
    "A Calculation is calculated as a click on the button of the parameter to calculate\n"
    "does; a Table or Graph is recalculated as a click on OK of its parameter form does.\n"
    "\n"
    "  --set \"LABEL=VALUE\"  types VALUE into the field of the parameter labelled LABEL\n"
    "                       (its button caption without \"&\"); may be given many times;\n"
    "                       a VALUE the field would change (it takes digits, \".\", \",\",\n"
    "                       \"-\" and blanks) is refused. In a Table or Graph only the fixed\n"
    "                       parameters have fields\n"
    "  --solve \"LABEL\"      Calculation: calculates the parameter labelled LABEL instead\n"
    "                       of the one the file was saved with\n"
    "  --y, --x, --z LABEL  Table or Graph: chooses the parameter to calculate, the one\n"
    "                       stepped along x, the one taking the z values (a parameter that\n"
    "                       holds another role swaps with it, as in the form's lists)\n"
    "  --x-range \"MIN MAX STEP\"  Table or Graph: types the first x, the last x and the step\n"
    "  --z-values \"V1 V2 ...\"    Table or Graph: types the z values, separated by blanks\n"
    "  --write OUT.dim      saves the session after the calculation, as Save As does (a\n"
    "                       Table or Graph only when its series was produced)\n"
    "  --plot OUT.png|OUT.svg|OUT.pdf  Table or Graph: draws the graph of the series as\n"
    "                       the Graph window draws it, into a PNG picture, an SVG drawing or\n"
    "                       a one-page PDF (after the table's text is printed)\n"
    "  --plot-size WxH      the picture's size in pixels (96 dpi); 1000x700 if not given\n"
    "  --rtf                prints, instead of the text, the rich text that Edit Copy puts on\n"
    "                       the clipboard, followed by a line break (for a Graph, the rich\n"
    "                       text of its series' table); any of its messages on standard error\n"
    "  --print OUT.pdf      prints the session as File Print does, into the PDF file OUT.pdf\n"
    "                       (a page as the printer would print it), after the text\n"
    "  --list-parameters    prints the parameter catalogue, one tab-separated line per\n"
    "                       index 0 to 225: index, label, value text, x from, x to, x step,\n"
    "                       z values, low limit, high limit\n"
    "\n"
    "Output of a Calculation: the design line, then one line per parameter: its label, a tab\n"
    "and the text of its field after the calculation; the calculated parameter's line ends\n"
    "with a tab and \"*\". Output of a Table or Graph: the table as Edit Copy puts it on the\n"
    "clipboard (title lines, then blocks of z columns; columns separated by tabs, \"-\" for a\n"
    "cell without a value). Messages the desktop program shows in a box go to standard error\n"
    "as lines starting \"message: \".\n"
    "\n"
    "Exit status: 0 a value was found or a table produced, 3 the calculated field shows \"-\"\n"
    "or the series was refused (its message on standard error), 2 the file cannot be read or\n"
    "holds no design, a label is unknown, a value is refused, the arguments are wrong, or the\n"
    "--print file cannot be written.\n"
    "Monte Carlo Simulation files: see below.\n"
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
    "standard error), 2 as above.\n";

// Message boxes as single lines on the error stream; questions get their default answer and
// file dialogs are cancelled.
class StreamPlatform : public Platform {
 public:
  // Installs itself as the platform for its lifetime and remembers the one it replaced, so
  // RunBatch's local instance puts the previous platform back on every return path.
  explicit StreamPlatform(std::ostream& err) : err(err), previous(platform()) { SetPlatform(this); }
  ~StreamPlatform() override { SetPlatform(&previous); }

  // The output window is "shown" by pressing its one visible button, as the user would.
  void ShowModal(Form& form) override {
    // Only the output window is answered; any other modal form returns at once. When both buttons
    // are visible, the copy button is the one pressed.
    if (&form != &frmOutput) return;
    if (frmOutput.cmdCopyOutput.Visible)
      cmdCopyOutput_Click();
    else if (frmOutput.cmdPrintOutput.Visible)
      cmdPrintOutput_Click();
  }
  // Clipboard writes keep only the rich text, which CopiedRichText reads back; the plain-text
  // argument is dropped.
  void ClearClipboard() override { clipboardRtf.clear(); }
  void SetClipboardRichText(const std::string& rtf, const std::string&) override {
    clipboardRtf = rtf;
  }

  // The printer writes into the --print file; there is no dialog to cancel.
  void PrintInto(const std::string& path, PdfDocumentStarter starter) {
    // RunBatch calls this only when --print is given; otherwise startDocument stays null and
    // StartPrinterDocument reports that there is no printer.
    printPath = path;
    startDocument = starter;
  }
  // Returns the page surface of a new document, or nullptr when no --print file was set or the
  // starter gave no document; the starter is handed printFailure to report its reason.
  Surface* StartPrinterDocument() override {
    if (startDocument == nullptr) return nullptr;
    document = startDocument(printPath, printFailure);
    return document ? &document->Page() : nullptr;
  }
  // printed becomes true only when End reports no failure. This lets PrintSession tell three
  // outcomes apart: a written file, a write failure (printFailure set), or no document at all
  // (printed false and printFailure empty).
  void EndPrinterDocument() override {
    if (!document) return;
    printFailure = document->End();
    document.reset();
    printed = printFailure.empty();
  }

  // Filled by SetClipboardRichText; CopiedRichText clears it before each Edit Copy.
  std::string clipboardRtf;
  bool printed = false;
  std::string printFailure;

  // Each box becomes one line on err. A Yes/No or Yes/No/Cancel question is answered Yes and every
  // other box OK, so the run never waits for an answer.
  MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon,
                   const std::string&) override {
    err << "message: " << OnOneLine(text) << '\n';
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                              : MsgAnswer::OK;
  }

 private:
  // Each run of line breaks becomes one blank.
  static std::string OnOneLine(const std::string& text) {
    std::string line;
    bool inBreak = false;
    // For "a\r\nb\n\nc" the runs "\r\n" and "\n\n" each give one blank, so the result is "a b c";
    // a break at the very end leaves a trailing blank.
    for (char c : text) {
      const bool isBreak = c == '\r' || c == '\n';
      if (isBreak && !inBreak) line += ' ';
      if (!isBreak) line += c;
      inBreak = isBreak;
    }
    return line;
  }

  std::ostream& err;
  // The platform in force before construction, restored by the destructor.
  Platform& previous;
  std::string printPath;
  PdfDocumentStarter startDocument = nullptr;
  std::unique_ptr<PrintDocument> document;
};

// Used when --plot-size is absent; CheckPlotOptions overwrites them from WxH.
constexpr int DefaultPlotWidth = 1000;
constexpr int DefaultPlotHeight = 700;
// Upper bound for each side that ReadPlotSide accepts.
constexpr int LargestPlotSide = 20000;

// Everything ParseArguments reads from the command line. An optional stays empty while its option
// is absent, which is also how a second occurrence is detected.
struct BatchOptions {
  std::vector<std::pair<std::string, std::string>> sets;  // label, value text
  std::optional<std::string> plot;
  std::optional<std::string> plotSize;
  int plotWidth = DefaultPlotWidth;
  int plotHeight = DefaultPlotHeight;
  std::optional<std::string> solve;
  std::array<std::optional<std::string>, 3> roles;  // --y, --x, --z
  std::optional<std::string> xRange;
  std::optional<std::string> zValues;
  std::optional<std::string> write;
  std::optional<std::string> print;
  bool rtf = false;
  std::optional<std::string> file;
  // Filled by --simulations, --seed and --plan; SolveFile adds the --set pairs to a copy before
  // the run.
  MonteCarloBatchOptions simulation;
  bool simulationOptions = false;  // one of --simulations, --seed, --plan was given
  bool listParameters = false;
  bool help = false;
};

// True when any Table/Graph-only option was given. It is used to refuse those options for other
// kinds and to keep --list-parameters alone.
bool SeriesOptionGiven(const BatchOptions& o) {
  return o.roles[0] || o.roles[1] || o.roles[2] || o.xRange || o.zValues;
}

// The option that takes one value, or nullptr.
std::optional<std::string>* SingleValueOption(BatchOptions& o, const std::string& arg) {
  // ParseArguments calls this twice per argument: once to learn whether a value follows, and once
  // to store it through the returned pointer into o.
  if (arg == "--solve") return &o.solve;
  if (arg == "--write") return &o.write;
  if (arg == "--y") return &o.roles[0];
  if (arg == "--x") return &o.roles[1];
  if (arg == "--z") return &o.roles[2];
  if (arg == "--x-range") return &o.xRange;
  if (arg == "--z-values") return &o.zValues;
  if (arg == "--plot") return &o.plot;
  if (arg == "--plot-size") return &o.plotSize;
  if (arg == "--print") return &o.print;
  return nullptr;
}

// A side of the picture: a whole number of pixels, 1 to LargestPlotSide.
bool ReadPlotSide(const std::string& text, int& side) {
  // from_chars must consume all of text, so "12px" or " 12" fail, and a value outside int is an
  // error. Examples: "1000" gives 1000, while "0", "-5" and "20001" parse but fail the range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  return error == std::errc{} && end == text.data() + text.size() && side >= 1 &&
         side <= LargestPlotSide;
}

// --plot OUT and --plot-size WxH; returns "" or what is wrong with them.
std::string CheckPlotOptions(BatchOptions& options) {
  // --plot-size without --plot is refused even when well formed; the picture format is judged only
  // from the --plot name by GraphFileFormatOf.
  if (options.plotSize && !options.plot) return "--plot-size needs --plot";
  if (options.plot && GraphFileFormatOf(*options.plot) == GraphFileFormat::Unknown)
    return "--plot needs a file name ending in .png, .svg or .pdf, not \"" + *options.plot + "\"";
  if (!options.plotSize) return "";
  const std::string& size = *options.plotSize;
  // The first x or X splits the text: "800x600" gives width 800 and height 600, while "800x600x2"
  // leaves "600x2" for the height, which ReadPlotSide refuses.
  const std::size_t x = size.find_first_of("xX");
  if (x == std::string::npos || !ReadPlotSide(size.substr(0, x), options.plotWidth) ||
      !ReadPlotSide(size.substr(x + 1), options.plotHeight))
    return "--plot-size needs WIDTHxHEIGHT in pixels (1 to " + std::to_string(LargestPlotSide) +
           "), not \"" + size + "\"";
  return "";
}

bool EndsWithPdf(const std::string& name) {
  // At least one character must precede the extension, so ".pdf" alone is refused. The extension
  // is compared in lower case, so "OUT.PDF" passes.
  if (name.size() < 5) return false;
  std::string extension = name.substr(name.size() - 4);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".pdf";
}

// The blank-separated words of an x range.
std::vector<std::string> XRangeTexts(const std::string& range) {
  std::vector<std::string> words;
  std::size_t at = 0;
  // Runs of blanks separate words, and leading or trailing blanks are ignored: "  1 10  2 " gives
  // "1", "10", "2". The last word ends at npos, which also ends the loop. Only the space character
  // separates, so a tab stays inside a word.
  while ((at = range.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = range.find(' ', at);
    words.push_back(range.substr(at, end - at));
    at = end;
  }
  return words;
}

// A whole number of the type from all of text, or nothing.
template <typename Number>
std::optional<Number> WholeNumber(const std::string& text) {
  // No blanks or trailing text are accepted, and only a leading minus is taken as a sign; for an
  // unsigned type a minus sign fails too.
  Number n{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// --simulations, --seed or --plan with its value; returns "" or what is wrong.
std::string ParseSimulationOption(const std::string& arg, const std::string& value,
                                  BatchOptions& options) {
  MonteCarloBatchOptions& sim = options.simulation;
  // Marks the run as a Monte Carlo one; OptionsForOtherKind and the --list-parameters check rely
  // on this flag.
  options.simulationOptions = true;
  if (arg == "--plan") {
    if (sim.plan) return "--plan is given twice";
    sim.plan = value;
  } else if (arg == "--seed") {
    if (sim.seed) return "--seed is given twice";
    // The optional's emptiness tells a first occurrence from a repeat, and WholeNumber leaves it
    // empty on a bad value, so the check below catches both a bad and an out-of-range seed.
    sim.seed = WholeNumber<std::uint64_t>(value);
    if (!sim.seed)
      return "--seed needs a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
  } else {
    // Parsed as long so that a value beyond the limit is refused rather than wrapped. A repeated
    // --simulations overwrites the earlier value.
    const std::optional<long> n = WholeNumber<long>(value);
    if (!n || *n < 1 || *n > 99999999)
      return "--simulations needs a whole number from 1 to 99999999, not \"" + value + "\"";
    sim.simulations = *n;
  }
  return "";
}

// Reads the arguments; returns "" or what is wrong with them.
std::string ParseArguments(const std::vector<std::string>& args, BatchOptions& options) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    // Computed before dispatch so that a value-taking option in last place is refused before
    // args[++k] could read past the end; each branch below that takes a value advances k past it.
    const bool takesValue = arg == "--set" || SingleValueOption(options, arg) != nullptr ||
                            arg == "--simulations" || arg == "--seed" || arg == "--plan";
    if (takesValue && k + 1 == args.size()) return arg + " needs a value";
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--list-parameters") {
      options.listParameters = true;
    } else if (arg == "--rtf") {
      options.rtf = true;
    } else if (arg == "--set") {
      const std::string& setting = args[++k];
      const std::size_t equals = setting.find('=');
      if (equals == std::string::npos) return "--set needs LABEL=VALUE, not \"" + setting + "\"";
      options.sets.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    } else if (arg == "--simulations" || arg == "--seed" || arg == "--plan") {
      if (std::string problem = ParseSimulationOption(arg, args[++k], options); !problem.empty())
        return problem;
    } else if (std::optional<std::string>* target = SingleValueOption(options, arg)) {
      // A single-value option given twice is refused; only --set may repeat.
      if (*target) return arg + " is given twice";
      *target = args[++k];
    } else if (arg.rfind("--", 0) == 0) {
      // Any other word starting with "--" is refused. The first remaining word is the file, and a
      // second one is refused.
      return "unknown option " + arg;
    } else if (options.file) {
      return "more than one file given (" + *options.file + ", " + arg + ")";
    } else {
      options.file = arg;
    }
  }
  // With --help the later checks are skipped, so --help with, say, a bad --plot-size still prints
  // the usage; errors found in the loop above still refuse.
  if (options.help) return "";
  if (const std::string problem = CheckPlotOptions(options); !problem.empty()) return problem;
  if (options.print && !EndsWithPdf(*options.print))
    return "--print needs a file name ending in .pdf, not \"" + *options.print + "\"";
  // Only the word count is checked here; whether each word is a value the form accepts is left to
  // the parameter form.
  if (options.xRange && XRangeTexts(*options.xRange).size() != 3)
    return "--x-range needs three numbers \"MIN MAX STEP\", not \"" + *options.xRange + "\"";
  // --list-parameters must stand alone, and every other run needs a file.
  const bool anythingElse = options.file || options.solve || options.write || options.plot ||
                            options.print || options.rtf || !options.sets.empty() ||
                            SeriesOptionGiven(options) || options.simulationOptions;
  if (options.listParameters && anythingElse) return "--list-parameters takes no other arguments";
  if (!options.listParameters && !options.file) return "no file given";
  return "";
}

// Seventeen significant digits in general format; 32 characters hold the longest such text, sign
// and exponent included.
std::string LimitText(Double limit) {
  char text[32];
  const auto result =
      std::to_chars(std::begin(text), std::end(text), limit, std::chars_format::general, 17);
  return std::string(text, result.ptr);
}

// One line per catalogue index from 0 to CatalogueSize - 1. The limits go through LimitText so
// they print at full precision, while the other columns are written as stored.
void ListParameters(std::ostream& out) {
  for (int i = 0; i < CatalogueSize; ++i) {
    out << i << '\t' << G.ParLabel[i] << '\t' << G.ParDefault[i] << '\t' << G.ParXmin[i] << '\t'
        << G.ParXmax[i] << '\t' << G.ParXstep[i] << '\t' << G.ParZValues[i] << '\t'
        << LimitText(G.ParLowLimit[i]) << '\t' << LimitText(G.ParHighLimit[i]) << '\n';
  }
}

// The window the opened Calculation is shown in.
FrmCalc& Window() { return *CurrentCalcWindow(); }

// Positions 0 to G.LastPar map through G.ParIndex to catalogue entries; the label is used without
// its "&" accelerator.
std::string PositionLabel(Integer position) {
  return StripAccelerator(G.ParLabel[G.ParIndex[position]]);
}

// The position whose label without "&" is the label, or -1.
Integer PositionOfLabel(const std::string& label) {
  // Positions are scanned in order, so if two labels are equal the earlier position wins.
  for (Integer i = 0; i <= G.LastPar; ++i)
    if (PositionLabel(i) == label) return i;
  return -1;
}

std::string UnknownLabel(const std::string& label) {
  std::string labels;
  // Lists every label of the open design, comma-separated, so the message shows what could be
  // typed.
  for (Integer i = 0; i <= G.LastPar; ++i) labels += (i ? ", " : "") + PositionLabel(i);
  return "no parameter labelled \"" + label + "\" (labels: " + labels + ")";
}

bool IsSeriesKind(Integer kind) { return kind == KindTable || kind == KindGraph; }

// Opens the file as a new session without recalculating it; returns why it cannot be
// calculated, or "".
std::string OpenSession(std::string fileName) {
  // Only ReadOutcome::Opened continues to the checks on the restored session's kind.
  switch (RestoreSessionFile(fileName)) {
    case ReadOutcome::Refused: return "cannot read " + fileName;
    case ReadOutcome::NoDesign: return fileName + " holds no design";
    case ReadOutcome::Opened: break;
  }
  const Integer kind = G.Sessions[G.CurSession].Kind;
  // A Monte Carlo design without simulation is refused by the run, with its message.
  if (kind == KindMonteCarlo) return "";
  // A stored design whose parameter list is not available any more restores without one.
  if (G.LastPar == 0) return fileName + " holds a design that cannot be calculated";
  return "";
}

// The options that belong to the other kinds of session; "" when none is given.
std::string OptionsForOtherKind(const BatchOptions& options, Integer kind) {
  // The order gives each wrong combination its own message: --solve on a Monte Carlo file is
  // caught by the first check, and on a Table or Graph by the third.
  if (kind == KindMonteCarlo && (options.solve || options.write || SeriesOptionGiven(options)))
    return "--solve, --write and the table options are not for Monte Carlo Simulation files";
  if (kind != KindMonteCarlo && options.simulationOptions)
    return "--simulations, --seed and --plan are for Monte Carlo Simulation files";
  if (IsSeriesKind(kind) && options.solve)
    return "--solve is for Calculation files; a table uses --y";
  if (!IsSeriesKind(kind) && options.plot) return "--plot needs a Table or Graph file";
  if (!IsSeriesKind(kind) && SeriesOptionGiven(options))
    return "--y, --x, --z, --x-range and --z-values are for Table and Graph files";
  return "";
}

// Types each value into its field, as the user would; returns "" or why a setting cannot be
// used. A field takes out what it does not accept, which a script would not see: a value it
// would change is refused, with the window's message once and what the field would keep.
std::string ApplySettings(const BatchOptions& options) {
  // Settings are applied in command-line order, each followed by txtParValue_Change as a keystroke
  // would be, so a later --set for the same label overrides an earlier one. The first unknown or
  // refused setting stops the loop, leaving earlier settings already typed.
  for (const auto& [label, value] : options.sets) {
    const Integer position = PositionOfLabel(label);
    if (position < 0) return UnknownLabel(label);
    // TextKeptByField gives what the field would leave of value. Any difference, for example a
    // letter the field does not take, refuses the setting before the field is touched.
    if (const std::string kept = TextKeptByField(value); kept != value) {
      std::string firstRepair = value;
      DigitCheck(firstRepair);
      return "\"" + value + "\" typed into " + label + " leaves \"" + kept + "\" in the field";
    }
    Window().txtParValue[position].Text = value;
    txtParValue_Change(G.CurCalcForm, position);
  }
  return "";
}

std::string FieldText(Integer position) { return Window().txtParValue[position].Text; }

// The design line G.HeadText comes first, then each position's label and field text; the line of
// position G.CalcPar ends with "\t*".
void PrintCalculation(std::ostream& out) {
  out << G.HeadText << '\n';
  for (Integer i = 0; i <= G.LastPar; ++i) {
    out << PositionLabel(i) << '\t' << FieldText(i);
    if (i == G.CalcPar) out << "\t*";
    out << '\n';
  }
}

// Every refusal goes through here, prefixed with the tool's name, and yields BatchRefused.
int Refuse(std::ostream& err, const std::string& reason) {
  err << "vexalor-batch: " << reason << '\n';
  return BatchRefused;
}

// Valid only while RunBatch's StreamPlatform is installed, because the cast assumes platform() is
// one.
StreamPlatform& Stream() { return static_cast<StreamPlatform&>(platform()); }

// What Edit Copy puts on the clipboard as rich text, and a line break.
std::string CopiedRichText() {
  // Cleared first so that an Edit Copy which puts no rich text on the clipboard yields only the
  // line break.
  Stream().clipboardRtf.clear();
  EditCopy();
  return Stream().clipboardRtf + "\n";
}

// --print: File Print into the PDF file; 2 when the file cannot be written, 3 when the
// session has nothing to print.
int PrintSession(const BatchOptions& options, std::ostream& err) {
  if (!options.print) return BatchValueFound;
  Integer index = FilePrint;
  FileCommand(index);
  // printed is set only after a document ended without failure. A failure text means the PDF could
  // not be written; neither means no document was started.
  if (Stream().printed) return BatchValueFound;
  if (!Stream().printFailure.empty()) return Refuse(err, Stream().printFailure);
  err << "vexalor-batch: nothing to print\n";
  return BatchNoValue;
}

bool Write(const BatchOptions& options) {
  // Without --write nothing is saved and the step counts as succeeded. Otherwise the session is
  // stored before it is written, and a false return from WriteSessionFile becomes BatchRefused in
  // the callers.
  if (!options.write) return true;
  StoreSession();
  std::string name = *options.write;
  return WriteSessionFile(name);
}

int SolveCalculation(const BatchOptions& options, std::ostream& out, std::ostream& err) {
  // The parameter the file was saved with, unless --solve names another. That label is checked
  // before any field is typed, so an unknown label leaves every field unchanged.
  Integer solve = G.CalcPar;
  if (options.solve) {
    solve = PositionOfLabel(*options.solve);
    if (solve < 0) return Refuse(err, UnknownLabel(*options.solve));
  }
  if (const std::string problem = ApplySettings(options); !problem.empty())
    return Refuse(err, problem);
  // Clicking the parameter's button calculates it. The exit status below then reads the field of
  // G.CalcPar as it stands after the click.
  cmdParLabel_Click(G.CurCalcForm, solve);
  if (options.rtf)
    out << CopiedRichText();
  else
    PrintCalculation(out);
  // Printing and saving come after the text output, so the text is already on out when either
  // fails.
  if (const int status = PrintSession(options, err); status != BatchValueFound) return status;
  if (!Write(options)) return BatchRefused;
  // Reached only when printing and saving succeeded; a "-" in the calculated field then gives
  // BatchNoValue.
  return FieldText(G.CalcPar) == "-" ? BatchNoValue : BatchValueFound;
}

void TypeInto(TextBox& box, const std::string& text) {
  // frmShowPar_ValueChange follows each assignment, as the form reacts to a typed value.
  box.Text = text;
  frmShowPar_ValueChange(box);
}

// The fixed row of the parameter form labelled label, or nullptr.
TextBox* FixedRowBox(const std::string& label) {
  // The fixed rows are the positions left after y, x and z take three, capped at ParFormFixedRows:
  // with G.LastPar 5, rows 0 to 2 are searched.
  for (int row = 0; row <= G.LastPar - 3 && row < ParFormFixedRows; ++row)
    if (StripAccelerator(frmShowPar.lblParLabel[row].Caption) == label)
      return &frmShowPar.txtParValue[row];
  return nullptr;
}

std::string NotFixed(const std::string& label) {
  std::string fixed;
  for (int row = 0; row <= G.LastPar - 3 && row < ParFormFixedRows; ++row)
    fixed += (row ? ", " : "") + StripAccelerator(frmShowPar.lblParLabel[row].Caption);
  return "\"" + label + "\" is not a fixed parameter of the series (fixed: " + fixed + ")";
}

// The options as the user would set the parameter form: roles through the lists, then the
// x range and z values, then the fixed values. Returns "" or what is wrong.
std::string SetUpSeries(const BatchOptions& options) {
  // Roles go through the lists in the order y, x, z, each choice handled by cbYXZPar_Click. The
  // fixed values are typed last because the roles decide which parameters hold fixed rows.
  for (Integer k = 0; k < 3; ++k) {
    if (!options.roles[k]) continue;
    const Integer position = PositionOfLabel(*options.roles[k]);
    if (position < 0) return UnknownLabel(*options.roles[k]);
    frmShowPar.cbYXZPar[k].ListIndex = position;
    cbYXZPar_Click(k);
  }
  if (options.xRange) {
    // ParseArguments has already checked for exactly three words, so these indexes are in range.
    const std::vector<std::string> range = XRangeTexts(*options.xRange);
    TypeInto(frmShowPar.txtXminValue, range[0]);
    TypeInto(frmShowPar.txtXmaxValue, range[1]);
    TypeInto(frmShowPar.txtXstepValue, range[2]);
  }
  if (options.zValues) TypeInto(frmShowPar.txtZValue, *options.zValues);
  for (const auto& [label, value] : options.sets) {
    TextBox* box = FixedRowBox(label);
    // An unknown label and a known label without a fixed row get different messages.
    if (box == nullptr) return PositionOfLabel(label) < 0 ? UnknownLabel(label) : NotFixed(label);
    TypeInto(*box, value);
  }
  return "";
}

// The table's clipboard text.
std::string TableCopyText() {
  // A Graph keeps no table format: its series is shown with the automatic decimals.
  if (G.Sessions[G.CurSession].Kind == KindGraph) {
    G.TableDecimals = -1;
    // Drawing the graph left its axis bounds in YMin and YMax; the decimals follow the values.
    G.YMin = 99999;
    G.YMax = -99999;
    for (const auto& row : G.YValues)
      for (std::size_t z = 1; z < row.size(); ++z)
        if (std::fabs(row[z]) < 99999) {
          G.YMin = std::min(G.YMin, row[z]);
          G.YMax = std::max(G.YMax, row[z]);
        }
  }
  // TableOutputText lays the table out on a character surface set to the output font.
  CharacterSurface surface;
  ApplyOutputFont(surface);
  return TableOutputText(surface);
}

// The table's text with "\n" line breaks, or its rich text: a Table's as Edit Copy puts it on
// the clipboard; a Graph, which copies a picture, gives the rich text of its table.
std::string TableText(const BatchOptions& options) {
  // The copy text breaks lines with "\r\n", which plain output turns into "\n".
  if (!options.rtf) return ReplaceText(TableCopyText(), "\r\n", "\n");
  if (G.Sessions[G.CurSession].Kind == KindGraph) return MakeRtf(TableCopyText()) + "\n";
  return CopiedRichText();
}

// The graph of the series into the --plot file: 3 when it has no range to draw (its message is
// on the error stream), 2 when the file cannot be written.
int Plot(const BatchOptions& options, GraphPictureWriter plotWriter, std::ostream& err) {
  std::string failure;
  if (G.Sessions[G.CurSession].Kind == KindGraph) {
    failure = plotWriter(*options.plot, options.plotWidth, options.plotHeight);
  } else {
    // A Table drawn as a Graph of it would be: its titles without the "as a function of" line,
    // the axes from the form. The Table keeps its own.
    const auto titles = G.TitleLines;
    // The titles and axes saved here are put back after the picture is written, so --print and
    // --write see the Table unchanged.
    const auto xAxis = G.XAxis, yAxis = G.YAxis;
    const auto zLabel = G.ZAxisLabel;
    G.TitleLines.erase(G.TitleLines.begin() + 1);
    BuildGraphAxes();
    failure = plotWriter(*options.plot, options.plotWidth, options.plotHeight);
    G.TitleLines = titles;
    G.XAxis = xAxis;
    G.YAxis = yAxis;
    G.ZAxisLabel = zLabel;
  }
  if (failure.empty()) return BatchValueFound;
  err << "vexalor-batch: " << failure << '\n';
  // GraphNotDrawn means there was nothing to draw and gives BatchNoValue; any other failure text
  // gives BatchRefused.
  return failure == GraphNotDrawn ? BatchNoValue : BatchRefused;
}

int ComputeTable(const BatchOptions& options, GraphPictureWriter plotWriter, std::ostream& out,
                 std::ostream& err) {
  if (const std::string problem = SetUpSeries(options); !problem.empty())
    return Refuse(err, problem);
  // The OK click computes the series. G.ResultValid false means it was refused, with its message
  // already on err, and nothing is printed to out.
  frmShowPar_cmdOK_Click();
  if (!IsTrue(G.ResultValid)) return BatchNoValue;
  out << TableText(options);
  // The plot follows the text and precedes printing and saving; each later step runs only when the
  // earlier one returned BatchValueFound.
  if (options.plot) {
    if (const int status = Plot(options, plotWriter, err); status != BatchValueFound) return status;
  }
  if (const int status = PrintSession(options, err); status != BatchValueFound) return status;
  return Write(options) ? BatchValueFound : BatchRefused;
}

int SolveFile(const BatchOptions& options, GraphPictureWriter plotWriter, std::ostream& out,
              std::ostream& err) {
  // The kind is known only after the session is opened, so the checks of options against the kind
  // come afterwards.
  const std::string problem = OpenSession(*options.file);
  if (!problem.empty()) return Refuse(err, problem);
  const Integer kind = G.Sessions[G.CurSession].Kind;
  if (const std::string wrong = OptionsForOtherKind(options, kind); !wrong.empty())
    return Refuse(err, wrong);
  if (kind == KindMonteCarlo) {
    // A copy receives the --set pairs, leaving the parsed options as they were.
    MonteCarloBatchOptions simulation = options.simulation;
    simulation.sets = options.sets;
    std::ostringstream text;
    const int status = RunMonteCarloBatch(simulation, text, err);
    // With --rtf the plain text is printed only when the run did not complete; a completed run
    // prints the rich text instead.
    if (status != BatchValueFound || !options.rtf) out << text.str();
    if (status != BatchValueFound) return status;
    // A finished run stays busy until the window's Exit button is pressed, as the user would
    // before copying or printing.
    if (options.rtf || options.print) cmdExit_Click();
    if (options.rtf) out << CopiedRichText();
    return PrintSession(options, err);
  }
  return IsSeriesKind(kind) ? ComputeTable(options, plotWriter, out, err)
                            : SolveCalculation(options, out, err);
}

}  // namespace

// Help and argument errors exit before StartUp runs. --plot and --print are refused when the build
// passes no writer or starter.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             GraphPictureWriter plotWriter, PdfDocumentStarter printStarter) {
  StreamPlatform streamPlatform(err);
  BatchOptions options;
  if (const std::string problem = ParseArguments(args, options); !problem.empty())
    return Refuse(err, problem + " (try --help)");
  if (options.plot && plotWriter == nullptr)
    return Refuse(err, "--plot is not available in this build");
  if (options.print && printStarter == nullptr)
    return Refuse(err, "--print is not available in this build");
  // The print target is set before the help exit but is only used if File Print later starts a
  // document.
  if (options.print) streamPlatform.PrintInto(*options.print, printStarter);
  if (options.help) {
    out << Usage;
    return BatchValueFound;
  }
  StartUp();
  if (options.listParameters) {
    ListParameters(out);
    return BatchValueFound;
  }
  return SolveFile(options, plotWriter, out, err);
}
