// The road of one calculation through the real windows: a new Calculation, a design from the
// Test Procedures menu, OK, the power shown, a click that solves another position, typing
// refused and ranges checked, and the save question on closing.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "ProgramUnderTest.h"
#include "design/SELLIST.h"
#include "forms/FrmMain.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "ui/Twips.h"
#include "ui/frmCalc.h"
#include "ui/frmMain.h"
#include "ui/frmShowSmp.h"

namespace {

// Indices of the value fields and parameter buttons on the Calculation window, in the order the
// unpaired t-test stores them. Only the positions these tests touch are named; Ratio, 6, is the
// last position this design uses.
enum Position { Sig = 0, Power = 1, Sd = 4, Size1 = 5, Ratio = 6 };

// The power of the default two-sided unpaired t-test (alpha 0.05, difference 0.3, standard
// deviation 0.3, 30 and 30 observations) as the t family computes it with its non-central t
// approximation (the exact value is 0.96771).
const char* const DefaultDesignPower = "0.96768";

// Background of every field except the one holding the calculated parameter; the highlighted field
// has some other colour.
const QColor LightGrey(192, 192, 192);

}  // namespace

// Each test function gets a freshly started program from init and loses its main window in
// cleanup, so each one starts from the start state with no session open.
class CalculationTest : public QObject {
  Q_OBJECT

 private:
  ProgramUnderTest program;
  // Refers to the platform's record of message boxes; Start clears it, so a test sees only the
  // boxes it caused itself.
  std::vector<ScriptedPlatform::Shown>& messages = program.platform.messages;
  // The Calculation window of session index 1, or null when there is none; qobject_cast also gives
  // null when the view found is of another class.
  FrmCalcWindow* View() {
    return qobject_cast<FrmCalcWindow*>(program.window->SessionView(KindCalculation, 1));
  }
  QLineEdit* Field(int p) { return View()->ValueField(p); }
  // The Base role is the colour a line edit paints behind its text, which is where the highlight
  // shows.
  static QColor Background(const QLineEdit* edit) { return edit->palette().color(QPalette::Base); }

  // File New Calculation, the unpaired t-test, OK on the selection form.
  void OpenDesign() {
    program.Click(frmMain.mnuFile, 0);
    // Item 0 of Test Procedures must be the unpaired t-test before it is picked; the & marks its
    // accelerator letter.
    QCOMPARE(program.window->Action(frmMain.mnuTest, 0)->text(),
             QString("Student's &unpaired t-test"));
    program.Click(frmMain.mnuTest, 0);
    // The selection form's OK handler is called directly; AfterEvent then runs the refresh that
    // follows every event, so the window exists before the check.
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
    // OK alone calculates the power, the design's parameter to calculate, without any message box.
    QCOMPARE(Field(Power)->text(), QString(DefaultDesignPower));
    QVERIFY(messages.empty());
    for (int p = 0; p <= Ratio; ++p) {
      QVERIFY(Field(p)->isVisible());
      // Only the calculated position, Power, is highlighted; each other visible field keeps the
      // grey.
      QCOMPARE(Background(Field(p)) == LightGrey, p != Power);
    }
    // The t-test uses seven positions, 0 to 6, so the field and the button after Ratio stay
    // hidden.
    QVERIFY(!Field(Ratio + 1)->isVisible());
    QVERIFY(!view->ParButton(Ratio + 1)->isVisible());
    // Laid out from the form struct: rows of two, the window fitted below the last row.
    QCOMPARE(view->ParButton(Size1)->geometry(),
             QRect(Pixels(4496), Pixels(1440), Pixels(3185), Pixels(337)));
    // Geometries are given in twips and converted with Pixels: the Ratio field's row starts 1920
    // twips down.
    QCOMPARE(Field(Ratio)->geometry(), QRect(Pixels(3325), Pixels(1920), Pixels(937), Pixels(309)));
    // The window height is the last row's top plus its button height plus a margin: 1920 + 337 +
    // 450 = 2707 twips.
    QCOMPARE(view->height(), Pixels(1920 + 337 + 450));
    QCOMPARE(view->width(), Pixels(8850));
  }

  void clickOnSampleSizeSolvesIt() {
    OpenDesign();
    QTest::mouseClick(View()->ParButton(Size1), Qt::LeftButton);
    // A click on a parameter button makes that position the parameter to calculate in G.
    QCOMPARE(G.CalcPar, Size1);
    // Solved back from the rounded power: just below the 30 it was computed from.
    QCOMPARE(Field(Size1)->text(), QString("29.999"));
    // The highlight moves with the calculated parameter: Sample Size 1 gains it and Power goes
    // back to grey.
    QVERIFY(Background(Field(Size1)) != LightGrey);
    QCOMPARE(Background(Field(Power)), LightGrey);
    QVERIFY(messages.empty());
  }

