/*
 * Implements the scripted platform calls: each call is appended to its record, then answered from
 * the front of its queue or by a fixed default.
 */
#include "support/RecordingPlatform.h"

MsgAnswer RecordingPlatform::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                    const std::string& title) {
  messages.push_back({text, buttons, icon, title});
  // Each scripted answer is used once, whatever buttons the box shows.
  if (!answers.empty()) {
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                            : MsgAnswer::OK;
}

namespace {

// Shared by the open and save dialogs, so one queue answers both in call order.
std::string NextFileName(std::deque<std::string>& fileNames) {
  if (fileNames.empty()) return "";
  std::string name = fileNames.front();
  fileNames.pop_front();
  return name;
}

}  // namespace

std::string RecordingPlatform::GetOpenFileName(const std::string& filter, int filterIndex,
                                               const std::string& proposedName) {
  // save is false for an open dialog, so tests can tell the two kinds apart in fileDialogs.
  fileDialogs.push_back({false, filter, filterIndex, proposedName});
  return NextFileName(fileNames);
}

std::string RecordingPlatform::GetSaveFileName(const std::string& filter, int filterIndex,
                                               const std::string& proposedName) {
  fileDialogs.push_back({true, filter, filterIndex, proposedName});
  return NextFileName(fileNames);
}
