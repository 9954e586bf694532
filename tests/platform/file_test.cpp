// The file dialog's scripted answers, the overwrite prompt, CFile and the
// file-error report; the local clock.
#include <ctime>

#include "platform/classlib.h"
#include "platform/clock.h"
#include "platform_test.h"

namespace {

class FileTest : public PlatformTest {
 protected:
  // Every dialog here is a Save As (FALSE), with txt as the default extension, sample as the
  // initial name, and the overwrite prompt on, which the answers below go through.
  CFileDialog SaveDialog() {
    return CFileDialog(FALSE, "txt", "sample", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Text Files (*.txt)|*.txt||");
  }
};

TEST_F(FileTest, TheSaveDialogPrintsItselfAndAddsTheDefaultExtension) {
  // The queued answer has no extension, so the dialog appends .txt from its default extension; all
  // three name accessors then report list.txt.
  platform::QueueFileAnswer(PathOf("list"));
  CFileDialog dialog = SaveDialog();
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), PathOf("list.txt"));
  EXPECT_EQ(dialog.GetFileName(), "list.txt");
  EXPECT_EQ(dialog.GetFileExt(), "txt");
  const std::vector<std::string> lines = platform::TakeTranscriptLines();
  // The transcript holds three lines. The first records how the dialog was built, with its options
  // in a fixed order, and the last records how it ended; the middle one is not checked.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "file dialog \"Save As\" name \"sample\" extension \"txt\" filter \"Text Files (*.txt)|*.txt||\" "
            "options OVERWRITEPROMPT|HIDEREADONLY");
  EXPECT_EQ(lines[2], "file dialog ended: OK \"" + PathOf("list.txt") + "\"");
}

TEST_F(FileTest, AnExistingFileIsTakenOnlyAfterYes) {
  WriteFile("old.txt", "kept");
  const struct {
    const char* name;
    std::vector<int> boxAnswers;
    std::vector<std::optional<std::string>> fileAnswers;
    INT_PTR result;
    std::string path;
  } cases[] = {
      {"yes", {IDYES}, {PathOf("old.txt")}, IDOK, PathOf("old.txt")},
      {"no, nothing more queued", {IDNO}, {PathOf("old.txt")}, IDCANCEL, ""},
      {"no, then another name", {IDNO}, {PathOf("old.txt"), PathOf("new.txt")}, IDOK, PathOf("new.txt")},
      {"cancel", {}, {std::nullopt}, IDCANCEL, ""},
      {"unanswered", {}, {}, IDCANCEL, ""},
  };
  // Each case queues its own answers and must consume all of them, so nothing leaks into the next
  // case. An empty queue ends the dialog with IDCANCEL, a nullopt answer is a cancel, and No to
  // the prompt moves on to the next queued name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int answer : c.boxAnswers) platform::QueueMessageBoxAnswer(answer);
    for (const auto& answer : c.fileAnswers) platform::QueueFileAnswer(answer);
    CFileDialog dialog = SaveDialog();
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(dialog.GetPathName(), c.path);
    EXPECT_EQ(platform::PendingFileAnswers(), 0u);
    EXPECT_EQ(platform::PendingMessageBoxAnswers(), 0u);
  }
  // Box runs accumulate across the cases. The first one is the prompt for old.txt, which names the
  // file without its folder, and no answer ever writes to the file.
  const std::vector<platform::MessageBoxRun> boxes = platform::MessageBoxRuns();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].caption, "Save As");
  EXPECT_EQ(boxes[0].text, "old.txt already exists.\nDo you want to replace it?");
  EXPECT_EQ(ReadFile("old.txt"), "kept");
}

