#include "ui/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/Artwork.h"

namespace {

const QString ContentsPage = "contents.html";
const QString UsingHelpPage = "usinghelp.html";

QString FirstMatch(const QString& html, const QString& pattern) {
  const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = re.match(html);
  // The pages escape their texts; the list shows them as read.
  return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().trimmed()
                      : QString();
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowIcon(ApplicationIcon());
  resize(820, 560);

  searchBox = new QLineEdit;
  searchBox->setPlaceholderText(tr("Type a keyword"));
  results = new QListWidget;
  connect(searchBox, &QLineEdit::textChanged, this, &HelpViewer::Search);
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
  topic->setOpenLinks(false);
  connect(topic, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { Open(url.fileName()); });

  auto* splitter = new QSplitter;
  splitter->addWidget(searchPane);
  splitter->addWidget(topic);
  splitter->setStretchFactor(1, 3);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);
}

void HelpViewer::Show(const QString& helpFile, HelpRequest request, int context, const QWidget* beside) {
  const QFileInfo file(QString(helpFile).replace('\\', '/'));
  setWindowTitle(file.completeBaseName() + tr(" Help"));
  const QString newFolder = file.absolutePath() + "/help";
  if (newFolder != folder) {
    folder = newFolder;
    LoadKeywords();
  }
  switch (request) {
    case HelpRequest::Contents:
      searchPane->hide();
      Open(ContentsPage);
      break;
    case HelpRequest::KeywordSearch:
      searchPane->show();
      searchBox->clear();
      Search(QString());
      searchBox->setFocus();
      break;
    case HelpRequest::HelpOnHelp: Open(UsingHelpPage); break;
    case HelpRequest::Context: {
      const QString page = QString::number(context) + ".html";
      Open(QFileInfo::exists(folder + "/" + page) ? page : ContentsPage);
      break;
    }
  }
  if (!isVisible() && beside != nullptr) PlaceBeside(*beside);
  show();
  raise();
  activateWindow();
}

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
    const int belowMenu = menuBar != nullptr ? menuBar->mapToGlobal(QPoint(0, menuBar->height())).y() : main.top();
    at = QPoint(screen.right() + 1 - outer.width(), belowMenu);
    outer.setHeight(std::min(outer.height(), screen.bottom() + 1 - belowMenu));
  }
  at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height())));
  resize(outer - frame);
  move(at);
}

QString HelpViewer::CurrentPage() const { return topic->source().fileName(); }

void HelpViewer::Open(const QString& page) {
  topic->setSource(QUrl::fromLocalFile(folder + "/" + page));
}

void HelpViewer::LoadKeywords() {
  entries.clear();
  const QDir dir(folder);
  for (const QString& page : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(page));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(file.readAll());
    entries.push_back({page, FirstMatch(html, "<title>(.*?)</title>"),
                       FirstMatch(html, "<meta name=\"keywords\" content=\"(.*?)\"")});
  }
}

void HelpViewer::Search(const QString& text) {
  results->clear();
  const QString needle = text.trimmed();
  for (const Entry& entry : entries) {
    if (!needle.isEmpty() && !entry.title.contains(needle, Qt::CaseInsensitive) &&
        !entry.keywords.contains(needle, Qt::CaseInsensitive))
      continue;
    auto* item = new QListWidgetItem(entry.title, results);
    item->setData(Qt::UserRole, entry.page);
  }
  results->sortItems();
}
