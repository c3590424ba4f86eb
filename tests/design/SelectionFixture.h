/*
 * Resets the global settings, the three selection forms and the session list, builds the catalogue
 * and opens session 1 of a given kind. It then sets two samples, two tails, CalcPar 1 and XPar 2,
 * and fills the group captions and option labels that the selection form reads. StartWithSession
 * is static, so a test can call it again to restart as a Table or Monte Carlo session.
 * FocusRequest is cleared after the session opens, so a test sees only the focus requests its own
 * clicks make.
 */
#pragma once
// A program state with the catalogue and one open session with its window, the labels the
// selection form shows, and helpers to drive the form as a user would.
#include <gtest/gtest.h>

#include <vector>

#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/DIMSETPAR.h"
#include "state/SessionWindowEvents.h"
#include "state/Sessions.h"

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWithSession(KindCalculation); }

  static void StartWithSession(Integer kind) {
    G = DimGlob{};
    frmShowSmp = FrmShowSmp{};
    frmShowPar = FrmShowPar{};
    frmShowIntPar = FrmShowIntPar{};
    ResetSessions();
    BuildCatalogue();
    AddSession(kind);  // session 1 with its window
    FocusRequest.reset();
    G.NoOfSamples = 2;
    G.NoOfTails = 2;
    G.CalcPar = 1;
    G.XPar = 2;
    FillLabels();
  }

  // The captions the tests look at (group ids and option ids as the program uses them).
  static void FillLabels() {
    // One group's frame title, the captions of its three alternatives and the alternative chosen
    // at start, which is written to IntParChoice.
    struct Group {
      int id;
      const char* title;
      const char* a0;
      const char* a1;
      const char* a2;
      Integer start;
    };
    // An empty third caption (groups 10, 13 and 19) gives a group only two alternatives, which is
    // what the hidden-third checks rely on.
    const Group groups[] = {
        {0, "", "H1:Mean", "H1:Mean-H0:Mean", "H1:Mean/H0:Mean", 0},
        {1, "H1:", "Mean 2", "Mean 2 - Mean 1", "Mean 2 / Mean 1", 1},
        {2, "", "Sample Size 2", "Size 2 - Size 1", "Size 2 / Size 1", 2},
        {5, "H1:", "Hazard Rate 2", "Hazard2 - Hazard1", "Hazard2 / Hazard1", 2},
        {7, "H1:", "Incidence 2", "Incide.2 - Incide.1", "Incide.2 / Incide.1", 2},
        {8, "", "Loss Rate 2", "Loss 2 - Loss 1", "Loss 2 / Loss 1", 2},
        {10, "H1:", "Median 2", "Median2/Median1", "", 1},
        {13, "H1:", "Std.Deviation 2", "StdDev2/StdDev1", "", 1},
        {19, "", "Std. Deviation", "Coeff.of Variation", "", 0},
        {21, "", "H1:Mean of Diff.", "H1:Mean-H0:Mean", "H1:Mean/H0:Mean", 0},
        {29, "", "Std.Deviation 2", "StdDev2-StdDev1", "StdDev2/StdDev1", 2},
        {30, "", "Loss Incidence 2", "Loss 2 - Loss 1", "Loss 2 / Loss 1", 2},
    };
    for (const Group& g : groups) {
      G.IntParTitle[g.id] = g.title;
      G.IntParLabel[0][g.id] = g.a0;
      G.IntParLabel[1][g.id] = g.a1;
      G.IntParLabel[2][g.id] = g.a2;
      G.IntParChoice[g.id] = g.start;
    }
    const char* options[] = {"&Degrees Of Freedom",      "&Continuity Correction",
                             "Arc Si&ne Transformation", "I&ncidence",
                             "&Number of Events",        "&No Of Groups In ANOVA",
                             "&Non-Parametric Analysis", "&Exact Calculation",
                             "&Ordered Categories"};
    // Nine option labels, indexed by option id; "&" marks the access key.
    for (int o = 0; o < 9; ++o) G.OptionLabel[o] = options[o];
  }

  // The option ids of the boxes the current design offers: the first NoOfChecks entries of
  // CheckOption.
  static std::vector<int> Boxes() {
    return {G.CheckOption.begin(), G.CheckOption.begin() + G.NoOfChecks};
  }
  static std::vector<int> Groups() {
    return {G.IntParGroup.begin(), G.IntParGroup.begin() + G.NoOfIntPar};
  }

  // Counts visible frames so tests can compare the count with NoOfIntPar; VisibleBoxes does the
  // same with NoOfChecks.
  static int VisibleFrames() {
    int n = 0;
    for (const Frame& f : frmShowSmp.fraIntPar) n += f.Visible;
    return n;
  }
  static int VisibleBoxes() {
    int n = 0;
    for (const CheckBox& b : frmShowSmp.chkCheck) n += b.Visible;
    return n;
  }

  // The user ticks or unticks box i.
  static void ClickBox(int i, Integer value) { SetCheckAndClick(i, value); }
};
