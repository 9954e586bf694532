// Replacing a file safely (the settings writer and the viewer's save): links
// followed, anything but a writable regular file refused, permission bits
// kept, and a refused or failed write touches nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/file_replacement.h"
#include "platform/profile.h"
#include "platform_test.h"
#include "tests/support/ordinary_user.h"

namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public PlatformTest {
 protected:
  // Uses lstat rather than stat, so a symlink reports its own mode; the tests rely on this to see
  // that a link is still a link after a write through it. A failed lstat is recorded as a test
  // failure, and the zeroed mode is returned.
  mode_t ModeOf(const std::string& name) const {
    struct stat info {};
    EXPECT_EQ(::lstat(PathOf(name).c_str(), &info), 0) << name;
    return info.st_mode;
  }
  // Names each file inside the test folder; `why` defaults to nullptr for cases that only check
  // the result.
  bool Replace(const std::string& name, const std::string& content, std::string* why = nullptr) const {
    return platform::ReplaceFileContent(PathOf(name), content, why);
  }
  // `act` as an ordinary user (tests/support/ordinary_user.h), with the
  // folder open to it.
  ombra::test::ChildResult AsOrdinaryUser(const std::function<bool()>& act) const {
    ::chmod(folder_.c_str(), 0777);
    // The folder is open to everyone only for the child's run and is set back to 0700 afterwards,
    // so the ordinary user's access is decided by each file's own bits.
    const ombra::test::ChildResult result = ombra::test::AsOrdinaryUser(act);
    ::chmod(folder_.c_str(), 0700);
    return result;
  }
};

TEST_F(FileReplacementTest, ALinkIsFollowedAndStaysALink) {
  WriteFile("real.ini", "old");
  fs::create_symlink("real.ini", PathOf("link.ini"));
  // A link to a link checks that resolution goes through more than one hop. The dangling link
  // checks that a missing target is created at the link's target name, while the link itself is
  // left in place.
  fs::create_symlink(PathOf("link.ini"), PathOf("link-to-link.ini"));
  fs::create_symlink("not-yet.ini", PathOf("dangling.ini"));
  struct Case {
    const char* link;
    const char* real;
  };
  for (const Case& c : {Case{"link.ini", "real.ini"}, Case{"link-to-link.ini", "real.ini"},
                        Case{"dangling.ini", "not-yet.ini"}}) {
    SCOPED_TRACE(c.link);
    const std::string content = std::string("new through ") + c.link;
    std::string why;
    EXPECT_TRUE(Replace(c.link, content, &why)) << why;
    EXPECT_TRUE(S_ISLNK(ModeOf(c.link)));
    EXPECT_EQ(ReadFile(c.real), content);
  }
  // Once every replacement has returned, no entry in the folder may have a name containing
  // .ombra-.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().filename().string().find(".ombra-"), std::string::npos) << entry.path();
  }
}

TEST_F(FileReplacementTest, WhatIsNotAWritableRegularFileIsRefusedAndUntouched) {
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0644), 0);
  fs::create_directory(PathOf("folder"));
  fs::create_symlink("pipe", PathOf("link-to-pipe"));
  WriteFile("blocker", "a file, not a folder");
  struct Case {
    const char* name;
    const char* says;
  };
  // Each refusal is checked by a fragment of its reason. A pipe, reached directly or through a
  // link, is not a regular file. A path under a plain file fails with the system's Not a
  // directory. A missing parent folder does not exist.
  for (const Case& c : {Case{"pipe", "it is not a regular file"}, Case{"link-to-pipe", "it is not a regular file"},
                        Case{"folder", "it is a folder"}, Case{"blocker/x.ini", "Not a directory"},
                        Case{"none/x.ini", "does not exist"}}) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(Replace(c.name, "new", &why));
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
  }
  // A refusal leaves everything as it was: the pipe is still a FIFO, the folder is still a folder,
  // and the blocking file's text is unchanged.
  EXPECT_TRUE(S_ISFIFO(ModeOf("pipe")));
  EXPECT_TRUE(S_ISDIR(ModeOf("folder")));
  EXPECT_EQ(ReadFile("blocker"), "a file, not a folder");
}

