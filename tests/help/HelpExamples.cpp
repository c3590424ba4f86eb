/*
 * Reads the worked-example tables from the help folder's HTML pages and replays each one through
 * the program as a user would. ReadHelpExamples visits every .html page in sorted name order, cuts
 * out each table whose tag has class "example", and ParseExample turns the tag's data- attributes,
 * the caption and the two-cell rows into a HelpExample. RunHelpExample starts the program on a
 * recording platform and lets ChooseDesign pick the menu item and fill the selection form. It then
 * types each given value and clicks the button of the row marked solved. The result holds the help
 * context, the design line, one row per parameter position and, in problem, any reason it stopped
 * or any message the program showed.
 */
#include "help/HelpExamples.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>

#include "design/DIMGETPAR.h"
#include "design/DIMINIT.h"
#include "design/SELLIST.h"
#include "drivers/DIMCALC.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowSmp.h"
#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"
#include "state/MainWindowEvents.h"
#include "state/StartUp.h"
#include "support/HelpPages.h"
#include "support/RecordingPlatform.h"

namespace {

// Finds name="..." anywhere in the tag and decodes its entities; an absent attribute gives the
// empty string.
std::string Attribute(const std::string& tag, const std::string& name) {
  const std::regex re(name + "=\"([^\"]*)\"");
  std::smatch m;
  return std::regex_search(tag, m, re) ? PlainText(m[1].str()) : std::string();
}

// Text made only of spaces, tabs and line breaks gives "", so the substr arithmetic below never
// runs on npos.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Splits blank-separated "frame:option" tokens, so "0:1 2:0" gives (0,1) and (2,0); a token
// without a colon is skipped, and std::stoi throws if a side is not a number.
std::vector<std::pair<int, int>> Alternatives(const std::string& text) {
  std::vector<std::pair<int, int>> result;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) {
    const auto colon = pair.find(':');
    if (colon == std::string::npos) continue;
    result.emplace_back(std::stoi(pair.substr(0, colon)), std::stoi(pair.substr(colon + 1)));
  }
  return result;
}

HelpExample ParseExample(const std::string& page, const std::string& tag, const std::string& body) {
  HelpExample e;
  e.page = page;
  e.menu = Attribute(tag, "data-menu");
  e.item = Attribute(tag, "data-item");
  e.entry = Attribute(tag, "data-entry");
  e.procedure = Attribute(tag, "data-procedure");
  e.samples = Attribute(tag, "data-samples");
  e.tails = Attribute(tag, "data-tails");
  e.option = Attribute(tag, "data-option");
  // Only the exact value "yes" selects the left tail; any other value, or none, leaves it off.
  e.leftTail = Attribute(tag, "data-left-tail") == "yes";
  e.alternatives = Alternatives(Attribute(tag, "data-alternatives"));
  std::smatch caption;
  if (std::regex_search(body, caption, std::regex("<caption[^>]*>([\\s\\S]*?)</caption>")))
    e.design = Trim(PlainText(caption[1].str()));
  // A row must be a tr with exactly two cells: the first is the label, the second the value, and
  // "solved" anywhere in the tr's attributes marks the parameter to calculate.
  const std::regex rowRe(
      "<tr([^>]*)>\\s*<td[^>]*>([\\s\\S]*?)</td>\\s*<td[^>]*>([\\s\\S]*?)</td>\\s*</tr>");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), rowRe);
       it != std::sregex_iterator(); ++it)
    e.rows.push_back({Trim(PlainText((*it)[2].str())), Trim(PlainText((*it)[3].str())),
                      (*it)[1].str().find("solved") != std::string::npos});
  return e;
}

// Index of the item whose caption without "&" is the text, or -1.
template <typename Captions>
int IndexOf(const Captions& captions, const std::string& text) {
  int i = 0;
  for (const auto& caption : captions) {
    // Positions count in iteration order, and the first caption that matches wins.
    if (StripAccelerator(caption) == text) return i;
    ++i;
  }
  return -1;
}

int MenuIndex(const Menu& menu, const std::string& item) {
  // Returns the menu's own index key, not the position in iteration order, because that key is
  // what the click handlers take.
  for (const auto& [index, entry] : menu.Items)
    if (StripAccelerator(entry.Caption) == item) return index;
  return -1;
}

template <std::size_t N>
int OptionIndex(const std::array<OptionButton, N>& options, const std::string& caption) {
  // Captions are compared as they stand, with "&" kept, unlike IndexOf and MenuIndex.
  for (int i = 0; i < int(N); ++i)
    if (options[i].Caption == caption) return i;
  return -1;
}

