#pragma once
// Parameter-settings files: saving the current session to a ".dim" file and opening one as a
// new session, with and without the file dialogs.
#include <string>

#include "state/Types.h"

// Filter of the file dialogs; its second entry (the ".dim" files) is preselected.
extern const char* const SessionFileFilter;
constexpr int SessionFileFilterIndex = 2;

// Writes Sessions(CurSession) to the file and clears the session's Changed flag. The file is
// replaced safely (drivers/FileReplace.h): a failed save leaves an existing file as it was, and
// a device, a read-only file or a link is never replaced by a new file. On failure tells the
// user why, keeps Changed and returns false.
bool WriteSessionFile(std::string& fileName);

enum class ReadOutcome { Opened, NoDesign, Refused };

// Reads the file's record; if it holds a design, it becomes a new session of its kind, restored
// and laid out. A file without a design changes nothing; a damaged or unreadable one is refused
// with a message and adds no session.
ReadOutcome RestoreSessionFile(std::string& fileName);

// RestoreSessionFile; a Table or Graph then recalculates its series and shows it (a refusal of
// the series shows its message and leaves the window empty).
ReadOutcome ReadSessionFile(std::string& fileName);

// The name the save dialog proposes for the current session: Calc1.dim, Table2.dim, Graph1.dim,
// Monte2.dim (the kind and its current window index).
std::string ProposedFileName();

// The Open command: the open dialog, then ReadSessionFile. Nothing happens on Cancel.
void OpenSessionFile();

enum class SaveOutcome { Saved, Cancelled, Failed };

// The Save As command for the current session: the save dialog, then WriteSessionFile.
// Without a current session nothing happens (Cancelled).
SaveOutcome SaveSessionAs();