  void aTypedLetterIsRefusedAndRemoved() {
    OpenDesign();
    QLineEdit* sd = Field(Sd);
    // The cursor is put at the end so that an accepted key would append, which the digit below
    // shows.
    sd->setCursorPosition(static_cast<int>(sd->text().size()));
    const QString before = sd->text();
    QTest::keyClick(sd, Qt::Key_X);
    // Exactly one message; neither the field nor the form struct's copy of its text keeps the
    // letter, and the result is marked invalid.
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].text, std::string("x   is not allowed. Must be a digit."));
    QCOMPARE(sd->text(), before);
    QCOMPARE(QString::fromStdString(CalcForms[1].txtParValue[Sd].Text), before);
    QVERIFY(!IsTrue(G.ResultValid));
    // A digit is accepted after the refusal, and the cursor stays just after it.
    QTest::keyClick(sd, Qt::Key_5);
    QCOMPARE(sd->text(), before + "5");
    QCOMPARE(sd->cursorPosition(), static_cast<int>(before.size()) + 1);
  }

  void aValueOutOfRangeGivesTheRangeMessageAndADash() {
    OpenDesign();
    QLineEdit* sig = Field(Sig);
    sig->selectAll();
    // A level of 2 is accepted as text; the range is only checked when a calculation is asked for.
    QTest::keyClicks(sig, "2");
    QCOMPARE(sig->text(), QString("2"));
    // Asking for Sample Size 1 with that level gives a message that starts with the range rule;
    // rfind at position 0 tests for that prefix.
    QTest::mouseClick(View()->ParButton(Size1), Qt::LeftButton);
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY2(messages[0].text.rfind("Significance Level has to be less than or equal to", 0) == 0,
             messages[0].text.c_str());
    // The solved field shows a dash, not a number, and stays grey because nothing was calculated.
    QCOMPARE(Field(Size1)->text(), QString("-"));
    QCOMPARE(Background(Field(Size1)), LightGrey);
  }

  void focusOnAFieldRemovesTheHighlight() {
    OpenDesign();
    // The main window must be active for setFocus to take effect; QTRY waits for the focus
    // handling to drop the highlight and select the field's text.
    program.window->activateWindow();
    Field(Sd)->setFocus();
    QTRY_COMPARE(Background(Field(Power)), LightGrey);
    QTRY_COMPARE(Field(Sd)->selectedText(), Field(Sd)->text());
  }

  void enterInAFieldCalculatesTheHighlightedParameter() {
    OpenDesign();
    QLineEdit* sd = Field(Sd);
    sd->setFocus();
    sd->selectAll();
    QTest::keyClicks(sd, "0.5");
    // Return after typing 0.5 recalculates the highlighted Power. Clicking Power afterwards must
    // give the same figure.
    QTest::keyClick(sd, Qt::Key_Return);
    const QString byEnter = Field(Power)->text();
    QVERIFY(byEnter != QString(DefaultDesignPower));
    QTest::mouseClick(View()->ParButton(Power), Qt::LeftButton);
    QCOMPARE(Field(Power)->text(), byEnter);

    QTest::mouseClick(View()->ParButton(Size1), Qt::LeftButton);
    const QString size = Field(Size1)->text();
    QLineEdit* power = Field(Power);
    power->setFocus();
    power->selectAll();
    QTest::keyClicks(power, "0.8");
    // Enter on the keypad works like Return. It calculates the highlighted Sample Size 1, not the
    // edited Power field.
    QTest::keyClick(power, Qt::Key_Enter);
    QCOMPARE(G.CalcPar, Size1);
    QVERIFY(Field(Size1)->text().toDouble() >
            size.toDouble());  // more power needs more observations
  }

  void tabGoesFromFieldToFieldAndButtonsKeepTheirAccelerators() {
    OpenDesign();
    program.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
    Field(Sig)->setFocus();
    QTRY_VERIFY(Field(Sig)->hasFocus());
    // Tab follows the positions in order, from the significance level to the ratio.
    for (int p = Sig + 1; p <= Ratio; ++p) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Field(p));
    }
    // Alt+1 is the accelerator of Sample Size 1; it selects that parameter while the focus stays
    // in the Ratio field.
    QTest::keyClick(Field(Ratio), Qt::Key_1, Qt::AltModifier);  // "Sample Size &1"
    QTRY_COMPARE(G.CalcPar, Size1);
    QCOMPARE(QApplication::focusWidget(), Field(Ratio));
  }

  void theDashIsOnScreenWhenTheMessageBoxOpens() {
    OpenDesign();
    // A first, valid calculation puts a number in Sample Size 1, so the dash seen later is a
    // change.
    QTest::mouseClick(View()->ParButton(Size1), Qt::LeftButton);
    QLineEdit* sig = Field(Sig);
    sig->selectAll();
    QTest::keyClicks(sig, "2");
    QString shownDuringBox;
    // onMessage runs inside AskUser, where a real box would be open, so it captures what the field
    // shows at that moment.
    program.platform.onMessage = [&] { shownDuringBox = Field(Size1)->text(); };
    QTest::mouseClick(View()->ParButton(Size1), Qt::LeftButton);
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(shownDuringBox, QString("-"));
  }

  void saveAsStoresWhatTheWindowShows() {
    OpenDesign();
    QLineEdit* sig = Field(Sig);
    sig->selectAll();
    QTest::keyClicks(sig, "0.01");  // typed without calculating
    QTemporaryDir folder;
    program.platform.fileName = (folder.path() + "/ttest.dim").toStdString();
    // File item 8 saves to the name the scripted file dialog returns, after first calculating the
    // typed level.
    program.Click(frmMain.mnuFile, 8);
    // Calculated before storing: the window shows the power of the typed level.
    const QString power = Field(Power)->text();
    QVERIFY(power != QString(DefaultDesignPower) && power != "-");
    QCOMPARE(View()->windowTitle(), QString("Calculation 1 - ttest.dim"));

    // File item 5 opens the file just written; it becomes a second Calculation window titled with
    // the file name.
    program.Click(frmMain.mnuFile, 5);
    auto* reopened = qobject_cast<FrmCalcWindow*>(program.window->SessionView(KindCalculation, 2));
    QVERIFY(reopened != nullptr);
    QCOMPARE(reopened->windowTitle(), QString("Calculation 2 - ttest.dim"));
    // Every position of the reopened window must match the saved one, including the typed 0.01.
    for (int p = 0; p <= Ratio; ++p) QCOMPARE(reopened->ValueField(p)->text(), Field(p)->text());
    QCOMPARE(reopened->ValueField(Sig)->text(), QString("0.01"));
  }

  void statusBarShowsTheWholeSizesAndThePowerTheyReach() {
    OpenDesign();
    QLineEdit* power = Field(Power);
    power->selectAll();
    QTest::keyClicks(power, "0.9");
    QTest::mouseClick(View()->ParButton(Size1), Qt::LeftButton);
    const double solved = Field(Size1)->text().toDouble();
    // The status bar plans with whole sizes, so the solved size is rounded up. For example, 29.2
    // becomes 30 per group and 60 in all; the ratio of 1 makes both sizes equal.
    const int n = static_cast<int>(std::ceil(solved));
    const QString figure = program.window->PlanningFigureLabel()->text();
    const QString expectedStart =
        QString("Plan with Sample Size 1 = %1 and Sample Size 2 = %1 (%2 in all): Power ")
            .arg(n)
            .arg(2 * n);
    QVERIFY2(figure.startsWith(expectedStart), qPrintable(figure));
    // The family's own power at the whole size, as the window computes it.
    QLineEdit* size = Field(Size1);
    size->selectAll();
    QTest::keyClicks(size, QString::number(n));
    // Typing into a field clears the figure, since it no longer matches the values shown.
    QVERIFY(program.window->PlanningFigureLabel()->text().isEmpty());  // out of date once typed
    QTest::mouseClick(View()->ParButton(Power), Qt::LeftButton);
    // The power after the figure's prefix must equal the power the window calculates at the whole
    // size n.
    QCOMPARE(figure.mid(expectedStart.size()), Field(Power)->text());
    QVERIFY(Field(Power)->text().toDouble() >= 0.9);
  }

  void pickingADesignFocusesTheSelectionFormWhereEnterPressesOk() {
    program.Click(frmMain.mnuFile, 0);
    program.Click(frmMain.mnuTest, 0);
    FrmShowSmpWindow* selection = program.window->SelectionWindow();
    // QTRY waits until picking the design has made the selection form the active window.
    QTRY_VERIFY(selection->isActiveWindow());
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    // The focused control is the option for two samples, the unpaired test's number of samples.
    QCOMPARE(focused->objectName(), QString("optSamples(1)"));  // two samples, as the design has
    // Return on that option acts as OK and opens the Calculation window with the default power.
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY(View() != nullptr);
    QCOMPARE(Field(Power)->text(), QString(DefaultDesignPower));
  }

  void closingTheChangedSessionAsksToSave() {
    OpenDesign();
    // Cancel on the save question keeps the window: close returns false and the view is still
    // there.
    program.platform.answers = {MsgAnswer::Cancel};
    QVERIFY(!View()->close());
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].title, std::string("Calculation 1"));
    QCOMPARE(messages[0].text,
             std::string("Calculation 1 Has Been Changed.\r\n\r\nSave Parameter Settings?"));
    QVERIFY(messages[0].buttons == MsgButtons::YesNoCancel);
    QVERIFY(View() != nullptr);
    // No closes without saving, which leaves no current session.
    program.platform.answers = {MsgAnswer::No};
    QVERIFY(View()->close());
    QCOMPARE(View(), nullptr);
    QCOMPARE(G.CurSession, 0);
  }
};

// Builds a main that runs every private slot of CalculationTest, with init before and cleanup
// after each one.
QTEST_MAIN(CalculationTest)
#include "test_calculation.moc"
