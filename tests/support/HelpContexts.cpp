/*
 * Collects every help context number by driving the program through StartUp, menu clicks and the
 * selection form's options, keyed by context with its need and one place that asks for it.
 * ProgramHelpContexts records the menus and fixed windows first. Then, for each session kind and
 * each test or distribution menu entry, it calls ExploreDesign, which restarts the program for
 * every starting samples/tails pair, picks the design and walks the enabled procedure, samples and
 * tails options. AddDesignState reads the contexts after each change. Add keeps the first source
 * seen for a context, with the one exception it notes.
 */
#include "support/HelpContexts.h"

#include <cmath>

#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/POWERINT.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowSmp.h"
#include "forms/FrmSplash.h"
#include "state/DIMGLOB.h"
#include "state/MainWindowEvents.h"
#include "state/Sessions.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

using Contexts = std::map<int, ContextSource>;

// Context 0 is always stored as NoTopic, so it is never upgraded. emplace leaves an existing entry
// alone; a context first met under an open design (OpenDesign) and later from a menu (Topic) ends
// up as Topic with the menu's place.
void Add(Contexts& found, int context, TopicNeed need, const std::string& where,
         bool design = false, int menuItem = 0) {
  if (context == 0) need = TopicNeed::NoTopic;
  auto [it, added] = found.emplace(context, ContextSource{need, where, design, menuItem});
  // One context asked for by a computing design needs the full topic.
  if (!added && need == TopicNeed::Topic && it->second.need == TopicNeed::OpenDesign)
    it->second = {need, where, design, menuItem};
}

// Records the menu's own context and each item's context, skipping separator items captioned "-".
void AddMenu(Contexts& found, const Menu& menu) {
  Add(found, menu.HelpContextID, TopicNeed::Topic, "menu " + menu.Caption);
  for (const auto& [index, item] : menu.Items)
    if (item.Caption != "-")
      Add(found, item.HelpContextID, TopicNeed::Topic, "menu item " + item.Caption);
}

// kind indexes the four names directly, so it must lie between 0 and 3.
const char* KindName(Integer kind) {
  static const char* const names[] = {"Calculation", "Table", "Graph", "Monte Carlo Simulation"};
  return names[kind];
}

// What the design now chosen on the selection form asks for: the selection form's context,
// and the design's own, which the session window and the table/graph or interim form take.
void AddDesignState(Contexts& found, const std::string& where, int menuItem) {
  // Each context call comes just before the value it precedes is read: the form's HelpContextID
  // here, and G.HelpContext after DesignHelpContext.
  SelectionHelpContext();
  Add(found, frmShowSmp.HelpContextID, TopicNeed::Topic, "selection form of " + where);
  DesignHelpContext();
  const bool open = DesignComputationsOpen();
  // G.HelpContext is rounded to the nearest int. Entry and procedure go into the text only when no
  // test is selected.
  Add(found, int(std::lrint(G.HelpContext)), open ? TopicNeed::OpenDesign : TopicNeed::Topic,
      where + ", " + std::to_string(G.NoOfSamples) + " sample(s), tails " +
          std::to_string(G.NoOfTails) +
          (IsTrue(G.TestSelected) ? ""
                                  : ", entry " + std::to_string(G.ParListIndex) + ", procedure " +
                                        std::to_string(G.Procedure)),
      true, menuItem);
}

template <std::size_t N>
bool Enabled(const std::array<OptionButton, N>& options, int i) {
  return options[i].Enabled;
}

// Tries every samples and tails choice the form leaves enabled.
void ExploreSamplesAndTails(Contexts& found, const std::string& where, int menuItem) {
  // Records the state the design starts in before any option is changed.
  AddDesignState(found, where, menuItem);
  // Two samples choices and three tails choices; a disabled button is skipped, so at most six
  // further states per call.
  for (int s = 0; s < 2; ++s) {
    if (!Enabled(frmShowSmp.optSamples, s)) continue;
    SelectSamples(s);
    for (int t = 0; t < 3; ++t) {
      if (!Enabled(frmShowSmp.optTails, t)) continue;
      SelectTails(t);
      AddDesignState(found, where, menuItem);
    }
  }
}

// Picks the design from a start of the given samples and tails (a design may keep what the
// previous one left), then explores what the form allows.
void ExploreDesign(Contexts& found, Integer kind, bool test, int index,
                   const std::string& caption) {
  // Six starts per design. StartUp before each one keeps a start from inheriting the previous
  // exploration's choices.
  for (int s0 = 0; s0 < 2; ++s0)
    for (int t0 = 0; t0 < 3; ++t0) {
      StartUp();
      Integer command = kind;
      FileMenuClick(command);
      SelectSamples(s0);
      SelectTails(t0);
      test ? mnuTest_Click(Integer(index)) : mnuPar_Click(Integer(index));
      const std::string where = std::string(KindName(kind)) + " session, " + caption;
      // A design's menuItem is the context of the menu entry at index in the test or distribution
      // menu.
      const int menuItem = (test ? frmMain.mnuTest : frmMain.mnuPar)[index].HelpContextID;
      if (test) {
        ExploreSamplesAndTails(found, where, menuItem);
        continue;
      }
      // The entry count is taken once, after the design's menu click has filled the list.
      const int entries = int(frmShowSmp.lstParList.Items.size());
      for (int e = 0; e < entries; ++e) {
        SetListIndexAndClick(e);
        for (int p = 0; p < 3; ++p) {
          if (!Enabled(frmShowSmp.optProcedure, p)) continue;
          SelectProcedure(p);
          ExploreSamplesAndTails(found, where, menuItem);
        }
      }
    }
}

}  // namespace

// The platform is installed for the whole run and uninstalled by its destructor on return.
std::map<int, ContextSource> ProgramHelpContexts() {
  RecordingPlatform platform;
  Contexts found;
  StartUp();
  AddMenu(found, frmMain.mnuFile);
  AddMenu(found, frmMain.mnuEdit);
  AddMenu(found, frmMain.mnuTest);
  AddMenu(found, frmMain.mnuPar);
  AddMenu(found, frmMain.mnuWindow);
  AddMenu(found, frmMain.mnuHelp);
  Add(found, frmMain.HelpContextID, TopicNeed::Topic, "main window");
  Add(found, frmSplash.HelpContextID, TopicNeed::Topic, "splash window");
  SelectionHelpContext();
  Add(found, frmShowSmp.HelpContextID, TopicNeed::Topic, "selection form without a session");
  // Each kind starts from a fresh StartUp, so the new session window is the only one open when its
  // context is read.
  for (Integer kind = KindCalculation; kind <= KindMonteCarlo; ++kind) {
    StartUp();
    Integer command = kind;
    FileMenuClick(command);
    Add(found, CurrentSessionWindow()->HelpContextID, TopicNeed::Topic,
        std::string("new ") + KindName(kind) + " window");
    for (int i = 0; i <= LastTestMenuIndex; ++i)
      if (const DesignEntry* design = TestProcedureEntry(i))
        ExploreDesign(found, kind, true, i, design->Caption);
    for (int i = 0; i <= LastDistMenuIndex; ++i)
      if (const DesignEntry* design = SampleDistributionEntry(i))
        ExploreDesign(found, kind, false, i, design->Caption);
  }
  // Leaves the program in its start-up state after the exploration.
  StartUp();
  return found;
}
