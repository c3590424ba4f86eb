#include "drivers/SessionFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "design/DIMGETPAR.h"
#include "drivers/POWERINT.h"
#include "drivers/SETOTHER.h"
#include "drivers/SessionFormat.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"

const char* const SessionFileFilter = "All Files (*.*)|*.*|Vexalor Files (*.dim)|*.dim";

namespace {

void TellFailure(const std::string& fileName, const char* action, const std::string& reason) {
  MsgBox("The file " + fileName + " could not be " + action + ": " + reason + ".", MsgButtons::OK,
         MsgIcon::Exclamation, "");
}

std::string SystemReason() { return std::strerror(errno); }

// Closes a descriptor and removes its half-written file unless released.
class TemporaryFile {
 public:
  ~TemporaryFile() {
    if (fd >= 0) ::close(fd);
    if (!path.empty()) ::unlink(path.c_str());
  }
  bool Create(const std::string& target) {
    // O_EXCL never reuses a name another program holds; a few numbered names are enough.
    for (int attempt = 0; attempt < 100; ++attempt) {
      path = target + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
      fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
      if (fd >= 0) return true;
      if (errno != EEXIST) break;
    }
    path.clear();
    return false;
  }
  int fd = -1;
  std::string path;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the bytes to a new file beside the target and renames it over the target once it is
// complete and on disk. Returns "" or the reason of the failure.
std::string ReplaceFileContents(const std::string& target, const std::string& bytes) {
  TemporaryFile temp;
  if (!temp.Create(target)) return SystemReason();
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) ::fchmod(temp.fd, existing.st_mode & 07777);
  if (!WriteAll(temp.fd, bytes) || ::fsync(temp.fd) != 0) return SystemReason();
  const int fd = temp.fd;
  temp.fd = -1;
  if (::close(fd) != 0) return SystemReason();
  if (::rename(temp.path.c_str(), target.c_str()) != 0) return SystemReason();
  temp.path.clear();
  return "";
}

// The first bytes of the file, as many as a record can hold; reason set on failure.
std::string ReadRecordBytes(const std::string& fileName, std::string& reason) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) {
    reason = SystemReason();
    return "";
  }
  std::string bytes(SessionRecordLength, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) reason = SystemReason();
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

bool HasSession() {
  return G.CurSession >= 1 && static_cast<std::size_t>(G.CurSession) < G.Sessions.size();
}

Integer CurrentWindowIndex(Integer kind) {
  switch (kind) {
    case KindTable: return G.CurTableForm;
    case KindGraph: return G.CurGraphForm;
    case KindMonteCarlo: return G.CurMonteForm;
    default: return G.CurCalcForm;
  }
}

}  // namespace

bool WriteSessionFile(std::string& fileName) {
  if (!HasSession()) return false;
  const SessionRec rec = G.Sessions[G.CurSession];
  const EncodedRecord encoded = EncodeSessionRecord(rec);
  std::string reason = encoded.error;
  if (reason.empty()) reason = ReplaceFileContents(fileName, encoded.bytes);
  if (!reason.empty()) {
    TellFailure(fileName, "saved", reason);
    return false;
  }
  G.SessionFlags[G.CurSession].Changed = FalseFlag;
  return true;
}

ReadOutcome RestoreSessionFile(std::string& fileName) {
  std::string reason;
  const std::string bytes = ReadRecordBytes(fileName, reason);
  DecodedRecord decoded;
  if (reason.empty()) decoded = DecodeSessionRecord(bytes);
  if (reason.empty()) reason = decoded.error;
  if (!reason.empty()) {
    TellFailure(fileName, "opened", reason);
    return ReadOutcome::Refused;
  }
  const SessionRec& rec = *decoded.rec;
  if (rec.LastPar == 0) return ReadOutcome::NoDesign;

  const Integer sessionsBefore = static_cast<Integer>(G.Sessions.size());
  Integer newCommand = rec.Kind;
  FileCommand(newCommand);
  if (static_cast<Integer>(G.Sessions.size()) == sessionsBefore) return ReadOutcome::Refused;
  SessionRec& session = G.Sessions[G.CurSession];
  const Integer winIndex = session.WinIndex;
  session = rec;
  session.WinIndex = winIndex;
  RestoreSession();
  G.SessionFlags[G.CurSession].Changed = FalseFlag;
  return ReadOutcome::Opened;
}

ReadOutcome ReadSessionFile(std::string& fileName) {
  const ReadOutcome outcome = RestoreSessionFile(fileName);
  const Integer kind = outcome == ReadOutcome::Opened ? G.Sessions[G.CurSession].Kind : Integer(-1);
  if (kind == KindTable || kind == KindGraph) {
    ComputeSeries();
    // A refusal has shown its message; nothing else is waiting for it.
    G.AbortFlag = FalseFlag;
  }
  return outcome;
}

std::string ProposedFileName() {
  if (!HasSession()) return "";
  static constexpr std::array<const char*, 4> Stems{"Calc", "Table", "Graph", "Monte"};
  const Integer kind = G.Sessions[G.CurSession].Kind;
  const char* stem = kind >= 0 && kind < 4 ? Stems[kind] : Stems[0];
  return stem + std::to_string(CurrentWindowIndex(kind)) + ".dim";
}

void OpenSessionFile() {
  std::string fileName = platform().GetOpenFileName(SessionFileFilter, SessionFileFilterIndex, "");
  if (fileName.empty()) return;
  ReadSessionFile(fileName);
}

SaveOutcome SaveSessionAs() {
  if (!HasSession()) return SaveOutcome::Cancelled;
  std::string fileName =
      platform().GetSaveFileName(SessionFileFilter, SessionFileFilterIndex, ProposedFileName());
  if (fileName.empty()) return SaveOutcome::Cancelled;
  return WriteSessionFile(fileName) ? SaveOutcome::Saved : SaveOutcome::Failed;
}
