// One click on a parameter's button of the Calculation window until the solved value is shown
// (offscreen platform), and the same calculation in the core alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/DIMCALC.h"
#include "drivers/SETOTHER.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "ui/QtPlatform.h"
#include "ui/frmCalc.h"
#include "ui/frmMain.h"

namespace {

constexpr Integer SampleSize1 = 5;

QApplication& App() {
  static int argc = 1;
  static char name[] = "ui_calculation";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// A Calculation session with the two-sided unpaired t-test confirmed.
void OpenUnpairedT() {
  Integer newCalculation = FileNewCalculation;
  FileCommand(newCalculation);
  mnuTest_Click(TestUnpairedT);
  cmdOK_Click();
}

void ClickToResultShown(benchmark::State& state) {
  App();
  QtPlatform platform;
  SetPlatform(&platform);
  StartUp();
  auto window = std::make_unique<FrmMainWindow>(platform);
  OpenUnpairedT();
  FrmMainWindow::AfterEvent();
  auto* view = qobject_cast<FrmCalcWindow*>(window->SessionView(KindCalculation, 1));
  QPushButton* button = view->ParButton(SampleSize1);
  for (auto _ : state) {
    button->click();
    benchmark::DoNotOptimize(view->ValueField(SampleSize1)->text());
  }
  window.reset();
  SetPlatform(nullptr);
}
BENCHMARK(ClickToResultShown)->Unit(benchmark::kMillisecond);

void ClickInTheCore(benchmark::State& state) {
  StartUp();
  OpenUnpairedT();
  for (auto _ : state) {
    cmdParLabel_Click(1, SampleSize1);
    benchmark::DoNotOptimize(CalcForms[1].txtParValue[SampleSize1].Text);
  }
}
BENCHMARK(ClickInTheCore)->Unit(benchmark::kMillisecond);

}  // namespace
