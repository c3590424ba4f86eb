// The road of one calculation through the real windows: a new Calculation, a design from the
// Test Procedures menu, OK, the power shown, a click that solves another position, typing
// refused and ranges checked, and the save question on closing.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

#include "ProgramUnderTest.h"
#include "design/SELLIST.h"
#include "forms/FrmMain.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "ui/Twips.h"
#include "ui/frmCalc.h"
#include "ui/frmMain.h"

namespace {

enum Position { Sig = 0, Power = 1, Sd = 4, Size1 = 5, Ratio = 6 };

// The power of the default two-sided unpaired t-test (alpha 0.05, difference 0.3, standard
// deviation 0.3, 30 and 30 observations) as the t family computes it with its non-central t
// approximation (the exact value is 0.96771).
const char* const DefaultDesignPower = "0.96768";

const QColor LightGrey(192, 192, 192);

}  // namespace

class CalculationTest : public QObject {
  Q_OBJECT

 private:
  ProgramUnderTest program;
  std::vector<ScriptedPlatform::Shown>& messages = program.platform.messages;
  FrmCalcWindow* View() {
    return qobject_cast<FrmCalcWindow*>(program.window->SessionView(KindCalculation, 1));
  }
  QLineEdit* Field(int p) { return View()->ValueField(p); }
  static QColor Background(const QLineEdit* edit) { return edit->palette().color(QPalette::Base); }

  // File New Calculation, the unpaired t-test, OK on the selection form.
  void OpenDesign() {
    program.Click(frmMain.mnuFile, 0);
    QCOMPARE(program.window->Action(frmMain.mnuTest, 0)->text(), QString("Student's &unpaired t-test"));
    program.Click(frmMain.mnuTest, 0);
    cmdOK_Click();
    FrmMainWindow::AfterEvent();
    QVERIFY(View() != nullptr);
  }

 private slots:
  void init() { program.Start(); }
  void cleanup() { program.Stop(); }

  void okShowsThePowerInTheHighlightedField() {
    OpenDesign();
    FrmCalcWindow* view = View();
    QCOMPARE(view->windowTitle(), QString("Calculation 1"));
    QCOMPARE(view->HeadLabel()->text(), QString("Student's unpaired t-test. 2-sided."));
    QCOMPARE(view->ParButton(Power)->text(), QString("&Power"));
    QCOMPARE(view->ParButton(Size1)->text(), QString("Sample Size &1"));
    QCOMPARE(Field(Power)->text(), QString(DefaultDesignPower));
    QVERIFY(messages.empty());
    for (int p = 0; p <= Ratio; ++p) {
      QVERIFY(Field(p)->isVisible());
      QCOMPARE(Background(Field(p)) == LightGrey, p != Power);
    }
    QVERIFY(!Field(Ratio + 1)->isVisible());
    QVERIFY(!view->ParButton(Ratio + 1)->isVisible());
    // Laid out from the form struct: rows of two, the window fitted below the last row.
    QCOMPARE(view->ParButton(Size1)->geometry(), QRect(Pixels(4496), Pixels(1440), Pixels(3185), Pixels(337)));
    QCOMPARE(Field(Ratio)->geometry(), QRect(Pixels(3325), Pixels(1920), Pixels(937), Pixels(309)));
    QCOMPARE(view->height(), Pixels(1920 + 337 + 450));
    QCOMPARE(view->width(), Pixels(8850));
  }

  void clickOnSampleSizeSolvesIt() {
    OpenDesign();
    QTest::mouseClick(View()->ParButton(Size1), Qt::LeftButton);
    QCOMPARE(G.CalcPar, Size1);
    // Solved back from the rounded power: just below the 30 it was computed from.
    QCOMPARE(Field(Size1)->text(), QString("29.999"));
    QVERIFY(Background(Field(Size1)) != LightGrey);
    QCOMPARE(Background(Field(Power)), LightGrey);
    QVERIFY(messages.empty());
  }

  void aTypedLetterIsRefusedAndRemoved() {
    OpenDesign();
    QLineEdit* sd = Field(Sd);
    sd->setCursorPosition(static_cast<int>(sd->text().size()));
    const QString before = sd->text();
    QTest::keyClick(sd, Qt::Key_X);
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].text, std::string("x   is not allowed. Must be a digit."));
    QCOMPARE(sd->text(), before);
    QCOMPARE(QString::fromStdString(CalcForms[1].txtParValue[Sd].Text), before);
    QVERIFY(!IsTrue(G.ResultValid));
    QTest::keyClick(sd, Qt::Key_5);
    QCOMPARE(sd->text(), before + "5");
    QCOMPARE(sd->cursorPosition(), static_cast<int>(before.size()) + 1);
  }

  void aValueOutOfRangeGivesTheRangeMessageAndADash() {
    OpenDesign();
    QLineEdit* sig = Field(Sig);
    sig->selectAll();
    QTest::keyClicks(sig, "2");
    QCOMPARE(sig->text(), QString("2"));
    QTest::mouseClick(View()->ParButton(Size1), Qt::LeftButton);
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY2(messages[0].text.rfind("Significance Level has to be less than or equal to", 0) == 0,
             messages[0].text.c_str());
    QCOMPARE(Field(Size1)->text(), QString("-"));
    QCOMPARE(Background(Field(Size1)), LightGrey);
  }

  void focusOnAFieldRemovesTheHighlight() {
    OpenDesign();
    program.window->activateWindow();
    Field(Sd)->setFocus();
    QTRY_COMPARE(Background(Field(Power)), LightGrey);
    QTRY_COMPARE(Field(Sd)->selectedText(), Field(Sd)->text());
  }

  void closingTheChangedSessionAsksToSave() {
    OpenDesign();
    program.platform.answers = {MsgAnswer::Cancel};
    QVERIFY(!View()->close());
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].title, std::string("Calculation 1"));
    QCOMPARE(messages[0].text,
             std::string("Calculation 1 Has Been Changed.\r\n\r\nSave Parameter Settings?"));
    QVERIFY(messages[0].buttons == MsgButtons::YesNoCancel);
    QVERIFY(View() != nullptr);
    program.platform.answers = {MsgAnswer::No};
    QVERIFY(View()->close());
    QCOMPARE(View(), nullptr);
    QCOMPARE(G.CurSession, 0);
  }
};

QTEST_MAIN(CalculationTest)
#include "test_calculation.moc"
