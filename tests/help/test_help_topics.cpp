// The help topics against the program: every context number the program can ask for has its
// topic, every worked example shows what the program calculates, the menu pages lead to the
// topics of their designs, the keyword index matches the topics, and every link leads somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "help/HelpExamples.h"
#include "support/HelpContexts.h"
#include "support/HelpPages.h"

namespace {

const std::string HelpFolder = HelpPagesFolder();

std::string PagePath(const std::string& page) { return HelpFolder + "/" + page; }
bool PageExists(const std::string& page) { return std::filesystem::exists(PagePath(page)); }

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The pages the HTML links to, without anchors on the same page.
std::set<std::string> LinkedPages(const std::string& html) {
  const std::regex link("href=\"([^\"#]*)(#[^\"]*)?\"");
  std::set<std::string> pages;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator();
       ++it)
    if ((*it)[1].length() > 0) pages.insert((*it)[1].str());
  return pages;
}

std::vector<std::string> HelpPageNames() {
  std::vector<std::string> pages;
  for (const auto& file : std::filesystem::directory_iterator(HelpFolder))
    if (file.path().extension() == ".html") pages.push_back(file.path().filename().string());
  return pages;
}

using KeywordIndex = std::map<std::string, std::set<std::string>>;  // lowercase keyword -> pages

// The keywords of the pages' meta lines, split at the commas as the Search tab lists them;
// placeholders are left out of the search, and the index does not index itself.
KeywordIndex KeywordsOfThePages() {
  const std::regex meta("<meta name=\"keywords\" content=\"([^\"]*)\">");
  KeywordIndex index;
  for (const std::string& page : HelpPageNames()) {
    const std::string html = ReadFileText(PagePath(page));
    std::smatch m;
    if (page == "keywords.html" || IsPlaceholder(html) || !std::regex_search(html, m, meta))
      continue;
    std::istringstream list(m[1].str());
    for (std::string keyword; std::getline(list, keyword, ',');) {
      keyword = std::regex_replace(keyword, std::regex("^\\s+|\\s+$"), "");
      if (!keyword.empty()) index[Lowercase(keyword)].insert(page);
    }
  }
  return index;
}

// The entries of keywords.html: "<li><b>keyword</b>: links</li>".
KeywordIndex KeywordIndexPage() {
  const std::string html = ReadFileText(PagePath("keywords.html"));
  const std::regex entry("<li><b>([^<]*)</b>:(.*)</li>");
  KeywordIndex index;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), entry);
       it != std::sregex_iterator(); ++it)
    index[Lowercase((*it)[1].str())] = LinkedPages((*it)[2].str());
  return index;
}

bool SpeaksOfALaterVersion(const std::string& html) {
  return Lowercase(PlainText(html)).find("later version") != std::string::npos;
}

// The enumeration drives the program through every design; the suite does it once.
class HelpTopics : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { all = ProgramHelpContexts(); }
  static inline std::map<int, ContextSource> all;
  const std::map<int, ContextSource>* contexts = &all;
};

TEST_F(HelpTopics, TheProgramAsksForTheKnownKindsOfContext) {
  // A sanity check of the enumeration itself: menus, windows and both computing families.
  for (int context : {100, 101, 113, 201, 301, 302, 401, 411, 503, 1, 2200, 11100, 1212, 2242})
    EXPECT_EQ(contexts->count(context), 1u) << context;
  EXPECT_EQ(contexts->at(2200).need, TopicNeed::Topic);
  EXPECT_EQ(contexts->at(0).need, TopicNeed::NoTopic);  // main window, splash, Help menu
}

TEST_F(HelpTopics, EveryContextHasATopicThatIsNoPlaceholderUnlessTheDesignIsOpen) {
  for (const auto& [context, source] : *contexts) {
    if (source.need == TopicNeed::NoTopic) continue;  // the viewer shows the contents
    const std::string page = TopicPageFor(context);
    ASSERT_NE(page, "") << "no topic for " << context << ", asked for by " << source.where;
    if (source.need == TopicNeed::Topic) {
      EXPECT_FALSE(IsPlaceholder(ReadFileText(PagePath(page))))
          << page << " is a placeholder, asked for by " << source.where;
    }
  }
}

TEST_F(HelpTopics, EveryComputingDesignTopicHasItsSectionsAndAWorkedExample) {
  const char* sections[] = {"tests",           "parameters", "formula", "source",
                            "interchangeable", "example",    "novalue"};
  for (const auto& [context, source] : *contexts) {
    if (!source.design || source.need != TopicNeed::Topic) continue;
    const std::string page = TopicPageFor(context);
    const std::string html = ReadFileText(PagePath(page));
    for (const char* section : sections)
      EXPECT_TRUE(html.find(std::string("id=\"") + section + "\"") != std::string::npos)
          << page << " lacks the section " << section;
    EXPECT_TRUE(html.find("class=\"example\"") != std::string::npos)
        << page << " has no worked example";
  }
}

