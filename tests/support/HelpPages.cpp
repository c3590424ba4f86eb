/*
 * Locates the help pages beside the tests and maps a context number to the page that documents it.
 * TopicPageFor first looks for a file named after the context, then reads every .html page's
 * declared context list. IsPlaceholder tests a page's text for the placeholder marker.
 */
#include "support/HelpPages.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

std::string HelpPagesFolder() { return std::string(VEXALOR_TESTS_DIR) + "/../help"; }

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TopicPageFor(int context) {
  const std::string own = std::to_string(context) + ".html";
  // A "<context>.html" file wins over any page that lists the context.
  if (std::filesystem::exists(HelpPagesFolder() + "/" + own)) return own;
  const std::regex declared("<meta name=\"vexalor-contexts\" content=\"([^\"]*)\">");
  // Pages are checked in directory order, and the first page whose list contains the context is
  // returned. Only the first matching meta tag in each page is read.
  for (const auto& file : std::filesystem::directory_iterator(HelpPagesFolder())) {
    if (file.path().extension() != ".html") continue;
    const std::string html = ReadFileText(file.path().string());
    std::smatch m;
    if (!std::regex_search(html, m, declared)) continue;
    std::istringstream list(m[1].str());
    // Whitespace-separated integers are read until one fails to parse; the rest of the list is
    // ignored.
    for (int listed; list >> listed;)
      if (listed == context) return file.path().filename().string();
  }
  return "";
}

bool IsPlaceholder(const std::string& html) {
  return html.find("<meta name=\"vexalor-topic\" content=\"placeholder\">") != std::string::npos;
}
