#include "support/RecordingPlatform.h"

MsgAnswer RecordingPlatform::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                    const std::string& title) {
  messages.push_back({text, buttons, icon, title});
  if (!answers.empty()) {
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                             : MsgAnswer::OK;
}
