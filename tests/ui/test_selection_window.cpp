// The design selection form driven through its real Qt widgets.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ScriptedPlatform.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"
#include "ui/frmShowSmp.h"

namespace {

enum FileMenu { NewCalculation = 0, NewMonteCarlo = 3 };
enum DesignMenu { UnpairedT = 0, NormalDistribution = 0 };
enum Procedure { Test = 0, PointEstimate = 1, ConfInterval = 2 };

// Builds the object names that the form gives to members of a control array. For example,
// Indexed("optTails", 2) gives "optTails(2)", and Indexed("fraIntPar", 0) gives "fraIntPar(0)".
QString Indexed(const char* name, std::size_t index) {
  return QString("%1(%2)").arg(name).arg(index);
}

}  // namespace

// Each test opens a design through the main window's menus and then acts on the selection window
// only through mouse clicks. It checks both the widgets and the frmShowSmp and G state that the
// clicks change.
class SelectionWindowTest : public QObject {
  Q_OBJECT

 private:
  // Installed with SetPlatform in init before StartUp runs, and its messages are cleared so that
  // each test starts without earlier output.
  ScriptedPlatform platform;
  // Rebuilt for every test in init and destroyed in cleanup, so no widget state carries over from
  // one test to the next.
  std::unique_ptr<FrmMainWindow> window;

  FrmShowSmpWindow* Selection() const { return window->SelectionWindow(); }

  template <typename Widget>
  Widget* Find(const QString& name) const {
    // A missing name stops the whole run with qFatal rather than returning null, so a renamed
    // widget fails at once instead of crashing later.
    auto* widget = Selection()->findChild<Widget*>(name);
    if (widget == nullptr) qFatal("no widget %s", qPrintable(name));
    return widget;
  }
  QRadioButton* Option(const char* group, std::size_t i) const {
    return Find<QRadioButton>(Indexed(group, i));
  }
  QCheckBox* Box(std::size_t i) const { return Find<QCheckBox>(Indexed("chkCheck", i)); }
  QListWidget* List() const { return Find<QListWidget>("lstParList"); }

  // Triggering the menu's QAction runs the same slot as a user's menu choice, with index counted
  // from 0 within that menu.
  void Pick(const Menu& menu, int index) { window->Action(menu, index)->trigger(); }

