#include "drivers/FileReplace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string SystemReason() { return std::strerror(errno); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The kernel gives up after as many links (ELOOP).
constexpr int MaxLinkHops = 40;

// Where a chain of symbolic links ends (a path that need not exist yet); "" with errno set
// when the chain cannot be followed.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return "";
    target.resize(static_cast<std::size_t>(n));
    path = !target.empty() && target.front() == '/' ? target : FolderOf(path) + "/" + target;
  }
  errno = ELOOP;
  return "";
}

// The system must allow writing, and the mode must let somebody write: root passes access()
// for everything, but what is marked read-only stays so for root as well.
bool MayWrite(const std::string& path, const struct stat& st) {
  return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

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

// A new file in a folder, removed again unless released.
class TemporaryFile {
 public:
  ~TemporaryFile() {
    if (fd >= 0) ::close(fd);
    if (!path.empty()) ::unlink(path.c_str());
  }
  // A short name, so that a target whose name is as long as the system allows still saves;
  // O_EXCL never reuses a name another program holds.
  bool Create(const std::string& folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      path = folder + "/.vexalor-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) +
             ".tmp";
      fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) return true;
      if (errno != EEXIST) break;
    }
    path.clear();
    return false;
  }
  // Closes the file and keeps it; false with errno set when closing fails.
  bool Close() {
    const int closing = fd;
    fd = -1;
    return ::close(closing) == 0;
  }
  void Release() { path.clear(); }

  int fd = -1;
  std::string path;
};

// The new contents go to a file beside the target that is renamed over it once it is on
// disk, so a failure at any point leaves the old file as it was.
std::string ReplaceByRename(const std::string& target, const struct stat* existing,
                            const std::string& bytes) {
  TemporaryFile temp;
  if (!temp.Create(FolderOf(target))) return SystemReason();
  if (existing != nullptr) {
    // The owner first (root saving another user's file gives it back); a user cannot give a
    // file away, which leaves it theirs, as it was.
    if (::fchown(temp.fd, existing->st_uid, existing->st_gid) != 0) errno = 0;
    if (::fchmod(temp.fd, existing->st_mode & 07777) != 0) return SystemReason();
  }
  if (!WriteAll(temp.fd, bytes) || ::fsync(temp.fd) != 0) return SystemReason();
  if (!temp.Close()) return SystemReason();
  if (::rename(temp.path.c_str(), target.c_str()) != 0) return SystemReason();
  temp.Release();
  return "";
}

// A file with several names keeps them all only when written in place. Without truncating
// first, a failure midway leaves old bytes where no new ones came, never an empty file.
std::string OverwriteInPlace(const std::string& target, const std::string& bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return SystemReason();
  std::string reason;
  if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
      ::fsync(fd) != 0)
    reason = SystemReason();
  if (::close(fd) != 0 && reason.empty()) reason = SystemReason();
  return reason;
}

}  // namespace

std::string ReplaceFileContents(const std::string& path, const std::string& bytes) {
  const std::string target = FollowLinks(path);
  if (target.empty()) return SystemReason();
  const std::string subject = target == path ? "it" : "its target " + target;
  struct stat st {};
  const bool exists = ::lstat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return SystemReason();
  if (exists) {
    if (!S_ISREG(st.st_mode)) return subject + " is not a regular file";
    if (!MayWrite(target, st)) return subject + " is read-only";
    if (st.st_nlink > 1) return OverwriteInPlace(target, bytes);
  }
  const std::string folder = FolderOf(target);
  struct stat folderStat {};
  if (::stat(folder.c_str(), &folderStat) != 0) return SystemReason();
  if (!MayWrite(folder, folderStat)) return "the folder " + folder + " is not writable";
  return ReplaceByRename(target, exists ? &st : nullptr, bytes);
}
