#pragma once
// The design selection form: samples, tails, procedure, groups and options of the current design.
// A tool window that exists once; it is laid out anew for whichever session is current.
#include <array>

#include "forms/Controls.h"

struct FrmShowSmp : Form {
  FrmShowSmp();

  Frame fraSamples;
  std::array<OptionButton, 2> optSamples;  // "One Sample", "Two Samples"
  Frame fraTails;
  std::array<OptionButton, 3> optTails;  // "One-sided", "Two-sided", "Two One-sided"
  CheckBox chkLeftTail;
  Label lblParameter;
  ListBox lstParList;
  Frame fraProcedure;
  std::array<OptionButton, 3> optProcedure;  // "Test", "Point Estimate", "Conf. Interval"
  Frame fraInterim;
  std::array<OptionButton, 6> optInterim;  // "0" to "5"
  Line lnLine;
  Label lblInterchangeable;
  std::array<Frame, 4> fraIntPar;
  // optIntPar[k] are the option arrays optIntPar0 to optIntPar3 of frame k.
  std::array<std::array<OptionButton, 3>, 4> optIntPar;
  std::array<CheckBox, 3> chkCheck;
  CommandButton cmdOK;
  TextBox txtHide;
};

extern FrmShowSmp frmShowSmp;
