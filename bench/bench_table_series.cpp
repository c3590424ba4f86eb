// One Table of the two-sided unpaired t-test: the sample size per group over 100 powers (0.5
// to 0.995) for 10 differences (0.1 to 1), all 1000 cells solved and the table laid out, as a
// click on OK of the parameter form does.
#include <benchmark/benchmark.h>

#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/POWERINT.h"
#include "drivers/SETOTHER.h"
#include "forms/FrmShowPar.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"

namespace {

enum Position : Integer { Power = 1, H1 = 3, Size1 = 5 };

void Choose(Integer role, Integer position) {
  frmShowPar.cbYXZPar[role].ListIndex = position;
  cbYXZPar_Click(role);
}

void Type(TextBox& box, const char* text) {
  box.Text = text;
  frmShowPar_ValueChange(box);
}

void SetUpTable() {
  StartUp();
  Integer command = FileNewTable;
  FileCommand(command);
  mnuTest_Click(TestUnpairedT);
  cmdOK_Click();
  Choose(0, Size1);
  Choose(1, Power);
  Choose(2, H1);
  Type(frmShowPar.txtXminValue, "0.5");
  Type(frmShowPar.txtXmaxValue, "0.995");
  Type(frmShowPar.txtXstepValue, "0.005");
  Type(frmShowPar.txtZValue, "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1");
}

void BM_UnpairedSampleSizeTable100x10(benchmark::State& state) {
  SetUpTable();
  for (auto _ : state) {
    G.ResultValid = FalseFlag;
    ComputeSeries();
    if (!IsTrue(G.ResultValid) || G.XValues.size() != 101 || G.ZValues.size() != 11)
      state.SkipWithError("the table was not produced");
  }
}
BENCHMARK(BM_UnpairedSampleSizeTable100x10)->Unit(benchmark::kMillisecond);

}  // namespace
