// A Monte Carlo Simulation through the real windows: the interim form with its proposed plan,
// OK running the simulation with the estimates shown in the result window, and Exit stopping
// a run that has no maximum while the event loop keeps running.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ProgramUnderTest.h"
#include "design/SELLIST.h"
#include "drivers/MonteCarloEngine.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowIntPar.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "ui/frmMain.h"
#include "ui/frmMonte.h"
#include "ui/frmShowIntPar.h"

class MonteCarloWindowTest : public QObject {
  Q_OBJECT

 private:
  ProgramUnderTest program;
  FrmMonteWindow* View() {
    return qobject_cast<FrmMonteWindow*>(program.window->SessionView(KindMonteCarlo, 1));
  }
  FrmShowIntParWindow* Interim() { return program.window->InterimWindow(); }

  // File New Monte Carlo Simulation, the unpaired t-test with two interim analyses, OK.
  void OpenDesign() {
    program.Click(frmMain.mnuFile, 3);
    program.Click(frmMain.mnuTest, 0);
    MarkSelected(frmShowSmp.optInterim, 2);
    cmdOK_Click();
    FrmMainWindow::AfterEvent();
    QVERIFY(View() != nullptr);
    QTRY_VERIFY(Interim()->isVisible());
  }

 private slots:
  void init() {
    program.Start();
    SimulationSeed = 5;
  }
  void cleanup() {
    SimulationSeed.reset();
    program.Stop();
  }

  void okRunsTheProposedPlanAndShowsTheEstimates() {
    OpenDesign();
    QLineEdit* final = Interim()->Box(frmShowIntPar.txtSize1[2]);
    QCOMPARE(final->text(), QString::fromStdString(G.ParDefault[G.ParIndex[5]]));
    QVERIFY(!Interim()->Box(frmShowIntPar.txtAcceptH0[2])->isVisible());
    QLineEdit* maximum = Interim()->Box(frmShowIntPar.txtMaxNoOfSim);
    maximum->setFocus();
    QTest::keyClicks(maximum, "2000");
    QTest::mouseClick(Interim()->OkButton(), Qt::LeftButton);
    QVERIFY(program.platform.messages.empty());
    QCOMPARE(View()->Estimate(0, 3)->isVisible(), true);   // the over-all row
    QCOMPARE(View()->Estimate(2, 3)->isVisible(), false);  // has no acceptance estimate
    QVERIFY(View()->Estimate(1, 0)->text().count('.') == 3);
    QVERIFY(View()->Estimate(1, 0)->isEnabled());
    QVERIFY(View()->ExitButton()->isVisible());
  }

  void exitStopsARunWithoutMaximum() {
    OpenDesign();
    int ticks = 0;
    QTimer clock;
    // Timers fire only while the run lets the event loop run.
    connect(&clock, &QTimer::timeout, this, [&] {
      if (++ticks == 5) QTest::mouseClick(View()->ExitButton(), Qt::LeftButton);
    });
    clock.start(20);
    QTest::mouseClick(Interim()->OkButton(), Qt::LeftButton);
    QCOMPARE(ticks, 5);
    QVERIFY(!IsTrue(G.Busy));
    QVERIFY(SimNo > 0 && SimNo < 99999999);
    QVERIFY(!View()->Estimate(0, 0)->text().isEmpty());
    QVERIFY(Interim()->isEnabled());
  }
};

QTEST_MAIN(MonteCarloWindowTest)
#include "test_monte_carlo_window.moc"