// Chooses the example's design on the selection form and presses OK; "" or what went wrong.
std::string ChooseDesign(const HelpExample& e) {
  // Only these two menus are known; any other stops before anything is clicked.
  const bool test = e.menu == "Test Procedures";
  if (!test && e.menu != "Sample Distributions") return "unknown menu \"" + e.menu + "\"";
  const int index = MenuIndex(test ? frmMain.mnuTest : frmMain.mnuPar, e.item);
  if (index < 0) return "no menu item \"" + e.item + "\"";
  test ? mnuTest_Click(Integer(index)) : mnuPar_Click(Integer(index));
  FrmShowSmp& f = frmShowSmp;
  // Only the distribution menu has a parameter list and a procedure to pick; test designs skip
  // both.
  if (!test) {
    const int entry = IndexOf(f.lstParList.Items, e.entry);
    if (entry < 0) return "no parameter-list entry \"" + e.entry + "\"";
    SetListIndexAndClick(entry);
    const int procedure = OptionIndex(f.optProcedure, e.procedure);
    // A procedure that exists but is disabled counts as not offered.
    if (procedure < 0 || !f.optProcedure[procedure].Enabled)
      return "procedure \"" + e.procedure + "\" not offered";
    SelectProcedure(procedure);
  }
  const int samples = OptionIndex(f.optSamples, e.samples);
  // A frame whose options are all disabled has no meaning for the design (ANOVA); its value
  // still picks the help context, so the example may choose it.
  bool anySamplesOption = false;
  for (const auto& option : f.optSamples) anySamplesOption = anySamplesOption || option.Enabled;
  if (samples < 0 || (anySamplesOption && !f.optSamples[samples].Enabled))
    return "\"" + e.samples + "\" not offered";
  SelectSamples(samples);
  const int tails = OptionIndex(f.optTails, e.tails);
  if (tails < 0 || !f.optTails[tails].Enabled) return "\"" + e.tails + "\" not offered";
  SelectTails(tails);
  // The left-tail box is set directly, with no click handler raised.
  f.chkLeftTail.Value = e.leftTail ? 1 : 0;
  if (!e.option.empty()) {
    int box = -1;
    // The loop does not break, so when two captions match, the last one is ticked.
    for (int i = 0; i < G.NoOfChecks; ++i)
      if (StripAccelerator(f.chkCheck[i].Caption) == e.option) box = i;
    if (box < 0) return "no option \"" + e.option + "\"";
    SetCheckAndClick(box, 1);
  }
  for (const auto& [frame, option] : e.alternatives) {
    // A frame must lie below G.NoOfIntPar, and the option must be 0, 1 or 2.
    if (frame < 0 || frame >= G.NoOfIntPar || option < 0 || option > 2)
      return "no alternative " + std::to_string(frame) + ":" + std::to_string(option);
    // Marks the option first and then raises its click, so the form shows the same choice the
    // handler acts on.
    MarkSelected(f.optIntPar[frame], option);
    optIntPar_Click(frame, option);
  }
  cmdOK_Click();
  // G.LastPar is the last parameter index, so a value below 1 leaves at most position 0.
  if (G.LastPar < 1) return "the design has no parameters";
  return "";
}

std::string ButtonLabel(Integer position) {
  return StripAccelerator(CurrentCalcWindow()->cmdParLabel[position].Caption);
}
std::string Field(Integer position) { return CurrentCalcWindow()->txtParValue[position].Text; }

}  // namespace

// Tags are removed before entities are decoded, and "&amp;" comes last. Thus "&amp;lt;" becomes
// "&lt;" and not "<".
std::string PlainText(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"},   {"&gt;", ">"},   {"&quot;", "\""}, {"&#39;", "'"},
      {"&#x27;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), character);
  return text;
}

std::vector<HelpExample> ReadHelpExamples(const std::string& folder) {
  std::vector<std::string> pages;
  for (const auto& file : std::filesystem::directory_iterator(folder))
    if (file.path().extension() == ".html") pages.push_back(file.path().string());
  // Sorting makes the examples come in file-name order whatever order the directory listing uses.
  std::sort(pages.begin(), pages.end());
  std::vector<HelpExample> examples;
  // Group 1 is the opening table tag with its attributes; group 2 is the body up to the first
  // closing table tag.
  const std::regex tableRe("(<table[^>]*class=\"example\"[^>]*>)([\\s\\S]*?)</table>");
  for (const std::string& path : pages) {
    const std::string html = ReadFileText(path);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tableRe);
         it != std::sregex_iterator(); ++it)
      examples.push_back(ParseExample(std::filesystem::path(path).filename().string(),
                                      (*it)[1].str(), (*it)[2].str()));
  }
  return examples;
}

ProgramResult RunHelpExample(const HelpExample& e) {
  // The recording platform must live until the end, because the messages it collects are read
  // after the calculation.
  RecordingPlatform platform;
  StartUp();
  ProgramResult result;
  result.problem = ChooseDesign(e);
  if (!result.problem.empty()) return result;
  // Stays -1 unless some row is marked solved; if several are, the last one counts.
  Integer solve = -1;
  for (const ExampleRow& row : e.rows) {
    Integer position = -1;
    // Every position is checked, so a label that appears twice resolves to the last position.
    for (Integer i = 0; i <= G.LastPar; ++i)
      if (ButtonLabel(i) == row.label) position = i;
    if (position < 0) {
      result.problem = "the design has no parameter \"" + row.label + "\"";
      return result;
    }
    // The solved row's value is not typed; it is compared later against what the program
    // calculates.
    if (row.solved) {
      solve = position;
      continue;
    }
    CurrentCalcWindow()->txtParValue[position].Text = row.value;
    // Setting the text does not notify the program, so the change handler is raised as typing
    // would raise it.
    txtParValue_Change(G.CurCalcForm, position);
  }
  if (solve < 0) {
    result.problem = "no row is marked solved";
    return result;
  }
  cmdParLabel_Click(G.CurCalcForm, solve);
  // The help context is rounded to the nearest whole number.
  result.context = int(std::lrint(G.HelpContext));
  result.design = G.HeadText;
  for (Integer i = 0; i <= G.LastPar; ++i)
    result.rows.push_back({ButtonLabel(i), Field(i), i == solve});
  // Each message box the program showed is added to problem, so an example that raises one fails
  // its empty-problem check.
  for (const ShownMessage& m : platform.messages) result.problem += "message: " + m.text + "\n";
  return result;
}
