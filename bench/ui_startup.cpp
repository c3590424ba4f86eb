// Start-up of the desktop program until its main window is on the screen (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "state/StartUp.h"
#include "ui/QtPlatform.h"
#include "ui/frmMain.h"

namespace {

// Built once on first call; argc and argv are static since QApplication keeps using them, and
// offscreen is set only when the environment names no platform.
QApplication& App() {
  static int argc = 1;
  static char name[] = "ui_startup";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void StartUpToMainWindowShown(benchmark::State& state) {
  App();
  QtPlatform platform;
  SetPlatform(&platform);
  for (auto _ : state) {
    StartUp();
    auto window = std::make_unique<FrmMainWindow>(platform);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->isVisible());
    // Teardown and the events it posts are kept out of the timing, so each iteration measures
    // start-up to a shown window only.
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  SetPlatform(nullptr);
}
BENCHMARK(StartUpToMainWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace
