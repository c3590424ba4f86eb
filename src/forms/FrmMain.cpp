/*
 * Builds the main window's menus from tables of index, caption and help context. MakeMenu creates
 * only the listed indexes, so any gaps do not exist. MakeDesignMenu numbers the test and
 * distribution items one after another and derives each help context from the menu's own.
 * Shortcuts are attached only after the menus are built, because Menu's operator[] uses map::at
 * and throws for an absent index.
 */
#include "forms/FrmMain.h"

#include <vector>

namespace {

// One row of a menu table: the item's index in the menu, its caption ("-" for a separator) and its
// help context.
struct ItemText {
  int index;
  const char* caption;
  int helpContext;
};

Menu MakeMenu(const char* caption, int helpContext, const std::vector<ItemText>& items) {
  Menu menu;
  menu.Caption = caption;
  menu.HelpContextID = helpContext;
  for (const ItemText& item : items) {
    // The map's operator[] creates the entry, so each listed index becomes an item; a repeated
    // index overwrites the earlier one.
    MenuItem& entry = menu.Items[item.index];
    entry.Caption = item.caption;
    entry.HelpContextID = item.helpContext;
  }
  return menu;
}

// The design menus number their help contexts after the head: head + index + 1.
Menu MakeDesignMenu(const char* caption, int helpContext,
                    const std::vector<const char*>& captions) {
  std::vector<ItemText> items;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const int index = static_cast<int>(i);
    // Example: "&ANOVA (one-way)" has index 2 and help context 300 + 2 + 1 = 303; separators take
    // an index and a context too.
    items.push_back({index, captions[i], helpContext + index + 1});
  }
  return MakeMenu(caption, helpContext, items);
}

}  // namespace

FrmMain::FrmMain() {
  // 1024 x 768 pixels until the shell reports the real size.
  Width = 15360;
  Height = 11520;

  // Index 7 is not listed, so the File menu has no item 7 and Save As is item 8.
  mnuFile = MakeMenu("&File", 100,
                     {{0, "New &Calculation", 101},
                      {1, "New &Table", 102},
                      {2, "New &Graph", 103},
                      {3, "New &Monte Carlo Simulation", 104},
                      {4, "-", 0},
                      {5, "&Open File...", 106},
                      {6, "-", 0},
                      {8, "Save &As...", 109},
                      {9, "-", 0},
                      {10, "&Print...", 111},
                      {11, "-", 0},
                      {12, "E&xit", 113}});
  mnuEdit = MakeMenu("&Edit", 200, {{0, "&Copy", 201}});
  // The platform's standard keys for these commands.
  mnuFile[0].Shortcut = "Ctrl+N";
  mnuFile[5].Shortcut = "Ctrl+O";
  mnuFile[8].Shortcut = "Ctrl+S";
  mnuFile[10].Shortcut = "Ctrl+P";
  mnuEdit[0].Shortcut = "Ctrl+C";
  mnuTest = MakeDesignMenu(
      "&Test Procedures", 300,
      {"Student's &unpaired t-test", "Student's &paired t-test", "&ANOVA (one-way)", "-",
       "&Fisher's exact test", "&McNemar's test", "&Chi2 test ", "-",
       "&Life table (Mantel-Haenszel)", "L&og rank test", "Log rank test (&No of Events)", "-",
       "&Wilcoxon rank-sum test", "Wilco&xon signed-rank test", "&Sign test", "-",
       "&Bioequivalence test", "Corr&elation coefficient test", "&Regression coefficient test"});
  mnuPar = MakeDesignMenu(
      "&Sample Distributions", 400,
      {"&Normal Distribution", "&Log Normal Distribution", "&Exponential Distribution", "-",
       "&Binomial Distribution", "&Hypergeometric Distribution", "&Poisson Distribution", "-",
       "&Finite Population", "-", "Bi&variate Normal Distribution"});
  mnuWindow = MakeMenu("&Window", 500,
                       {{0, "&Cascade", 501}, {1, "&Tile", 502}, {2, "&Arrange Icons", 503}});
  mnuHelp = MakeMenu("&Help", 0,
                     {{0, "&Contents", 0},
                      {1, "&Search for Help on...", 0},
                      {2, "&How to Use Help", 0},
                      {3, "-", 0},
                      {4, "&About...", 0}});
}
