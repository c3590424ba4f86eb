#pragma once
// Every help context number the program can ask the help viewer for, found by driving the
// program: the menus of the main window, the windows as they load, the selection form, and
// every design the menus and option set-ups allow, in every kind of session.
#include <map>
#include <string>

enum class TopicNeed {
  Topic,       // a written topic
  OpenDesign,  // a design whose computations come later: its placeholder is enough
  NoTopic,     // 0: no topic of its own, the viewer shows the contents
};

struct ContextSource {
  TopicNeed need = TopicNeed::Topic;
  std::string where;    // what asks for it, for failure messages
  bool design = false;  // the context of a design (session window, table/graph or interim form)
  int menuItem = 0;     // of a design: the context of the menu item that starts it
};

// Context number -> what it needs and one place that asks for it. Resets the program state.
std::map<int, ContextSource> ProgramHelpContexts();
