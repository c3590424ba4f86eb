// The help window on the help pages of the source tree: every context number the program can
// ask for opens its own topic, and the search finds topics by keyword and by their text.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

#include "support/HelpContexts.h"
#include "support/HelpPages.h"
#include "ui/HelpViewer.h"

namespace {

// The viewer finds its pages in the folder "help" beside the help file.
const QString HelpFile = QString(VEXALOR_TESTS_DIR) + "/../Vexalor1.08.hlp";
const QString HelpFolder = QString(VEXALOR_TESTS_DIR) + "/../help/";

QString PageText(const QString& page) {
  QFile file(HelpFolder + page);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QStringList ResultPages(const HelpViewer& viewer) {
  QStringList pages;
  for (int i = 0; i < viewer.SearchResults()->count(); ++i)
    pages << viewer.SearchResults()->item(i)->data(Qt::UserRole).toString();
  return pages;
}

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void everyContextTheProgramAsksForOpensItsTopic() {
    HelpViewer viewer;
    for (const auto& [context, source] : ProgramHelpContexts()) {
      viewer.Show(HelpFile, HelpRequest::Context, context);
      const QString expected = source.need == TopicNeed::NoTopic
                                   ? "contents.html"
                                   : QString::fromStdString(TopicPageFor(context));
      QVERIFY2(!expected.isEmpty(), qPrintable(QString("no topic for %1").arg(context)));
      QVERIFY2(viewer.CurrentPage() == expected,
               qPrintable(QString("%1 (%2) opened %3")
                              .arg(context)
                              .arg(source.where.c_str(), viewer.CurrentPage())));
    }
  }

  void theThreeHelpCommandsOpenContentsSearchAndUsingHelp() {
    HelpViewer viewer;
    viewer.Show(HelpFile, HelpRequest::Contents, 0);
    QCOMPARE(viewer.CurrentPage(), QString("contents.html"));
    QVERIFY(viewer.SearchPane()->isHidden());
    viewer.Show(HelpFile, HelpRequest::HelpOnHelp, 0);
    QCOMPARE(viewer.CurrentPage(), QString("usinghelp.html"));
    viewer.Show(HelpFile, HelpRequest::KeywordSearch, 0);
    QVERIFY(!viewer.SearchPane()->isHidden());
    // With no word typed the list holds every topic but the placeholders of open designs.
    const QStringList all = ResultPages(viewer);
    QVERIFY(all.contains("2200.html"));
    QVERIFY(!all.contains("42100.html"));
  }

  void searchListsKeywordTopicsFirstThenTopicsThatUseTheWord() {
    HelpViewer viewer;
    viewer.Show(HelpFile, HelpRequest::KeywordSearch, 0);
    viewer.SearchBox()->setText("Wilcoxon");
    const QStringList pages = ResultPages(viewer);
    QVERIFY(pages.size() >= 3);
    QCOMPARE(pages.first(), QString("nonparametric.html"));  // a keyword of the option's topic
    QVERIFY(pages.contains("1210.html"));  // only in the text: the signed-rank example
    QVERIFY(pages.indexOf("1210.html") > pages.indexOf("nonparametric.html"));
    for (const QString& page : pages)
      QVERIFY2(PageText(page).contains("Wilcoxon", Qt::CaseInsensitive), qPrintable(page));
  }

  // The pages store an apostrophe as an entity; what a user types holds the character.
  void aTypedApostropheFindsTheKeywordsThatHoldOne() {
    HelpViewer viewer;
    viewer.Show(HelpFile, HelpRequest::KeywordSearch, 0);
    viewer.SearchBox()->setText("Fisher's exact");
    const QStringList pages = ResultPages(viewer);
    QVERIFY(pages.contains("305.html"));
    QVERIFY(pages.contains("42200.html"));
    QCOMPARE(viewer.SearchResults()->item(0)->text().contains("&#"), false);
  }

  void aWordOnlyInATopicsTextFindsItAndOpensIt() {
    HelpViewer viewer;
    viewer.Show(HelpFile, HelpRequest::KeywordSearch, 0);
    viewer.SearchBox()->setText("Sandomire");  // cited in the variance estimates only
    const QStringList pages = ResultPages(viewer);
    QVERIFY(!pages.isEmpty());
    QVERIFY(pages.contains("1231.html"));
    emit viewer.SearchResults()->itemClicked(
        viewer.SearchResults()->item(pages.indexOf("1231.html")));
    QCOMPARE(viewer.CurrentPage(), QString("1231.html"));
    viewer.SearchBox()->setText("no such word anywhere");
    QCOMPARE(viewer.SearchResults()->count(), 0);
  }
};

QTEST_MAIN(HelpViewerTest)
#include "test_help_viewer.moc"
