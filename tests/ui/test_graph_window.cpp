// The Graph window on the screen and graph picture files: the picture drawn at the window's
// size, the format dialog, and PNG, SVG and PDF files of a given size.
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramUnderTest.h"
#include "drivers/SETOTHER.h"
#include "forms/FrmEditGraph.h"
#include "forms/FrmMain.h"
#include "forms/SessionWindows.h"
#include "graphfile/GraphFile.h"
#include "state/DIMGLOB.h"
#include "ui/QtSurface.h"
#include "ui/frmEditGraph.h"
#include "ui/frmGraph.h"
#include "ui/frmMain.h"

namespace {

// A power series of three curves over x = 10, 20, ..., 100, as after a calculation.
void GiveTheSessionASeries() {
  // The data a Graph window draws from: title lines, Z label and values, and X and Y values
  // indexed from 1, with index 0 of each left at 0.
  G.TitleLines = {"Student's unpaired t-test. 2-sided.",
                  "Significance Level=.05    Standard Deviation=1"};
  G.ZAxisLabel = "H1: Mean 2 - Mean 1";
  G.ZValues = {0, 0.3f, 0.5f, 0.8f};
  G.XValues.assign(11, 0);
  G.YValues.assign(11, std::vector<Single>(4, 0));
  for (int i = 1; i <= 10; ++i) {
    // Curve z at x is 1 - exp(-z·z·x/20). For z 0.5 and x 20 that is 1 - exp(-0.25) ≈ 0.221, so
    // the curves rise with x and with z.
    G.XValues[i] = static_cast<Single>(10 * i);
    for (int z = 1; z <= 3; ++z)
      G.YValues[i][z] = 1 - std::exp(-G.ZValues[z] * G.ZValues[z] * G.XValues[i] / 20);
  }
  // The X axis holds its caption and the values 10, 100 and 10. The Y axis holds only its caption,
  // and its three values are empty.
  G.XAxis = {"Sample Size 1", "10", "100", "10"};
  G.YAxis = {"Power", "", "", ""};
  G.ParLowLimit[G.ParIndex[G.CalcPar]] = 0;
}

// Pixels that are neither white nor the grid's grey: text, frame and curves.
int InkedPixels(const QImage& image) {
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Colours are compared exactly, so anti-aliased shades of the grid count as ink as well.
      if (p != qRgb(255, 255, 255) && p != qRgb(192, 192, 192)) ++inked;
    }
  return inked;
}

}  // namespace

class GraphWindowTest : public QObject {
  Q_OBJECT

 private:
  ProgramUnderTest program;
  FrmGraphWindow* View() {
    return qobject_cast<FrmGraphWindow*>(program.window->SessionView(KindGraph, 1));
  }

  void NewGraphWithASeries() {
    program.Click(frmMain.mnuFile, FileNewGraph);
    GiveTheSessionASeries();
    // The result is marked valid before the refresh that follows every event.
    G.ResultValid = TrueFlag;
    FrmMainWindow::AfterEvent();
    QVERIFY(View() != nullptr);
  }

 private slots:
  void init() { program.Start(); }
  void cleanup() { program.Stop(); }

  void pictureIsDrawnAtTheWindowsSizeWhenItChanges() {
    NewGraphWithASeries();
    View()->resize(700, 450);
    // QTRY waits until the resize has left a picture in picPlot.
    QTRY_VERIFY(GraphForms[1].picPlot.Picture != nullptr);
    // The picture is a QtSurface. Its image must have the size of the window's picture widget and
    // hold more than 500 inked pixels.
    const QImage image = dynamic_cast<QtSurface&>(*GraphForms[1].picPlot.Picture).Image();
    QCOMPARE(image.size(), View()->Picture()->size());
    QVERIFY(InkedPixels(image) > 500);
    QVERIFY(!GraphForms[1].txtHide.Visible);
    // The button sits inside the picture's lower right corner.
    const QRect button = View()->EditButton()->geometry();
    const QRect picture = View()->Picture()->geometry();
    QVERIFY(picture.contains(button));
    // The Edit button lies inside the picture and less than 15 pixels from its right edge.
    QVERIFY(picture.right() - button.right() < 15);
  }

