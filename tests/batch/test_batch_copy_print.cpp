// vexalor-batch --rtf and --print: the rich text of Edit Copy and File Print into a PDF file,
// for every kind of session; the PDF's text is read back with pdftotext, and the rich text is
// opened in LibreOffice where it is installed.
#include <cstdlib>
#include <string>

#include "BatchFixture.h"
#include "output/DIMGNRL.h"

namespace {

// Plain substring test, used to look for expected pieces in PDF or rich text.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Uses the shell's `command -v` with all output discarded; exit status 0 means the program is on
// PATH. Tests use this to skip when a tool is absent.
bool ProgramAvailable(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The fixed rich-text opening expected before every body: a font table with Arial, a Normal style,
// and a bold paragraph at fs18, which is 9 points because RTF counts font size in half points.
const std::string RtfStart =
    "{\\rtf0\\ansi{\\fonttbl\\f1\\fnil Arial;}{\\stylesheet {\\s0 Normal;}}{\\s0\\f1\\fs18\\b";

// The same series as the table session, saved as a graph with its own caption.
SessionRec UnpairedTGraph() {
  SessionRec r = UnpairedTTable();
  r.Kind = KindGraph;
  r.Caption = "Graph 1";
  return r;
}

class BatchCopyPrint : public BatchTest {
 protected:
  // The options, a fixed seed and run length for a simulation, then the session's file.
  std::vector<std::string> Args(std::vector<std::string> options, const SessionRec& rec) const {
    // Simulation sessions get seed 7 and 300 runs, so their output is repeatable and short. The
    // PDF check later expects the phrase "Results of 300 Monte Carlo".
    if (rec.Kind == KindMonteCarlo)
      options.insert(options.end(), {"--seed", "7", "--simulations", "300"});
    options.push_back(FileWith(rec));
    return options;
  }

  // The text of a PDF file, as pdftotext lays it out.
  std::string PdfText(const std::string& pdf) const {
    // Each call overwrites the same pdf.txt. If pdftotext fails, an empty text is returned, so
    // every later Has check fails and prints the empty text.
    const std::string text = dir.File("pdf.txt");
    if (std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()) != 0) return "";
    return ReadWholeFile(text);
  }
};

// The rich text of a series or a simulation carries exactly its plain text, line by line.
TEST_F(BatchCopyPrint, RtfCarriesThePlainTextOfTablesGraphsAndSimulations) {
  // A table, a graph and a simulation are compared against their own plain output.
  const std::vector<std::pair<const char*, SessionRec>> sessions = {
      {"Table", UnpairedTTable()},
      {"Graph", UnpairedTGraph()},
      {"Monte Carlo", UnpairedTMonteCarlo()}};
  for (const auto& [kind, rec] : sessions) {
    const BatchResult plain = Run(Args({}, rec));
    const BatchResult rtf = Run(Args({"--rtf"}, rec));
    ASSERT_EQ(plain.status, 0) << kind << plain.err;
    ASSERT_EQ(rtf.status, 0) << kind << rtf.err;
    // The expected body is the plain output with each newline turned into "\par ", then closed
    // with "\par}}\n". For example, plain "a\nb\n" becomes RtfStart + "a\par b\par \par}}\n".
    EXPECT_EQ(rtf.out, RtfStart + ReplaceText(plain.out, "\n", "\\par ") + "\\par}}\n") << kind;
  }
}

// A calculation's rich text is not its plain output but the copy layout. It also reports the copy
// on stderr.
TEST_F(BatchCopyPrint, RtfOfACalculationIsItsCopyText) {
  const BatchResult r = Run({"--rtf", FileWith(UnpairedTCalculation())});
  ASSERT_EQ(r.status, 0) << r.err;
  // The title centred over the first row; two parameters to a line, labels and values padded.
  EXPECT_EQ(
      r.out,
      RtfStart +
          "\\par                      Student's unpaired t-test. 2-sided.                     "
          "\\par "
          "\\par Significance Level:           \t0.05   \tPower:                        \t0.33775"
          "\\par H0: Mean 2 - Mean 1:          \t0      \tH1: Mean 2 - Mean 1:          \t0.5    "
          "\\par Standard Deviation:           \t1      \tSample Size 1:                \t20     "
          "\\par Sample Size 2 / Sample Size 1:\t1      \\par \\par}}\n");
  // The message names the session by its caption.
  EXPECT_EQ(r.err, "message: Calculation 1 has been Copied to the Clipboard\n");
}

TEST_F(BatchCopyPrint, PrintWritesEveryKindOfSessionIntoAPdf) {
  // Skipped rather than failed when pdftotext is missing, since the PDF text cannot be read back.
  if (!ProgramAvailable("pdftotext")) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  struct Case {
    const char* kind;
    SessionRec rec;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"Calculation",
       UnpairedTCalculation(),
       {"Student's unpaired t-test. 2-sided.", "Power:", "0.33775", "20"}},
      {"Table",
       UnpairedTTable(),
       {"Power as a function of Sample Size 1", "Sample Size 1", "0.338", "0.8"}},
      {"Graph", UnpairedTGraph(), {"Standard Deviation=1", "Sample Size 1"}},
      {"Monte Carlo",
       UnpairedTMonteCarlo(),
       {"Student's unpaired t-test", "Results of 300 Monte Carlo", "Over-All"}},
  };
  for (const Case& c : cases) {
    const std::string pdf = dir.File(std::string(c.kind) + ".pdf");
    // The PDF is written by the program through --print; only its extracted text is checked.
    const BatchResult r = RunProgram(Args({"--print", pdf}, c.rec));
    ASSERT_EQ(r.status, 0) << c.kind << r.err;
    const std::string text = PdfText(pdf);
    for (const std::string& part : c.texts)
      EXPECT_TRUE(Has(text, part)) << c.kind << ": " << part << "\n" << text;
  }
}

