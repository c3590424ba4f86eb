#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "state/ProgramArguments.h"
#include "state/StartUp.h"
#include "ui/QtPlatform.h"
#include "ui/frmMain.h"

namespace {

std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::vector<std::string> Arguments(const QStringList& list) {
  std::vector<std::string> args;
  for (qsizetype k = 1; k < list.size(); ++k) args.push_back(list[k].toStdString());
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so that they work without a display.
  const ProgramArguments early = ParseProgramArguments(Arguments(argc, argv));
  if (early.action == ProgramArguments::Action::ShowHelp) {
    std::fputs(ProgramHelpText("vexalor").c_str(), stdout);
    return 0;
  }
  if (early.action == ProgramArguments::Action::ShowVersion) {
    std::fputs(ProgramVersionText().c_str(), stdout);
    return 0;
  }

  QApplication app(argc, argv);
  // Qt has taken its own options (-platform, -style, ...) out by now.
  const ProgramArguments given = ParseProgramArguments(Arguments(QApplication::arguments()));
  if (given.action == ProgramArguments::Action::Refuse) {
    std::fprintf(stderr, "vexalor: %s (see vexalor --help)\n", given.refusal.c_str());
    return 2;
  }
  QtPlatform qtPlatform;
  SetPlatform(&qtPlatform);
  StartUp();
  FrmMainWindow mainWindow(qtPlatform);
  // As File Open once the event loop runs, so that its messages stand over the shown window.
  QTimer::singleShot(0, &mainWindow, [&given] {
    OpenGivenFiles(given.files);
    FrmMainWindow::AfterEvent();
  });
  const int result = app.exec();
  SetPlatform(nullptr);
  return result;
}