  void editButtonOpensTheFormatDialogAndOkRedraws() {
    NewGraphWithASeries();
    View()->resize(700, 450);
    bool shown = false;
    std::string typed;
    // The zero timer runs the lambda from the event loop once the click has opened the dialog. The
    // checks after the click rely on it having run by then.
    QTimer::singleShot(0, this, [&] {
      FrmEditGraphDialog* dialog = program.window->EditGraphDialog();
      shown = dialog->isVisible();
      dialog->YValue(3)->selectAll();
      // The form struct keeps "0,25" as it was typed; after OK the axis value is stored as " .25".
      QTest::keyClicks(dialog->YValue(3), "0,25");
      typed = frmEditGraph.txtYAxisValue[3].Text;
      dialog->OkButton()->click();
      dialog->CancelButton()->click();
    });
    View()->EditButton()->click();
    QVERIFY(shown);
    QCOMPARE(typed, std::string("0,25"));
    QCOMPARE(G.YAxis[3], std::string(" .25"));
    QVERIFY(!frmEditGraph.Visible);
  }

  void writesPictureFilesOfTheGivenSize() {
    NewGraphWithASeries();
    QTemporaryDir dir;
    const std::string png = dir.filePath("graph.png").toStdString();
    const std::string svg = dir.filePath("graph.SVG").toStdString();
    const std::string pdf = dir.filePath("graph.pdf").toStdString();
    // An empty string from WriteGraphFile means the file was written. graph.SVG shows that the
    // extension is matched regardless of case.
    QCOMPARE(WriteGraphFile(png, 1000, 700), std::string());
    QCOMPARE(WriteGraphFile(svg, 1000, 700), std::string());
    QCOMPARE(WriteGraphFile(pdf, 640, 480), std::string());

    QImage image(QString::fromStdString(png));
    QCOMPARE(image.size(), QSize(1000, 700));
    QVERIFY(InkedPixels(image) > 1000);

    QFile svgFile(QString::fromStdString(svg));
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    QVERIFY(svgText.contains("<svg"));
    // The SVG's viewBox carries the requested size in pixels.
    QVERIFY(svgText.contains("viewBox=\"0 0 1000 700\""));
    // The Y caption may appear whole or as its first letter in a separate text element, and either
    // form is accepted.
    QVERIFY(svgText.contains("Power") || svgText.contains(">P<"));

    QFile pdfFile(QString::fromStdString(pdf));
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdfText = pdfFile.readAll();
    QVERIFY(pdfText.startsWith("%PDF-"));
    // 640 x 480 pixels at 96 dpi, in points.
    const QRegularExpressionMatch box =
        QRegularExpression("/MediaBox \\[([^\\]]*)\\]").match(QString::fromLatin1(pdfText));
    const QStringList corners = box.captured(1).simplified().split(' ');
    QCOMPARE(corners.size(), 4);
    // 640 x 480 pixels at 96 dpi is 480 x 360 points (times 72/96); captures 2 and 3 of the
    // MediaBox are its upper right corner.
    QCOMPARE(corners[2].toDouble(), 480.0);
    QCOMPARE(corners[3].toDouble(), 360.0);
  }

  void refusesNamesAndPlacesItCannotWrite() {
    NewGraphWithASeries();
    QTemporaryDir dir;
    // Each refusal returns its message in place of the empty string: an unknown extension, a
    // folder that does not exist, and a width of 0.
    QCOMPARE(WriteGraphFile(dir.filePath("graph.gif").toStdString(), 100, 100),
             std::string("the picture file must end in .png, .svg or .pdf"));
    const std::string nowhere = dir.filePath("missing/graph.png").toStdString();
    QCOMPARE(WriteGraphFile(nowhere, 100, 100), "cannot write " + nowhere);
    QCOMPARE(WriteGraphFile(dir.filePath("g.png").toStdString(), 0, 100),
             std::string("the picture must be at least 1 pixel wide and high"));
  }
};

// Builds a main that runs every private slot of GraphWindowTest.
QTEST_MAIN(GraphWindowTest)
#include "test_graph_window.moc"