TEST_F(HelpTopics, EveryWorkedExampleShowsWhatTheProgramCalculates) {
  const std::vector<HelpExample> examples = ReadHelpExamples(HelpFolder);
  ASSERT_FALSE(examples.empty());
  std::set<int> designsShown;
  for (const HelpExample& example : examples) {
    SCOPED_TRACE(example.page + ": " + example.design);
    const ProgramResult shown = RunHelpExample(example);
    ASSERT_EQ(shown.problem, "");
    designsShown.insert(shown.context);
    EXPECT_EQ(TopicPageFor(shown.context), example.page)
        << "the example belongs to the topic of context " << shown.context;
    EXPECT_EQ(shown.design, example.design);
    ASSERT_EQ(shown.rows.size(), example.rows.size())
        << "the example lists other parameters than the program";
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
      EXPECT_EQ(shown.rows[i].label, example.rows[i].label) << "row " << i;
      EXPECT_EQ(shown.rows[i].value, example.rows[i].value) << shown.rows[i].label;
      EXPECT_EQ(shown.rows[i].solved, example.rows[i].solved) << shown.rows[i].label;
    }
  }
  // Every computing design has an example of its own, also where designs share a topic.
  for (const auto& [context, source] : *contexts) {
    if (source.design && source.need == TopicNeed::Topic) {
      EXPECT_EQ(designsShown.count(context), 1u) << "no worked example of " << source.where;
    }
  }
}

TEST_F(HelpTopics, EveryMenuItemPageLinksTheTopicsOfItsDesigns) {
  std::map<int, std::set<std::string>> topicsOfItem;
  for (const auto& [context, source] : *contexts)
    if (source.design && source.need == TopicNeed::Topic)
      topicsOfItem[source.menuItem].insert(TopicPageFor(context));
  ASSERT_EQ(topicsOfItem.count(0), 0u) << "a design without its menu item";
  for (const auto& [item, topics] : topicsOfItem) {
    const std::string page = TopicPageFor(item);
    const std::set<std::string> linked = LinkedPages(ReadFileText(PagePath(page)));
    for (const std::string& topic : topics)
      EXPECT_EQ(linked.count(topic), 1u) << page << " does not link the topic " << topic;
  }
}

// A page that promises calculations for later misleads once the design calculates.
TEST_F(HelpTopics, NoPageSpeaksOfALaterVersionForADesignThatCalculates) {
  std::set<int> openItems, computingItems;
  for (const auto& [context, source] : *contexts) {
    if (source.need == TopicNeed::OpenDesign) openItems.insert(source.menuItem);
    if (source.design && source.need == TopicNeed::Topic) computingItems.insert(source.menuItem);
  }
  if (openItems.empty()) {
    // Then no page, menus, contents and keyword index included, has a reason to.
    for (const std::string& page : HelpPageNames())
      EXPECT_FALSE(SpeaksOfALaterVersion(ReadFileText(PagePath(page)))) << page;
    return;
  }
  for (int item : computingItems) {
    if (openItems.count(item) != 0) continue;
    const std::string page = TopicPageFor(item);
    EXPECT_FALSE(SpeaksOfALaterVersion(ReadFileText(PagePath(page)))) << page;
  }
}

TEST(HelpPages, TheKeywordIndexListsEveryKeywordOfEveryTopicAndNoOther) {
  const KeywordIndex expected = KeywordsOfThePages();
  const KeywordIndex listed = KeywordIndexPage();
  for (const auto& [keyword, pages] : expected) {
    const auto entry = listed.find(keyword);
    if (entry == listed.end()) {
      ADD_FAILURE() << "keywords.html lacks the keyword " << keyword;
      continue;
    }
    for (const std::string& page : pages)
      EXPECT_EQ(entry->second.count(page), 1u) << keyword << " does not list " << page;
  }
  for (const auto& [keyword, pages] : listed) {
    const auto entry = expected.find(keyword);
    if (entry == expected.end()) {
      ADD_FAILURE() << "keywords.html lists " << keyword << ", the keyword of no page";
      continue;
    }
    for (const std::string& page : pages)
      EXPECT_EQ(entry->second.count(page), 1u)
          << keyword << " lists " << page << ", whose keywords do not name it";
  }
}

// The search list and the keyword index name pages by their titles: two equal titles would be
// two entries nobody can tell apart.
TEST(HelpPages, EveryLinkLeadsToAPageAndEveryPageHasATitleOfItsOwn) {
  std::map<std::string, std::string> pageOfTitle;
  for (const std::string& page : HelpPageNames()) {
    const std::string html = ReadFileText(PagePath(page));
    std::smatch title;
    EXPECT_TRUE(std::regex_search(html, title, std::regex("<title>([^<]+)</title>"))) << page;
    if (!title.empty()) {
      const auto [first, added] = pageOfTitle.emplace(title[1].str(), page);
      EXPECT_TRUE(added) << page << " has the title of " << first->second;
    }
    for (const std::string& target : LinkedPages(html))
      EXPECT_TRUE(PageExists(target)) << page << " links to " << target;
  }
}

}  // namespace
