// Replacing a saved file: what sits at the target decides how it is written or why it is not.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drivers/FileReplace.h"
#include "support/SessionRecords.h"

namespace fs = std::filesystem;

namespace {

// lstat describes a link itself rather than its target, which the link tests need. A failed call
// is recorded as a test failure and returns the zeroed struct.
struct stat Stat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

class FileReplace : public ::testing::Test {
 protected:
  // The target with its old contents.
  std::string OldFile(const std::string& name, mode_t mode = 0644) const {
    const std::string path = dir.File(name);
    // chmod after writing sets the exact mode bits, independent of the umask applied at creation.
    WriteWholeFile(path, "old");
    ::chmod(path.c_str(), mode);
    return path;
  }
  // Counts the folder's entries so a test can show that a save leaves no extra file behind.
  std::size_t Entries(const fs::path& folder) const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
  }

  ScratchDirectory dir{"file-replace"};
};

TEST_F(FileReplace, RegularFileIsReplacedWholeKeepingItsPermissions) {
  // Mode 0640 differs from the default 0644, so keeping it shows the permissions were carried over
  // to the new file.
  const std::string target = OldFile("plain.dim", 0640);
  const ino_t before = Stat(target).st_ino;
  EXPECT_EQ(ReplaceFileContents(target, "new contents"), "");
  EXPECT_EQ(ReadWholeFile(target), "new contents");
  EXPECT_EQ(Stat(target).st_mode & 07777, 0640u);
  EXPECT_NE(Stat(target).st_ino, before);  // a new file renamed over the old one
  EXPECT_EQ(Entries(dir.path), 1u);        // nothing of the save is left behind
}

TEST_F(FileReplace, NewFileIsCreated) {
  const std::string target = dir.File("new.dim");
  EXPECT_EQ(ReplaceFileContents(target, "new"), "");
  EXPECT_EQ(ReadWholeFile(target), "new");
  EXPECT_TRUE(S_ISREG(Stat(target).st_mode));
}

TEST_F(FileReplace, SymbolicLinksAreWrittenThroughAndStayLinks) {
  fs::create_directory(dir.path / "real");
  const std::string target = OldFile("real/target.dim", 0600);
  struct Case {
    const char* link;
    std::string pointsTo;
    std::string writes;
  };
  // A link may name its target absolutely, relatively to the link's folder, or through another
  // link, or name a file that does not exist yet. The link stays a link with unchanged text, and
  // the write lands on the final target.
  const Case cases[] = {
      {"absolute.dim", target, target},
      {"relative.dim", "real/target.dim", target},
      {"chain.dim", "absolute.dim", target},
      {"dangling.dim", "real/missing.dim", dir.File("real/missing.dim")},
  };
  for (const Case& c : cases) {
    const std::string link = dir.File(c.link);
    fs::create_symlink(c.pointsTo, link);
    EXPECT_EQ(ReplaceFileContents(link, std::string("via ") + c.link), "") << c.link;
    EXPECT_TRUE(fs::is_symlink(link)) << c.link;
    EXPECT_EQ(fs::read_symlink(link), c.pointsTo) << c.link;
    EXPECT_EQ(ReadWholeFile(c.writes), std::string("via ") + c.link) << c.link;
  }
  // The target was written three times through links and still has its 0600 mode.
  EXPECT_EQ(Stat(target).st_mode & 07777, 0600u);
  EXPECT_EQ(Entries(dir.path / "real"), 2u);  // the target and the file the dangling link named
}

TEST_F(FileReplace, HardLinkedFileIsOverwrittenInPlaceSoEveryNameSeesIt) {
  const std::string target = OldFile("first.dim");
  // The old contents are longer than the new ones, so reading back "new" shows the file was cut to
  // the new length, not overwritten only at its start.
  WriteWholeFile(target, std::string(2000, 'x'));  // longer than what replaces it
  const std::string other = dir.File("second.dim");
  fs::create_hard_link(target, other);
  const ino_t before = Stat(target).st_ino;
  EXPECT_EQ(ReplaceFileContents(target, "new"), "");
  EXPECT_EQ(ReadWholeFile(target), "new");
  EXPECT_EQ(ReadWholeFile(other), "new");
  // The same inode and two names show the file was written in place rather than replaced.
  EXPECT_EQ(Stat(target).st_ino, before);
  EXPECT_EQ(Stat(target).st_nlink, 2u);
}