// A folder is no file: the dialog neither answers it nor asks to replace
// it (a prompt would have no name in it), and takes the next answer.
TEST_F(FileTest, AnAnswerNamingAFolderKeepsTheDialogOpen) {
  const struct {
    const char* name;
    std::vector<std::optional<std::string>> fileAnswers;
    INT_PTR result;
    std::string path;
  } cases[] = {
      {"the folder with a slash, nothing more", {folder_ + "/"}, IDCANCEL, ""},
      {"the folder, nothing more", {folder_}, IDCANCEL, ""},
      {"the folder, then a file", {folder_ + "/", PathOf("list")}, IDOK, PathOf("list.txt")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An answer naming a folder, with or without a trailing slash, is skipped with a transcript
    // line and no prompt. The dialog then takes the next queued answer, or cancels if none is
    // left.
    for (const auto& answer : c.fileAnswers) platform::QueueFileAnswer(answer);
    CFileDialog dialog = SaveDialog();
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(dialog.GetPathName(), c.path);
    EXPECT_EQ(platform::PendingFileAnswers(), 0u);
    const std::vector<std::string> lines = platform::TakeTranscriptLines();
    ASSERT_GE(lines.size(), 3u);
    // lines[2] is the line logged for the first, folder-naming answer, quoted exactly as it was
    // queued.
    EXPECT_EQ(lines[2], "  \"" + *c.fileAnswers[0] + "\" names a folder: the dialog stays open");
  }
  EXPECT_TRUE(platform::MessageBoxRuns().empty());
}

TEST_F(FileTest, CFileCreatesEmptiesAndWrites) {
  WriteFile("out.txt", "old contents");
  {
    // modeCreate on an existing file empties it, so only the four bytes written remain, CR LF
    // included.
    CFile file(PathOf("out.txt").c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write("ab\r\n", 4);
    file.Close();
  }
  EXPECT_EQ(ReadFile("out.txt"), "ab\r\n");
}

TEST_F(FileTest, FailuresAreThrownWithTheirCauseAndReported) {
  const struct {
    const char* name;
    std::string path;
    bool failsAtOpen;
    int cause;
    std::string message;
  } cases[] = {
      {"missing folder", PathOf("no/such.txt"), true, CFileException::badPath,
       PathOf("no/such.txt") + " contains an invalid path."},
      {"a folder", folder_, true, CFileException::accessDenied, "Access to " + folder_ + " was denied."},
      {"device full", "/dev/full", false, CFileException::diskFull,
       "The disk is full while accessing /dev/full."},
  };
  // `opened` tells whether the exception came from the constructor or from Write. A bad path and a
  // folder fail at open, while /dev/full opens and then fails on the write with diskFull.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool opened = false;
    try {
      CFile file(c.path.c_str(), CFile::modeCreate | CFile::modeWrite);
      opened = true;
      file.Write("x", 1);
      ADD_FAILURE() << "no exception";
    } catch (CFileException* error) {
      EXPECT_EQ(opened, !c.failsAtOpen);
      EXPECT_EQ(error->m_cause, c.cause);
      EXPECT_EQ(error->ErrorMessage(), c.message);
      error->ReportError();
      error->Delete();
    }
    // The box ReportError showed has ErrorMessage as its text, with the exclamation icon and an OK
    // button.
    const std::vector<platform::MessageBoxRun> boxes = platform::MessageBoxRuns();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, c.message);
    EXPECT_EQ(boxes.back().type, MB_ICONEXCLAMATION | MB_OK);
  }
}

TEST_F(FileTest, TheClockStandsStillWhenFixedAndIsResetWithThePlatform) {
  // Fixing the clock makes GetLocalTime, ClockNow and FormatLocalTime all give the parsed moment,
  // which formats back to the same text.
  const std::optional<std::time_t> when = platform::ParseLocalTime("2001-03-09 08:05:00");
  ASSERT_TRUE(when);
  platform::SetClock(*when);
  SYSTEMTIME time{};
  GetLocalTime(&time);
  EXPECT_EQ(time.wYear, 2001);
  EXPECT_EQ(time.wMonth, 3);
  EXPECT_EQ(time.wDay, 9);
  EXPECT_EQ(time.wDayOfWeek, 5);  // a Friday
  EXPECT_EQ(time.wHour, 8);
  EXPECT_EQ(time.wMinute, 5);
  EXPECT_EQ(platform::ClockNow(), *when);
  EXPECT_EQ(platform::FormatLocalTime(platform::ClockNow()), "2001-03-09 08:05:00");
  // ResetForTest unfixes the clock. The parse cases then reject month 13, February 30, hour 24, a
  // missing time and trailing text.
  platform::ResetForTest();
  EXPECT_FALSE(platform::IsClockFixed());
  for (const char* bad : {"2001-13-01 00:00:00", "2001-02-30 10:00:00", "2001-03-09 24:00:00", "2001-03-09",
                          "2001-03-09 08:05:00x"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(platform::ParseLocalTime(bad));
  }
}

}  // namespace
