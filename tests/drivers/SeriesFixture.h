#pragma once
// A Table or Graph session of the two-sided unpaired t-test with its parameter form laid out,
// and the form's controls driven as the user drives them.
#include <gtest/gtest.h>

#include <string>

#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/POWERINT.h"
#include "drivers/SETOTHER.h"
#include "forms/FrmShowPar.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

// Positions of the two-sided unpaired t-test with its default alternatives.
enum UnpairedPosition : Integer {
  Sig = 0,
  Power = 1,
  H0 = 2,
  H1 = 3,
  Sd = 4,
  Size1 = 5,
  Ratio = 6
};

class SeriesSession : public ::testing::Test {
 protected:
  void Open(Integer kind) {
    StartUp();
    Integer command = kind == KindGraph ? FileNewGraph : FileNewTable;
    FileCommand(command);
    mnuTest_Click(TestUnpairedT);
    cmdOK_Click();
  }
  void SetUp() override { Open(KindTable); }

  static FrmShowPar& Form() { return frmShowPar; }
  static void Choose(Integer role, Integer position) {
    Form().cbYXZPar[role].ListIndex = position;
    cbYXZPar_Click(role);
  }
  static void Type(TextBox& box, const std::string& text) {
    box.Text = text;
    frmShowPar_ValueChange(box);
  }
  static void Range(const std::string& from, const std::string& to, const std::string& step) {
    Type(Form().txtXminValue, from);
    Type(Form().txtXmaxValue, to);
    Type(Form().txtXstepValue, step);
  }
  // Power over sample size 1 for the effects typed as z values.
  static void PowerOverSampleSize(const std::string& from, const std::string& to,
                                  const std::string& step, const std::string& effects) {
    Choose(0, Power);
    Choose(1, Size1);
    Choose(2, H1);
    Range(from, to, step);
    Type(Form().txtZValue, effects);
  }
  static void ClickOK() { frmShowPar_cmdOK_Click(); }
  // The fixed row that shows the position, or -1.
  static int RowOf(Integer position) {
    for (Integer j = 3; j <= G.LastPar; ++j)
      if (G.ShownParIndex[j] == position) return j - 3;
    return -1;
  }

  RecordingPlatform platform;
};
