#pragma once
// The help pages of the source tree as the help window finds them.
#include <string>

// The folder of the help pages in the source tree.
std::string HelpPagesFolder();

std::string ReadFileText(const std::string& path);

// The page that documents the context: "<context>.html" when it exists, otherwise the page
// whose "vexalor-contexts" list names the context; "" when there is none.
std::string TopicPageFor(int context);

// A topic of a design whose calculations come later.
bool IsPlaceholder(const std::string& html);
