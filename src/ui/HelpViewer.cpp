/*
 * Builds a help window with a search pane, hidden at first, and a topic browser side by side in a
 * splitter. Show works out the help folder from the help file's path and re-reads the page index
 * only when that folder changes. It then opens the contents, the search, the page on using help or
 * a context's page. LoadPages turns each HTML file into a search entry and records the contexts it
 * declares. Search fills the result list with page names, and clicking a result or a link goes
 * through Open, which always reads the page from the current folder.
 */
#include "ui/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ui/Artwork.h"

namespace {

// Opened for the contents request, and the fallback for a context that has neither its own page
// nor a sharing page.
const QString ContentsPage = "contents.html";
const QString UsingHelpPage = "usinghelp.html";

// Returns capture group 1 of the first case-insensitive match, converted from HTML to plain
// trimmed text, or an empty string when nothing matches; for example "<title>A &amp; B</title>"
// gives "A & B".
QString FirstMatch(const QString& html, const QString& pattern) {
  const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = re.match(html);
  // The pages escape their texts; the list shows them as read.
  return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().trimmed()
                      : QString();
}

}  // namespace

// Qt::Window makes the viewer a top-level window even when it has a parent.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowIcon(ApplicationIcon());
  resize(820, 560);

  searchBox = new QLineEdit;
  searchBox->setPlaceholderText(tr("Type a keyword"));
  results = new QListWidget;
  connect(searchBox, &QLineEdit::textChanged, this, &HelpViewer::Search);
  // Both activation (Enter or double-click) and a single click open the page file name that Search
  // stored under Qt::UserRole.
  connect(results, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Open(item->data(Qt::UserRole).toString()); });
  connect(results, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Open(item->data(Qt::UserRole).toString()); });
  searchPane = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPane);
  searchLayout->setContentsMargins(0, 0, 0, 0);
  searchLayout->addWidget(searchBox);
  searchLayout->addWidget(results);
  searchPane->hide();

  topic = new QTextBrowser;
  // The browser does not follow links itself; only the link's file name is kept, so every link
  // resolves inside the current help folder.
  topic->setOpenLinks(false);
  connect(topic, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { Open(url.fileName()); });

  auto* splitter = new QSplitter;
  splitter->addWidget(searchPane);
  splitter->addWidget(topic);
  // Index 1 is the topic, so it takes the extra width while the search pane keeps its own size.
  splitter->setStretchFactor(1, 3);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);
}

void HelpViewer::Show(const QString& helpFile, HelpRequest request, int context,
                      const QWidget* beside) {
  // Backslashes become slashes so a Windows-style path still splits into folder and name;
  // "graphs.hlp" gives the title "graphs Help".
  const QFileInfo file(QString(helpFile).replace('\\', '/'));
  setWindowTitle(file.completeBaseName() + tr(" Help"));
  const QString newFolder = file.absolutePath() + "/help";
  // Pages are indexed once per folder, so files added to the same folder later are not seen.
  if (newFolder != folder) {
    folder = newFolder;
    LoadPages();
  }
  switch (request) {
    case HelpRequest::Contents:
      searchPane->hide();
      Open(ContentsPage);
      break;
    case HelpRequest::KeywordSearch:
      searchPane->show();
      searchBox->clear();
      // An empty needle matches every entry, so the pane opens listing all topics.
      Search(QString());
      searchBox->setFocus();
      break;
    case HelpRequest::HelpOnHelp: Open(UsingHelpPage); break;
    case HelpRequest::Context: Open(PageForContext(context)); break;
  }
  // Only the first showing is placed; a viewer already on screen keeps wherever the user moved it.
  if (!isVisible() && beside != nullptr) PlaceBeside(*beside);
  show();
  raise();
  activateWindow();
}