  // A click on the indicator, where a user aims.
  static void Click(QAbstractButton* button) {
    // The y coordinate is half the button's height, so a 20-pixel-high button is clicked at (6,
    // 10).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  // Clicks the centre of the row's rectangle in viewport coordinates, so the selection passes
  // through the list's own mouse handling and not through setCurrentRow.
  void ClickEntry(int row) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      List()->visualItemRect(List()->item(row)).center());
  }

  // Every widget shows its control: place, state, caption and value.
  static void CompareControl(const QWidget* widget, const Control& control) {
    // The control's position is converted with PixelRect before comparing, so a layout that drifts
    // from the form's coordinates fails here.
    QCOMPARE(widget->geometry(), PixelRect(control));
    // Qt reports a child as disabled while its parent is disabled, so the expected state combines
    // the control's own flag with the parent's state.
    QCOMPARE(widget->isEnabled(), control.Enabled && widget->parentWidget()->isEnabled());
    // isHidden is used instead of isVisible, so the widget's own Visible flag is checked even when
    // an ancestor is not shown.
    QCOMPARE(!widget->isHidden(), control.Visible);
  }
  template <typename Widget, typename Control>
  static void CompareCaptioned(const Widget* widget, const Control& control) {
    CompareControl(widget, control);
    QCOMPARE(widget->text(), QStr(control.Caption));
  }
  static void CompareOption(const QRadioButton* widget, const OptionButton& control) {
    CompareCaptioned(widget, control);
    QCOMPARE(widget->isChecked(), control.Value);
  }
  static void CompareBox(const QCheckBox* widget, const CheckBox& control) {
    CompareCaptioned(widget, control);
    // Value is an integer, and only 1 counts as ticked. Any other value, including 2, is expected
    // to show as unticked.
    QCOMPARE(widget->isChecked(), control.Value == 1);
  }
  // Each option must be a direct child of its group box, because radio buttons are exclusive only
  // among siblings. One option under the wrong frame would uncheck buttons in another frame.
  void CompareFrame(const char* name, const Frame& frame, const OptionButton* options,
                    std::size_t count, const char* optionName) {
    const auto* box = Find<QGroupBox>(name);
    CompareControl(box, frame);
    QCOMPARE(box->title(), QStr(frame.Caption));
    for (std::size_t i = 0; i < count; ++i) {
      const QRadioButton* option = Option(optionName, i);
      QCOMPARE(option->parentWidget(), box);
      CompareOption(option, options[i]);
    }
  }
  // Takes the count from the array type, so the loop cannot run past the form's option array.
  template <std::size_t N>
  void CompareFrame(const char* name, const Frame& frame,
                    const std::array<OptionButton, N>& options, const char* optionName) {
    CompareFrame(name, frame, options.data(), N, optionName);
  }

  // Compares every widget of the selection window with the matching field of frmShowSmp. It is
  // called after clicks to prove that screen and form agree.
  void CompareWithForm() {
    const FrmShowSmp& f = frmShowSmp;
    QCOMPARE(Selection()->windowTitle(), QStr(f.Caption));
    // A form height of 0, meaning no design yet, still yields a window 1 pixel high. The std::max
    // makes the comparison match that.
    QCOMPARE(Selection()->frameGeometry().height(), std::max(Pixels(f.Height), 1));
    CompareFrame("fraSamples", f.fraSamples, f.optSamples, "optSamples");
    CompareFrame("fraTails", f.fraTails, f.optTails, "optTails");
    CompareBox(Find<QCheckBox>("chkLeftTail"), f.chkLeftTail);
    CompareCaptioned(Find<QLabel>("lblParameter"), f.lblParameter);
    CompareControl(List(), f.lstParList);
    QCOMPARE(List()->count(), qsizetype(f.lstParList.Items.size()));
    QCOMPARE(List()->currentRow(), f.lstParList.ListIndex);
    CompareFrame("fraProcedure", f.fraProcedure, f.optProcedure, "optProcedure");
    CompareFrame("fraInterim", f.fraInterim, f.optInterim, "optInterim");
    QCOMPARE(!Find<QFrame>("lnLine")->isHidden(), f.lnLine.Visible);
    CompareCaptioned(Find<QLabel>("lblInterchangeable"), f.lblInterchangeable);
    // Frame names use a bracketed index, but their options append the index to the group name. For
    // example, fraIntPar(1) holds optIntPar1(0), optIntPar1(1) and so on.
    for (std::size_t k = 0; k < 4; ++k) {
      // The byte arrays stay alive for the whole loop body, so constData still points to valid
      // text when CompareFrame uses it.
      const QByteArray frame = Indexed("fraIntPar", k).toLatin1();
      const QByteArray options = QString("optIntPar%1").arg(k).toLatin1();
      CompareFrame(frame.constData(), f.fraIntPar[k], f.optIntPar[k], options.constData());
    }
    for (std::size_t i = 0; i < 3; ++i) CompareBox(Box(i), f.chkCheck[i]);
    CompareCaptioned(Find<QPushButton>("cmdOK"), f.cmdOK);
  }

 private slots:
  void init() {
    SetPlatform(&platform);
    platform.messages.clear();
    StartUp();
    window = std::make_unique<FrmMainWindow>(platform);
    // Clicks on a window that has not been exposed can be lost, so each test waits until the main
    // window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  void cleanup() {
    // The window is destroyed before the platform is detached, because the window was built with
    // that platform.
    window.reset();
    SetPlatform(nullptr);
  }

  void unpairedTTestFromTheMenuShowsItsForm() {
    Pick(frmMain.mnuTest, UnpairedT);
    QVERIFY(Selection()->isVisible());
    QCOMPARE(Selection()->windowTitle(), QString("Student's unpaired t-test"));
    QCOMPARE(Find<QGroupBox>("fraSamples")->title(), QString("No Of &Samples"));
    QCOMPARE(Find<QGroupBox>("fraTails")->title(), QString("No Of &Tails"));
    QCOMPARE(Find<QCheckBox>("chkLeftTail")->text(), QString("&Reject in Left Tail"));
    QVERIFY(!Option("optSamples", 0)->isEnabled());
    QVERIFY(Option("optSamples", 1)->isChecked());
    QVERIFY(Option("optTails", 1)->isChecked());
    QVERIFY(List()->isHidden());
    QVERIFY(Find<QGroupBox>("fraProcedure")->isHidden());
    QVERIFY(Find<QGroupBox>("fraInterim")->isHidden());
    QCOMPARE(Find<QGroupBox>("fraIntPar(0)")->title(), QString("H1:"));
    QCOMPARE(Option("optIntPar0", 1)->text(), QString("Mean 2 - Mean 1"));
    QVERIFY(!Find<QGroupBox>("fraIntPar(1)")->isHidden());
    QVERIFY(Find<QGroupBox>("fraIntPar(2)")->isHidden());
    QCOMPARE(Box(0)->text(), QString("&Degrees Of Freedom"));
    QCOMPARE(Box(1)->text(), QString("&No Of Groups In ANOVA"));
    QVERIFY(Box(2)->isHidden());
    QCOMPARE(Find<QPushButton>("cmdOK")->text(), QString("OK"));
    CompareWithForm();
  }

  void clickingOneSidedReachesTheDesignAndTheLeftTailIsApplied() {
    Pick(frmMain.mnuTest, UnpairedT);
    // Option 0 of the tails group corresponds to NoOfTails 1, and the click writes it to G at
    // once.
    Click(Option("optTails", 0));
    QCOMPARE(G.NoOfTails, Integer(1));
    QVERIFY(Option("optTails", 0)->isChecked());
    QVERIFY(!Option("optTails", 1)->isChecked());
    Click(Find<QCheckBox>("chkLeftTail"));
    QCOMPARE(frmShowSmp.chkLeftTail.Value, Integer(1));
    CompareWithForm();

    Click(Find<QPushButton>("cmdOK"));
    QVERIFY(IsTrue(G.LeftTail));
    QCOMPARE(G.HeadText, std::string("Student's unpaired t-test. 1-sided."));
  }

  void okAppliesTheDesign() {
    Pick(frmMain.mnuTest, UnpairedT);
    // LastPar stays 0 until OK applies the design, which shows that opening the form alone does
    // not apply it.
    QCOMPARE(G.LastPar, Integer(0));
    Click(Find<QPushButton>("cmdOK"));
    QVERIFY(G.LastPar > 0);
    QCOMPARE(G.HeadText, std::string("Student's unpaired t-test. 2-sided."));
  }

  void procedureAndTailsClicksRearrangeTheWholeForm() {
    Pick(frmMain.mnuPar, NormalDistribution);
    QVERIFY(!Find<QCheckBox>("chkLeftTail")->isHidden());
    QCOMPARE(Box(0)->text(), QString("&Non-Parametric Analysis"));
    // Remembers the height with the non-parametric box shown, so the end of the test can prove
    // that the form grows back to the same height.
    const int withBox = Selection()->height();

    // Two one-sided tests have no non-parametric variant: the box goes, the OK button keeps a row.
    Click(Option("optTails", 2));
    // The third tails option corresponds to NoOfTails 3, which is two one-sided tests.
    QCOMPARE(G.NoOfTails, Integer(3));
    QVERIFY(Box(0)->isHidden());
    CompareWithForm();

    // Choosing a confidence interval hides the left-tail box, moves the tails back to the second
    // option and disables the third option. The H1 frame loses its title.
    Click(Option("optProcedure", ConfInterval));
    QCOMPARE(G.Procedure, Integer(ConfInterval));
    QVERIFY(Find<QCheckBox>("chkLeftTail")->isHidden());
    QVERIFY(Option("optTails", 1)->isChecked());
    QVERIFY(!Option("optTails", 2)->isEnabled());
    QCOMPARE(Find<QGroupBox>("fraIntPar(0)")->title(), QString());
    CompareWithForm();

    Click(Option("optProcedure", Test));
    QVERIFY(!Find<QCheckBox>("chkLeftTail")->isHidden());
    QVERIFY(!Box(0)->isHidden());
    QCOMPARE(Selection()->height(), withBox);
  }

  void tickingOneOptionUnticksTheOtherOnScreen() {
    Pick(frmMain.mnuTest, UnpairedT);
    Click(Box(0));
    QVERIFY(Box(0)->isChecked());
    Click(Box(1));
    QVERIFY(Box(1)->isChecked());
    QVERIFY(!Box(0)->isChecked());
    // OptionValue is reached through CheckOption, which maps each on-screen box to its slot in the
    // design's option values.
    QCOMPARE(G.OptionValue[G.CheckOption[0]], Integer(0));
    QCOMPARE(G.OptionValue[G.CheckOption[1]], Integer(1));
  }

  void interchangeableChoiceIsStoredForItsGroup() {
    Pick(frmMain.mnuTest, UnpairedT);
    // The group is read before any click, so the stored choice is checked in the slot for that
    // group.
    const Integer group = G.IntParGroup[0];
    Click(Option("optIntPar0", 2));
    QCOMPARE(G.IntParChoice[group], Integer(2));
    Click(Option("optIntPar0", 0));
    QCOMPARE(G.IntParChoice[group], Integer(0));
    QVERIFY(!Option("optIntPar0", 2)->isChecked());
  }

  void monteCarloSessionNeverOffersPointEstimate() {
    Pick(frmMain.mnuFile, NewMonteCarlo);
    Pick(frmMain.mnuPar, NormalDistribution);
    QVERIFY(!Find<QGroupBox>("fraInterim")->isHidden());
    QVERIFY(!Option("optProcedure", PointEstimate)->isEnabled());
    for (int row = 0; row < List()->count(); ++row) {
      ClickEntry(row);
      QCOMPARE(G.ParListIndex, Integer(row));
      // For every list entry, the test first selects another procedure and then clicks the
      // disabled point-estimate button. The click must change nothing, so G.Procedure keeps the
      // procedure chosen before it.
      for (int procedure : {ConfInterval, Test}) {
        Click(Option("optProcedure", procedure));
        Click(Option("optProcedure", PointEstimate));
        QVERIFY(!Option("optProcedure", PointEstimate)->isEnabled());
        QVERIFY(!Option("optProcedure", PointEstimate)->isChecked());
        QCOMPARE(G.Procedure, Integer(procedure));
      }
    }
    CompareWithForm();
  }

  void interimAnalysesAreKeptUntilOk() {
    Pick(frmMain.mnuFile, NewMonteCarlo);
    Pick(frmMain.mnuTest, UnpairedT);
    Click(Option("optInterim", 3));
    // The interim choice is held in the form's option values and is copied to G.NoOfInterim only
    // when OK is pressed.
    QVERIFY(frmShowSmp.optInterim[3].Value);
    QCOMPARE(G.NoOfInterim, Integer(0));
    Click(Find<QPushButton>("cmdOK"));
    QCOMPARE(G.NoOfInterim, Integer(3));
  }

  void mirroringRunsNoHandler() {
    Pick(frmMain.mnuPar, NormalDistribution);
    // Writing form fields directly and then calling AfterEvent updates the widgets without running
    // their handlers. G therefore keeps ParListIndex 0 and NoOfTails 2.
    frmShowSmp.lstParList.ListIndex = 2;
    for (std::size_t i = 0; i < 3; ++i) frmShowSmp.optTails[i].Value = i == 0;
    FrmMainWindow::AfterEvent();
    QCOMPARE(List()->currentRow(), 2);
    QVERIFY(Option("optTails", 0)->isChecked());
    QCOMPARE(G.ParListIndex, Integer(0));
    QCOMPARE(G.NoOfTails, Integer(2));
  }

  void windowFollowsTheFormsHeight() {
    // Before any design has been chosen, the form height is 0 and the window is 1 pixel high.
    QCOMPARE(Selection()->height(), 1);
    Pick(frmMain.mnuTest, UnpairedT);
    const int test = Selection()->frameGeometry().height();
    QCOMPARE(test, Pixels(frmShowSmp.Height));
    Pick(frmMain.mnuPar, NormalDistribution);
    QCOMPARE(Selection()->frameGeometry().height(), Pixels(frmShowSmp.Height));
    QVERIFY(Selection()->height() > test);
    // A new session starts without a design: the title only.
    Pick(frmMain.mnuFile, NewCalculation);
    QCOMPARE(frmShowSmp.Height, 0);
    QCOMPARE(Selection()->height(), 1);
  }

  void focusMovedToAControlUnloadsTheParameterForm() {
    Pick(frmMain.mnuTest, UnpairedT);
    // Making the selection window active lets the click below move keyboard focus to the option.
    QApplication::setActiveWindow(Selection());
    // Marks the parameter form as loaded and shown, so the test can see the focus change unload
    // it.
    frmShowPar.Loaded = frmShowPar.Visible = true;
    Click(Option("optIntPar0", 0));
    QCOMPARE(QApplication::focusWidget(), Option("optIntPar0", 0));
    QVERIFY(!frmShowPar.Loaded);
  }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(SelectionWindowTest)
#include "test_selection_window.moc"
