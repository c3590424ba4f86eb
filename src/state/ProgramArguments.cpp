/*
 * Turns the command-line arguments into an action and a list of files, and supplies the help and
 * version texts. ParseProgramArguments first looks for the informational options before any "--",
 * then sorts every argument into files or a refusal. OpenGivenFiles reads each listed file through
 * ReadSessionFile.
 */
#include "state/ProgramArguments.h"

#include <algorithm>

#include "drivers/SessionFile.h"
#include "state/StartUp.h"

namespace {

// Searches only up to the first "--", where the same text would be a file name; {"--", "--help"}
// gives false.
bool Given(const std::vector<std::string>& args, const char* option) {
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), end, option) != end;
}

}  // namespace

ProgramArguments ParseProgramArguments(const std::vector<std::string>& args) {
  ProgramArguments parsed;
  if (Given(args, "--help") || Given(args, "-h")) {
    parsed.action = ProgramArguments::Action::ShowHelp;
    return parsed;
  }
  if (Given(args, "--version")) {
    parsed.action = ProgramArguments::Action::ShowVersion;
    return parsed;
  }
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      parsed.action = ProgramArguments::Action::Refuse;
      parsed.refusal = "unknown option " + arg;
      parsed.files.clear();
      return parsed;
    } else {
      parsed.files.push_back(arg);
    }
  }
  return parsed;
}

std::string ProgramHelpText(const std::string& programName) {
  return "Usage: " + programName + " [FILE.dim]...\n" + AppTitle +
         " plans statistical studies: sample size, power, significance level and detectable\n"
         "effect. Each parameter-settings file given is opened after start-up.\n"
         "  --help     show this text and exit\n"
         "  --version  show the version and exit\n";
}

std::string ProgramVersionText() { return std::string(AppTitle) + " " + AppVersion + "\n"; }

void OpenGivenFiles(const std::vector<std::string>& files) {
  for (std::string name : files) ReadSessionFile(name);
}
