#include "drivers/SessionFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "design/DIMGETPAR.h"
#include "drivers/FileReplace.h"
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

// A record whose LastPar differs from the list its design builds would calculate with values
// nobody sees, or show positions the design does not have: it is damaged. "" when it matches,
// or when the design builds no list (the program then restores it without one).
std::string ParameterListMismatch(const SessionRec& rec) {
  const std::optional<Integer> designLastPar = DesignLastPar(rec);
  if (!designLastPar || *designLastPar == rec.LastPar) return "";
  return "LastPar is " + std::to_string(rec.LastPar) + ", but its design has the positions 0 to " +
         std::to_string(*designLastPar);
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
  // A record the reader would refuse is not written as if it were saved: options changed on
  // the selection form without OK can be stored beside the parameter set of the old ones.
  if (reason.empty()) reason = ParameterListMismatch(rec);
  if (reason.empty()) reason = ReplaceFileContents(fileName, encoded.bytes);
  if (!reason.empty()) {
    TellFailure(fileName, "saved", reason);
    return false;
  }
  G.SessionFlags[G.CurSession].Changed = FalseFlag;
  G.SessionFlags[G.CurSession].FileName = fileName;
  return true;
}

ReadOutcome RestoreSessionFile(std::string& fileName) {
  std::string reason;
  const std::string bytes = ReadRecordBytes(fileName, reason);
  DecodedRecord decoded;
  if (reason.empty()) decoded = DecodeSessionRecord(bytes);
  if (reason.empty()) reason = decoded.error;
  if (reason.empty() && decoded.rec->LastPar == 0) return ReadOutcome::NoDesign;
  if (reason.empty()) reason = ParameterListMismatch(*decoded.rec);
  if (!reason.empty()) {
    TellFailure(fileName, "opened", reason);
    return ReadOutcome::Refused;
  }
  const SessionRec& rec = *decoded.rec;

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
  G.SessionFlags[G.CurSession].FileName = fileName;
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
