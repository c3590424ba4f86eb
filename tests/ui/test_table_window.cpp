// A Table session in the desktop program: the parameter form's widgets, the table drawn in the
// Table window, and Cancel of a long series through the real button.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "ProgramUnderTest.h"
#include "design/SELLIST.h"
#include "drivers/POWERINT.h"
#include "forms/FrmShowPar.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "ui/frmShowPar.h"
#include "ui/frmTable.h"

namespace {

enum Position : Integer { Power = 1, H1 = 3, Size1 = 5 };

bool HasInk(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

}  // namespace

class TableWindowTest : public QObject {
  Q_OBJECT

 private:
  ProgramUnderTest program;

  FrmShowParWindow* Form() { return program.window->ParameterWindow(); }
  FrmTableWindow* View() {
    return qobject_cast<FrmTableWindow*>(program.window->SessionView(KindTable, 1));
  }

  // File New Table, the unpaired t-test, OK on the selection form.
  void OpenTable() {
    program.Click(frmMain.mnuFile, 1);
    program.Click(frmMain.mnuTest, 0);
    cmdOK_Click();
    FrmMainWindow::AfterEvent();
    QVERIFY(View() != nullptr);
    QVERIFY(Form()->isVisible());
  }
  void Choose(int role, int position) {
    QComboBox* list = Form()->RoleList(role);
    list->setCurrentIndex(position);
    emit list->activated(position);
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  void PowerOverSampleSize(const QString& zValues) {
    Choose(0, Power);
    Choose(1, Size1);
    Choose(2, H1);
    Type(Form()->XBox(0), "10");
    Type(Form()->XBox(1), "1000");
    Type(Form()->XBox(2), "10");
    Type(Form()->ZBox(), zValues);
  }

 private slots:
  void init() { program.Start(); }
  void cleanup() { program.Stop(); }

  void theFormsWidgetsSetUpASeriesAndTheTableIsDrawn() {
    OpenTable();
    QCOMPARE(Form()->RoleList(1)->count(), 7);
    PowerOverSampleSize("0.3 0.5 0.8");
    QCOMPARE(G.XPar, Integer(Size1));
    QCOMPARE(frmShowPar.txtZValue.Text, std::string("0.3 0.5 0.8"));
    QTest::mouseClick(Form()->OKButton(), Qt::LeftButton);
    QVERIFY(IsTrue(G.ResultValid));
    QVERIFY(View()->EditButton()->isVisible());
    QVERIFY(HasInk(View()->Picture()->pixmap()));
    // A hundred rows do not fit the window: the vertical bar shows and moves the picture.
    QVERIFY(View()->VerticalBar()->isVisible());
    View()->VerticalBar()->setValue(40);
    QCOMPARE(View()->Picture()->y(), -40);
    QVERIFY(program.platform.messages.empty());
  }

  // A table of many z values is a picture of hundreds of megabytes: copying it on every event
  // made the program crawl. Events that draw nothing leave the shown picture alone.
  void eventsThatDrawNothingDoNotCopyThePictureAgain() {
    OpenTable();
    PowerOverSampleSize("0.3 0.5 0.8");
    QTest::mouseClick(Form()->OKButton(), Qt::LeftButton);
    const qint64 shown = View()->Picture()->pixmap().cacheKey();
    View()->VerticalBar()->setValue(40);
    FrmMainWindow::AfterEvent();
    QCOMPARE(View()->Picture()->pixmap().cacheKey(), shown);
    QVERIFY(HasInk(View()->Picture()->pixmap()));
  }

  void aRefusedSeriesShowsItsMessageAndDrawsNothing() {
    OpenTable();
    PowerOverSampleSize("0.5");
    Type(Form()->XBox(2), "0");
    QTest::mouseClick(Form()->OKButton(), Qt::LeftButton);
    QCOMPARE(program.platform.messages.size(), std::size_t(1));
    QCOMPARE(program.platform.messages[0].text, std::string("Xstep must be # 0"));
    QVERIFY(!View()->EditButton()->isVisible());
    QCOMPARE(Form()->XBox(2)->text(), QString("0"));
  }

  void cancelStopsALongSeriesWithNothingDrawn() {
    OpenTable();
    // Sample sizes for 100 powers and 30000 differences take some seconds even on a fast machine.
    QString many;
    for (int k = 1; k <= 30000; ++k) many += QString::number(0.2 + k * 0.00001, 'f', 5) + " ";
    Choose(0, Size1);
    Choose(1, Power);
    Choose(2, H1);
    Type(Form()->XBox(0), "0.5");
    Type(Form()->XBox(1), "0.995");
    Type(Form()->XBox(2), "0.005");
    frmShowPar.txtZValue.Text = many.toStdString();
    frmShowPar_ValueChange(frmShowPar.txtZValue);
    bool sawProgress = false;
    bool clicked = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
      if (clicked || Form()->OKButton()->text() != "Cancel") return;
      sawProgress =
          Form()->Progress()->isVisible() && IsTrue(G.Busy) && !View()->Picture()->isEnabled();
      clicked = true;
      QTest::mouseClick(Form()->OKButton(), Qt::LeftButton);
    });
    watcher.start(50);
    QTest::mouseClick(Form()->OKButton(), Qt::LeftButton);
    watcher.stop();
    QVERIFY(clicked);
    QVERIFY(sawProgress);
    QVERIFY(!IsTrue(G.ResultValid));
    QVERIFY(!IsTrue(G.Busy));
    QVERIFY(!IsTrue(G.AbortFlag));
    QCOMPARE(Form()->OKButton()->text(), QString("OK"));
    QVERIFY(!Form()->Progress()->isVisible());
    QVERIFY(View()->Picture()->isEnabled());
    QVERIFY(!View()->EditButton()->isVisible());
    QVERIFY(program.platform.messages.empty());
    QCOMPARE(Form()->XBox(1)->text(), QString("0.995"));
  }
};

QTEST_MAIN(TableWindowTest)
#include "test_table_window.moc"
