/*
 * Checks ParseProgramArguments, which turns a command line into one action (Run, ShowHelp,
 * ShowVersion or Refuse) and a list of files. It also checks the version and help texts, and
 * OpenGivenFiles, which opens each given file the way File Open does. A file that cannot be read
 * is reported through a platform message, and the remaining files are still opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/DIMGLOB.h"
#include "state/ProgramArguments.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

using Action = ProgramArguments::Action;

TEST(ProgramArguments, CommandLines) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    std::vector<std::string> files;
  };
  // Help wins over version in either order, and version beats files. An unknown option refuses the
  // whole line wherever it stands and leaves no files. After "--" every argument is a file, and a
  // lone "-" is taken as a file.
  const Case cases[] = {
      {{}, Action::Run, {}},
      {{"a.dim"}, Action::Run, {"a.dim"}},
      {{"a.dim", "/home/u/b c.dim"}, Action::Run, {"a.dim", "/home/u/b c.dim"}},
      {{"--help"}, Action::ShowHelp, {}},
      {{"-h", "a.dim"}, Action::ShowHelp, {}},
      {{"--version", "--help"}, Action::ShowHelp, {}},
      {{"a.dim", "--version"}, Action::ShowVersion, {}},
      {{"--bogus", "a.dim"}, Action::Refuse, {}},
      {{"a.dim", "-x"}, Action::Refuse, {}},
      // After "--" everything is a file, even a name that looks like an option.
      {{"--", "--help", "-x.dim"}, Action::Run, {"--help", "-x.dim"}},
      {{"-"}, Action::Run, {"-"}},
  };
  for (const Case& c : cases) {
    const ProgramArguments parsed = ParseProgramArguments(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(parsed.action, c.action) << shown;
    EXPECT_EQ(parsed.files, c.files) << shown;
  }
  // The refusal text names the first unknown option.
  EXPECT_EQ(ParseProgramArguments({"a.dim", "--bogus"}).refusal, "unknown option --bogus");
}

TEST(ProgramArguments, TextsNameTheProgramAndItsVersion) {
  EXPECT_EQ(ProgramVersionText(), "Vexalor 1.08\n");
  const std::string help = ProgramHelpText("vexalor");
  // rfind with position 0 checks that the help text begins with the usage line.
  EXPECT_EQ(help.rfind("Usage: vexalor [FILE.dim]...\n", 0), 0u);
  EXPECT_NE(help.find("--version"), std::string::npos);
}

// What a double click on two files does: each opens as File Open would; one that cannot be
// read is refused with its message and the other still opens.
TEST(ProgramArguments, GivenFilesOpenLikeFileOpen) {
  RecordingPlatform platform;
  StartUp();
  const std::string good = std::string(VEXALOR_TESTS_DIR) + "/../examples/ttest.dim";
  // The missing file is listed first, so the readable one must still open after the failure. The
  // message ends with the system's error text.
  const std::string missing =
      (std::filesystem::temp_directory_path() / "vexalor-no-such-file.dim").string();
  OpenGivenFiles({missing, good});
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "The file " + missing + " could not be opened: No such file or directory.");
  // Session 1 with a nonzero LastPar shows that the readable file loaded a design.
  EXPECT_EQ(G.CurSession, 1);
  EXPECT_GT(G.LastPar, 0);
}

}  // namespace
