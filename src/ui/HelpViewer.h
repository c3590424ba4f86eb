#pragma once
// The help window: shows the program's HTML help topics by context number, with a contents
// page, a keyword search and a page on using help.
#include <QWidget>
#include <map>
#include <vector>

#include "platform/Platform.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Opens the help documents of the help file (they live in the folder "help" beside it). A
  // viewer not on the screen yet opens beside the given window, clear of its menu bar.
  void Show(const QString& helpFile, HelpRequest request, int context,
            const QWidget* beside = nullptr);

  // The topic on view, for example "101.html".
  QString CurrentPage() const;
  // The keyword search, shown beside the topic only while searching.
  QWidget* SearchPane() const { return searchPane; }
  QLineEdit* SearchBox() const { return searchBox; }
  QListWidget* SearchResults() const { return results; }

 private:
  void Open(const QString& page);
  void LoadPages();
  // The topic of a context: its own page "<context>.html", or the page that declares the
  // context among those it documents, or the contents.
  QString PageForContext(int context) const;
  void Search(const QString& text);
  void PlaceBeside(const QWidget& window);

  QString folder;
  QWidget* searchPane;
  QLineEdit* searchBox;
  QListWidget* results;
  QTextBrowser* topic;
  // Page file with its title, keywords and text, for the search.
  struct Entry {
    QString page;
    QString title;
    QString keywords;
    QString text;
  };
  std::vector<Entry> entries;
  std::map<int, QString> sharedPages;  // context -> page that documents it with others
};
