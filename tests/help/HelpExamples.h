#pragma once
// The worked examples of the help topics: read from the pages' marked tables and run through
// the program as a user would (menu pick, selection form, OK, typing, a click on the button of
// the parameter to calculate).
#include <string>
#include <utility>
#include <vector>

struct ExampleRow {
  std::string label;  // the button's caption without "&"
  std::string value;  // the field's text
  bool solved = false;
};

struct HelpExample {
  std::string page;  // file name, for messages
  std::string menu, item, entry, procedure, samples, tails, option;
  bool leftTail = false;
  std::vector<std::pair<int, int>> alternatives;  // frame, option of the interchangeable groups
  std::string design;                             // the caption: the design line the program writes
  std::vector<ExampleRow> rows;
};

// Every example table (class "example") of the pages in the folder.
std::vector<HelpExample> ReadHelpExamples(const std::string& folder);

// The program after the example's design was chosen, its values typed and its solved parameter
// calculated: the design line and one row per parameter as the window shows it. An empty
// design line with a reason in rows[0].label when the design could not be chosen.
struct ProgramResult {
  int context = 0;  // the design's help context
  std::string design;
  std::vector<ExampleRow> rows;
  std::string problem;
};
ProgramResult RunHelpExample(const HelpExample& example);

// The text of a page's HTML with the tags removed and the entities the pages use decoded.
std::string PlainText(const std::string& html);
