#pragma once
// The desktop program's command line: what a file manager passes on a double click (the files
// to open) and the two informational options.
#include <string>
#include <vector>

struct ProgramArguments {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  std::vector<std::string> files;  // opened in order after start-up
  std::string refusal;             // why the command line was refused (Action::Refuse)
};

// args without the program's own name. --help wins over --version, both over anything else;
// "--" ends the options, so a file named "-x.dim" can still be given.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& args);

// The texts the two options print.
std::string ProgramHelpText(const std::string& programName);
std::string ProgramVersionText();

// Opens each file as File Open would, with its messages for a file it cannot open.
void OpenGivenFiles(const std::vector<std::string>& files);
