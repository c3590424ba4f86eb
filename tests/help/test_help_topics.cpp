// The help topics against the program: every context number the program can ask for has its
// topic, every worked example shows what the program calculates, and every link leads somewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "help/HelpExamples.h"
#include "support/HelpContexts.h"
#include "support/HelpPages.h"

namespace {

const std::string HelpFolder = HelpPagesFolder();

std::string PagePath(const std::string& page) { return HelpFolder + "/" + page; }
bool PageExists(const std::string& page) { return std::filesystem::exists(PagePath(page)); }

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

TEST(HelpPages, EveryLinkLeadsToAPageAndEveryPageHasATitle) {
  const std::regex link("href=\"([^\"#]*)(#[^\"]*)?\"");
  for (const auto& file : std::filesystem::directory_iterator(HelpFolder)) {
    if (file.path().extension() != ".html") continue;
    const std::string html = ReadFileText(file.path().string());
    const std::string page = file.path().filename().string();
    EXPECT_TRUE(std::regex_search(html, std::regex("<title>[^<]+</title>"))) << page;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link);
         it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[1].str();
      if (target.empty()) continue;  // an anchor on the same page
      EXPECT_TRUE(PageExists(target)) << page << " links to " << target;
    }
  }
}

}  // namespace