// Two ways to fail: a folder that does not exist, and a name not ending in .pdf. Each expects
// status 2 and a known fragment on stderr.
TEST_F(BatchCopyPrint, PrintToAFileThatCannotBeWrittenExitsWith2) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  const std::string file = FileWith(UnpairedTCalculation());
  const std::vector<Case> cases = {
      {{"--print", dir.File("no-folder/out.pdf"), file}, "vexalor-batch: cannot write "},
      {{"--print", dir.File("out.png"), file}, "--print needs a file name ending in .pdf"},
  };
  for (const Case& c : cases) {
    const BatchResult r = RunProgram(c.args);
    EXPECT_EQ(r.status, 2) << c.reason;
    EXPECT_TRUE(Has(r.err, c.reason)) << r.err;
  }
  // No out.png is left behind, so the extension is refused before anything is written.
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.png")));
}

// The rich text opens in a word processor with every value in its place.
TEST_F(BatchCopyPrint, RtfOpensInLibreOffice) {
  if (!ProgramAvailable("soffice") || !ProgramAvailable("pdftotext"))
    GTEST_SKIP()
        << "NOTE: LibreOffice (soffice, Debian's libreoffice-writer-nogui) or pdftotext is not "
           "installed; the rich text was not opened in a word processor";
  struct Case {
    const char* name;
    SessionRec rec;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"calc",
       UnpairedTCalculation(),
       {"Student's unpaired t-test. 2-sided.", "Significance Level:", "0.33775"}},
      {"table", UnpairedTTable(), {"Power as a function of Sample Size 1", "0.338"}},
      {"monte",
       UnpairedTMonteCarlo(),
       {"Results of 300 Monte Carlo Simulations.", "Over-All", "Lower"}},
  };
  // Collects the quoted paths so that a single soffice call converts all three files.
  std::string files;
  for (const Case& c : cases) {
    const BatchResult r = Run(Args({"--rtf"}, c.rec));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string rtf = dir.File(std::string(c.name) + ".rtf");
    WriteWholeFile(rtf, r.out);
    files += " '" + rtf + "'";
  }
  // Running inside the test directory makes the PDFs land next to the rich text, named after it
  // (for example calc.pdf). The UserInstallation option gives LibreOffice a fresh profile under
  // the test directory.
  const std::string command = "cd '" + dir.path.string() +
                              "' && soffice -env:UserInstallation=file://" + dir.File("profile") +
                              " --headless --convert-to pdf" + files + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Each converted PDF must contain the expected pieces of its session.
  for (const Case& c : cases) {
    const std::string text = PdfText(dir.File(std::string(c.name) + ".pdf"));
    for (const std::string& part : c.texts)
      EXPECT_TRUE(Has(text, part)) << c.name << ": " << part << "\n" << text;
  }
}

}  // namespace
