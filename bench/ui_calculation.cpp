// One click on a parameter's button of the Calculation window until the solved value is shown
// (offscreen platform), the same calculation in the core alone, and one typed digit with 1, 5
// or 20 Calculation windows open (every key mirrors the open windows again).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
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

void TypedDigitWithWindowsOpen(benchmark::State& state) {
  App();
  QtPlatform platform;
  SetPlatform(&platform);
  StartUp();
  auto window = std::make_unique<FrmMainWindow>(platform);
  for (int i = 0; i < state.range(0); ++i) OpenUnpairedT();
  FrmMainWindow::AfterEvent();
  auto* view = qobject_cast<FrmCalcWindow*>(
      window->SessionView(KindCalculation, static_cast<Integer>(state.range(0))));
  QLineEdit* field = view->ValueField(SampleSize1);
  for (auto _ : state) {
    // Type a digit and take it back, so the field stays the same from one iteration to the next.
    for (const int key : {int(Qt::Key_5), int(Qt::Key_Backspace)}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_5 ? "5" : "");
      QApplication::sendEvent(field, &press);
    }
    benchmark::DoNotOptimize(field->text());
  }
  window.reset();
  SetPlatform(nullptr);
}
BENCHMARK(TypedDigitWithWindowsOpen)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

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