TEST_F(FileReplace, TargetsThatAreNoRegularFileAreRefusedAndKept) {
  const std::string fifo = dir.File("pipe.dim");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  fs::create_directory(dir.path / "folder.dim");
  const std::string folder = dir.File("folder.dim");
  const std::string link = dir.File("link-to-pipe.dim");
  fs::create_symlink(fifo, link);
  struct Case {
    std::string path;
    std::string reason;
  };
  // For a link the reason names the resolved target, so the user sees which file is at fault.
  const Case cases[] = {
      {fifo, "it is not a regular file"},
      {folder, "it is not a regular file"},
      {link, "its target " + fifo + " is not a regular file"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceFileContents(c.path, "new"), c.reason) << c.path;
  EXPECT_TRUE(S_ISFIFO(Stat(fifo).st_mode));
  EXPECT_TRUE(fs::is_symlink(link));
  // The pipe, the folder and the link are all that remain: a refusal creates nothing.
  EXPECT_EQ(Entries(dir.path), 3u);
}

TEST_F(FileReplace, DeviceIsRefusedAndStaysADevice) {
  // A copy of /dev/full: before, saving over it turned it into a regular file.
  const std::string device = dir.File("full.dim");
  // Character device 1,7 is created only where mknod is permitted. Otherwise the test is skipped
  // rather than failed.
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "mknod needs root (CAP_MKNOD): the device case is not tested here";
  EXPECT_EQ(ReplaceFileContents(device, "new"), "it is not a regular file");
  const struct stat st = Stat(device);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(st.st_rdev, makedev(1, 7));
}

// Root can write a file whatever its mode, so a refusal expected under root has to come from the
// mode bits themselves, not from a failed open.
TEST_F(FileReplace, ReadOnlyFileIsRefusedEvenForRoot) {
  const std::string target = OldFile("read-only.dim", 0444);
  const std::string link = dir.File("link.dim");
  fs::create_symlink(target, link);
  EXPECT_EQ(ReplaceFileContents(target, "new"), "it is read-only");
  EXPECT_EQ(ReplaceFileContents(link, "new"), "its target " + target + " is read-only");
  EXPECT_EQ(ReadWholeFile(target), "old");
  EXPECT_EQ(Stat(target).st_mode & 07777, 0444u);
}

TEST_F(FileReplace, ReadOnlyFolderIsNamedAsTheProblem) {
  fs::create_directory(dir.path / "locked");
  const std::string target = OldFile("locked/writable.dim", 0666);
  const std::string folder = dir.File("locked");
  ::chmod(folder.c_str(), 0555);
  // Both an existing file and a new name in the read-only folder are refused with the folder as
  // the reason.
  EXPECT_EQ(ReplaceFileContents(target, "new"), "the folder " + folder + " is not writable");
  EXPECT_EQ(ReplaceFileContents(dir.File("locked/new.dim"), "new"),
            "the folder " + folder + " is not writable");
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(ReadWholeFile(target), "old");
  EXPECT_EQ(Entries(folder), 1u);
}

TEST_F(FileReplace, NameAsLongAsTheSystemAllowsSaves) {
  // 254 characters sit just under the usual 255-byte limit on a file name.
  const std::string name = std::string(250, 'n') + ".dim";  // 254 characters
  ASSERT_EQ(name.size(), 254u);
  EXPECT_EQ(ReplaceFileContents(dir.File(name), "new"), "");
  // The second save replaces an existing file, so the new-file-and-rename path runs with a name
  // near that limit.
  EXPECT_EQ(ReplaceFileContents(dir.File(name), "newer"), "");
  EXPECT_EQ(ReadWholeFile(dir.File(name)), "newer");
}

TEST_F(FileReplace, UnfollowablePathsGiveTheSystemsReason) {
  const std::string loop = dir.File("loop.dim");
  fs::create_symlink("loop.dim", loop);
  // A link that names itself cannot be resolved, and a missing folder cannot be written into. In
  // both cases the system's own error text is returned.
  EXPECT_EQ(ReplaceFileContents(loop, "new"), "Too many levels of symbolic links");
  EXPECT_EQ(ReplaceFileContents(dir.File("missing/new.dim"), "new"), "No such file or directory");
}

}  // namespace
