#pragma once
// A Monte Carlo Simulation session with its window and the interim form laid out for a design,
// on a platform whose clock moves on at every reading, so that a run lets the event loop run
// at a known pace and a test can press Exit from inside it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>

#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/MonteCarloEngine.h"
#include "drivers/MonteCarloForms.h"
#include "drivers/SETOTHER.h"
#include "forms/FrmShowIntPar.h"
#include "forms/SessionWindows.h"
#include "output/NumberText.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

class SimulationPlatform : public RecordingPlatform {
 public:
  // Each reading of the clock is 30 ms after the last: every check finds the event loop due.
  double Timer() override { return timer += 0.03; }
  void DoEvents() override {
    ++eventLoops;
    if (onEvents) onEvents(eventLoops);
  }
  int eventLoops = 0;
  std::function<void(int)> onEvents;
};

class MonteCarloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    SimulationSeed = 20261216;
    Integer newMonteCarlo = FileNewMonteCarlo;
    FileCommand(newMonteCarlo);
  }
  void TearDown() override { SimulationSeed.reset(); }

  // A test procedure with the number of interim analyses, confirmed on the selection form.
  static void ChooseTest(Integer test, int interim) {
    mnuTest_Click(test);
    MarkSelected(frmShowSmp.optInterim, interim);
    cmdOK_Click();
  }

  // The Normal distribution's entry with the procedure (0 test, 2 interval).
  static void ChooseNormal(int entry, int procedure, int samples, int interim) {
    ChooseDistribution(DistNormal, entry, procedure, samples, interim);
  }
  // A sample distribution's entry with the procedure, confirmed on the selection form.
  static void ChooseDistribution(Integer dist, int entry, int procedure, int samples, int interim) {
    mnuPar_Click(dist);
    SetListIndexAndClick(entry);
    SelectProcedure(procedure);
    SelectSamples(samples - 1);
    MarkSelected(frmShowSmp.optInterim, interim);
    cmdOK_Click();
  }

  static FrmShowIntPar& Form() { return frmShowIntPar; }
  static FrmMonte& Window() { return MonteForms[1]; }

  static void Type(TextBox& box, const std::string& text) {
    box.Text = text;
    IntParText_Change(box);
  }
  // One analysis row: sizes, reject and accept limits.
  static void TypeAnalysis(int row, const std::string& size1, const std::string& size2,
                           const std::string& reject, const std::string& accept = "1.0") {
    Type(Form().txtSize1[row], size1);
    Type(Form().txtSize2[row], size2);
    Type(Form().txtRejectH0[row], reject);
    Type(Form().txtAcceptH0[row], accept);
  }
  // The common value row with the label (accelerator removed) gets the text.
  static void TypeCommon(const std::string& label, const std::string& text) {
    for (int row = 0; row <= G.OutputLineCount; ++row) {
      std::string caption = Form().lblParName[row].Caption;
      std::erase(caption, '&');
      if (caption == label) return Type(Form().txtParValue[row], text);
    }
    ADD_FAILURE() << "no common row " << label;
  }
  static void Run(long simulations) {
    Type(Form().txtMaxNoOfSim, std::to_string(simulations));
    IntParOK_Click();
  }

  // The power the calculation gives for the values of the final analysis (the plan read).
  static double CalculatedPower() {
    G.ParValues[1] = 0;
    return FamilyResidual();
  }

  // The middle number of an estimate caption "lower   estimate   upper".
  static double Estimate(const Label& label) { return Numbers(label)[1]; }
  static std::array<double, 3> Numbers(const Label& label) {
    std::array<double, 3> n{};
    std::istringstream in(label.Caption);
    in >> n[0] >> n[1] >> n[2];
    return n;
  }

  SimulationPlatform platform;
};