// Tries right of the window, then left, then over the screen's right edge. With the screen at x 0
// to 1919, main right edge 1500 and outer width 830, the right side fails (1501 + 830 > 1920). The
// left side fails too (100 - 830 < 0), so x becomes 1090.
void HelpViewer::PlaceBeside(const QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  const QRect main = window.frameGeometry();
  const QSize frame = frameGeometry().size() - size();
  QSize outer = frameGeometry().size().boundedTo(screen.size());
  QPoint at(main.right() + 1, main.top());
  if (at.x() + outer.width() > screen.right() + 1) at.setX(main.left() - outer.width());
  if (at.x() < screen.left()) {
    // Neither side has room: over the main window's right part, below its menu bar.
    const auto* menuBar = window.findChild<QMenuBar*>();
    const int belowMenu =
        menuBar != nullptr ? menuBar->mapToGlobal(QPoint(0, menuBar->height())).y() : main.top();
    at = QPoint(screen.right() + 1 - outer.width(), belowMenu);
    outer.setHeight(std::min(outer.height(), screen.bottom() + 1 - belowMenu));
  }
  // The upper bound is at least screen.top(), so a window taller than the screen still gets a
  // valid clamp range and its top stays visible.
  at.setY(std::clamp(at.y(), screen.top(),
                     std::max(screen.top(), screen.bottom() + 1 - outer.height())));
  // The outer size includes the frame, while resize() sets the inner size, so the frame is
  // subtracted.
  resize(outer - frame);
  move(at);
}

QString HelpViewer::CurrentPage() const { return topic->source().fileName(); }

void HelpViewer::Open(const QString& page) {
  // The page is relative to the current folder, so Show must have set the folder first.
  topic->setSource(QUrl::fromLocalFile(folder + "/" + page));
}

// For context 101 this gives "101.html" if that file exists, then any page listing 101 in its
// contexts meta tag, else the contents.
QString HelpViewer::PageForContext(int context) const {
  const QString page = QString::number(context) + ".html";
  if (QFileInfo::exists(folder + "/" + page)) return page;
  const auto shared = sharedPages.find(context);
  return shared != sharedPages.end() ? shared->second : ContentsPage;
}

void HelpViewer::LoadPages() {
  entries.clear();
  sharedPages.clear();
  const QDir dir(folder);
  // Pages are read in name order, so when two pages claim the same context, the one later in that
  // order wins. A non-numeric context word becomes 0.
  for (const QString& page : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(page));
    // An unreadable file is skipped entirely: it is neither searchable nor reachable by context.
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(file.readAll());
    const QString contexts = FirstMatch(html, "<meta name=\"vexalor-contexts\" content=\"(.*?)\"");
    for (const QString& context : contexts.split(' ', Qt::SkipEmptyParts))
      sharedPages[context.toInt()] = page;
    // Topics of designs still without calculations are for F1 only.
    if (html.contains("<meta name=\"vexalor-topic\" content=\"placeholder\">")) continue;
    // Contexts are recorded before the placeholder check, so placeholder pages stay reachable by
    // context but never appear in search.
    entries.push_back({page, FirstMatch(html, "<title>(.*?)</title>"),
                       FirstMatch(html, "<meta name=\"keywords\" content=\"(.*?)\""),
                       QTextDocumentFragment::fromHtml(html).toPlainText()});
  }
}

// Topics whose title or keywords hold the text come first, then those that only use it in
// their text; each group in alphabetical order.
void HelpViewer::Search(const QString& text) {
  results->clear();
  const QString needle = text.trimmed();
  // These hold pointers into entries, which stays unchanged while the search runs.
  std::vector<const Entry*> byKeyword, byText;
  for (const Entry& entry : entries) {
    // The else-if puts each topic in at most one group, so a title or keyword hit is never listed
    // twice.
    if (needle.isEmpty() || entry.title.contains(needle, Qt::CaseInsensitive) ||
        entry.keywords.contains(needle, Qt::CaseInsensitive))
      byKeyword.push_back(&entry);
    else if (entry.text.contains(needle, Qt::CaseInsensitive))
      byText.push_back(&entry);
  }
  for (std::vector<const Entry*>* group : {&byKeyword, &byText}) {
    std::sort(group->begin(), group->end(), [](const Entry* a, const Entry* b) {
      return a->title.localeAwareCompare(b->title) < 0;
    });
    for (const Entry* entry : *group) {
      // The list owns the item; its user data is the page file name that the click handlers open.
      auto* item = new QListWidgetItem(entry->title, results);
      item->setData(Qt::UserRole, entry->page);
    }
  }
}
