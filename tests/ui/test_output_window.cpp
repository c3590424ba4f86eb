// Edit Copy and File Print of a Calculation through the output window: the clipboard's rich
// text beside the plain text, and the print dialog cancelled or printing to a PDF file.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ProgramUnderTest.h"
#include "design/SELLIST.h"
#include "forms/FrmMain.h"
#include "forms/FrmOutput.h"
#include "ui/frmMain.h"
#include "ui/frmOutput.h"

class OutputWindowTest : public QObject {
  Q_OBJECT
 private:
  ProgramUnderTest program;

  void OpenDesign() {
    program.Click(frmMain.mnuFile, 0);
    program.Click(frmMain.mnuTest, 0);
    cmdOK_Click();
    FrmMainWindow::AfterEvent();
  }

  // Runs the menu item; while the output window is open, checks it and clicks the button.
  void ThroughOutputWindow(const Menu& menu, int index, bool copy) {
    bool seen = false;
    // Posted with a zero delay, the check runs inside the event loop that keeps the output window
    // open while program.Click below has not yet returned, so seen, captured by reference, is
    // still alive.
    QTimer::singleShot(0, [&] {
      FrmOutputDialog* dialog = program.window->OutputDialog();
      seen = dialog->isVisible();
      QVERIFY(seen);
      QVERIFY(!dialog->Picture()->pixmap().isNull());
      // Copy shows only the Copy button and printing only the Print button, so one flag checks
      // both.
      QCOMPARE(dialog->CopyButton()->isVisible(), copy);
      QCOMPARE(dialog->PrintButton()->isVisible(), !copy);
      (copy ? dialog->CopyButton() : dialog->PrintButton())->click();
    });
    program.Click(menu, index);
    // Checked again here because a failing QVERIFY in the lambda only leaves the lambda, and a
    // check that never ran leaves seen false.
    QVERIFY(seen);
    // Clicking the button must close the window and unload its form.
    QVERIFY(!program.window->OutputDialog()->isVisible());
    QVERIFY(!frmOutput.Loaded);
  }

 private slots:
  void init() { program.Start(); }
  void cleanup() { program.Stop(); }

  void copyPutsTheRichTextBesideThePlainText() {
    OpenDesign();
    ThroughOutputWindow(frmMain.mnuEdit, 0, true);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    for (const char* type : {"text/rtf", "text/richtext", "application/rtf"}) {
      QVERIFY2(data->hasFormat(type), type);
      // All three formats carry the same RTF document, recognised by its Arial font table at the
      // start and the paragraph marks closing it.
      QVERIFY(data->data(type).startsWith("{\\rtf0\\ansi{\\fonttbl\\f1\\fnil Arial;}"));
      QVERIFY(data->data(type).endsWith("\\par \\par}}"));
    }
    QVERIFY(data->text().contains("Significance Level:"));
    QVERIFY(data->text().contains("Student's unpaired t-test. 2-sided."));
    // Copying answers with exactly one message box, the confirmation.
    QCOMPARE(program.platform.messages.size(), std::size_t(1));
    QCOMPARE(program.platform.messages[0].text,
             std::string("Calculation 1 has been Copied to the Clipboard"));
    QCOMPARE(program.platform.messages[0].title, std::string("Copy"));
  }

  void aCancelledPrintDialogPrintsNothingAndSaysNothing() {
    OpenDesign();
    ThroughOutputWindow(frmMain.mnuFile, 10, false);
    QCOMPARE(program.platform.printDialogs, 1);
    QVERIFY(program.platform.messages.empty());
  }

  void printingToAPdfFileWritesThePage() {
    QTemporaryDir folder;
    // Set before the design opens, the PDF path makes the platform's print dialog print to that
    // file; without it, as in the test above, the dialog is only counted.
    program.platform.printToPdf = folder.filePath("calc.pdf").toStdString();
    OpenDesign();
    ThroughOutputWindow(frmMain.mnuFile, 10, false);
    QVERIFY(QFileInfo(folder.filePath("calc.pdf")).size() > 0);
    QVERIFY(program.platform.messages.empty());
  }
};

QTEST_MAIN(OutputWindowTest)
#include "test_output_window.moc"