TEST_F(FileReplacementTest, AFileTheUserMayNotWriteIsRefused) {
  WriteFile("locked.ini", "old");
  ::chmod(PathOf("locked.ini").c_str(), 0444);
  WriteFile("open.ini", "old");
  ::chmod(PathOf("open.ini").c_str(), 0666);
  const std::string locked = PathOf("locked.ini");
  const std::string open = PathOf("open.ini");
  using ombra::test::ChildResult;
  // The write runs in a child process as the ordinary user. kFalse means the call itself returned
  // false there, and the unchanged text and 0444 bits show that nothing was touched.
  EXPECT_EQ(AsOrdinaryUser([&] { return platform::ReplaceFileContent(locked, "new", nullptr); }),
            ChildResult::kFalse);
  EXPECT_EQ(ReadFile("locked.ini"), "old");
  EXPECT_EQ(ModeOf("locked.ini") & 07777, 0444u);
  // The same user may replace a file it may write (the folder allows it).
  EXPECT_EQ(AsOrdinaryUser([&] { return platform::ReplaceFileContent(open, "new", nullptr); }),
            ChildResult::kTrue);
  EXPECT_EQ(ReadFile("open.ini"), "new");
}

TEST_F(FileReplacementTest, TheNewFileKeepsTheOldPermissionBits) {
  for (mode_t mode : {0600u, 0640u, 0755u}) {
    SCOPED_TRACE(mode);
    WriteFile("kept.ini", "old");
    ::chmod(PathOf("kept.ini").c_str(), mode);
    EXPECT_TRUE(Replace("kept.ini", "new"));
    EXPECT_EQ(ModeOf("kept.ini") & 07777, mode);
    EXPECT_EQ(ReadFile("kept.ini"), "new");
  }
  // A fresh file has no old bits to keep, so its bits follow the process mask: with 022 it ends as
  // 0644. The previous mask is restored right after the call.
  const mode_t mask = ::umask(022);
  EXPECT_TRUE(Replace("fresh.ini", "new"));
  ::umask(mask);
  EXPECT_EQ(ModeOf("fresh.ini") & 07777, 0644u);
}

// The profile writer replaces its file the same way, and a write that fails
// is reported to the host with the file and the reason.
TEST_F(FileReplacementTest, ProfileWritesFollowLinksAndReportFailures) {
  std::vector<std::string> reported;
  platform::SetProfileFailureReporter(
      [&](const std::string& path, const std::string& why) { reported.push_back(path + ": " + why); });
  WriteFile("real.ini", "[Other]\nk=1\n");
  ::chmod(PathOf("real.ini").c_str(), 0640);
  fs::create_symlink("real.ini", PathOf("ombra12.ini"));
  // The profile writer goes through the link to real.ini and appends section A after the existing
  // section, with a blank line between them. It keeps both the target's 0640 bits and the link
  // itself.
  EXPECT_TRUE(WritePrivateProfileString("A", "k", "v", "ombra12.ini"));
  EXPECT_TRUE(S_ISLNK(ModeOf("ombra12.ini")));
  EXPECT_EQ(ReadFile("real.ini"), "[Other]\nk=1\n\n[A]\nk=v\n");
  EXPECT_EQ(ModeOf("real.ini") & 07777, 0640u);
  EXPECT_TRUE(reported.empty());

  fs::create_directory(PathOf("folder.ini"));
  WriteFile("blocker", "a file");
  struct Case {
    const char* file;
    const char* reason;
  };
  // Each failure reaches the reporter exactly once, as the path, a colon and the reason. Because
  // the reported path is the full one, the check looks for the file's tail and the reason inside
  // the text.
  for (const Case& c : {Case{"folder.ini", "folder.ini: cannot read it: it is a folder"},
                        Case{"blocker/x.ini", "blocker/x.ini: cannot make its folder"}}) {
    SCOPED_TRACE(c.file);
    reported.clear();
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", PathOf(c.file).c_str()));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(c.reason), std::string::npos) << reported[0];
  }
  // The reporter captures this test's locals by reference, so it is cleared before they go out of
  // scope.
  platform::SetProfileFailureReporter(nullptr);
}

}  // namespace
