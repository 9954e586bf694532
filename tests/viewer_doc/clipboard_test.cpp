// The clipboard as the session commands show it: `dump clipboard` with the
// transcript's escapes, and another program holding it open.
#include <cstring>
#include <string>

#include "platform/clipboard.h"
#include "tests/viewer_doc/doc_test.h"
#include "viewer/core/main_window.h"
#include "viewer/ui/clipboard.h"

namespace ombra::test {
namespace {

class ClipboardCommandsTest : public DocTest {
 protected:
  static bool PutText(const std::string& text) {
    if (!OpenClipboard(viewer::HostMainWindow())) return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GHND, text.size() + 1);
    std::memcpy(GlobalLock(block), text.data(), text.size());
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    return true;
  }
};

TEST_F(ClipboardCommandsTest, DumpShowsTheTextWithEscapesOrEmpty) {
  SessionRun run = RunSession("dump clipboard\n");
  EXPECT_EQ(run.out, "> dump clipboard\nclipboard: empty\n");
  // Windows-1252 on the clipboard, UTF-8 in what is printed.
  ASSERT_TRUE(PutText("\"abc\"\r\n\r\n\xE9t\xE9\tIbid., p. 7."));
  run = RunSession("dump clipboard\n");
  EXPECT_EQ(run.out,
            "> dump clipboard\nclipboard: \"\\\"abc\\\"\\r\\n\\r\\n\xC3\xA9t\xC3\xA9\\tIbid., p. 7.\"\n");
}

TEST_F(ClipboardCommandsTest, AnotherProgramHoldsTheClipboardUntilItLetsGo) {
  ASSERT_TRUE(PutText("before"));
  SessionRun run = RunSession("host clipboard-held 1\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(viewer::ClipboardHeldByOtherProgram());
  EXPECT_FALSE(PutText("after"));
  run = RunSession("host clipboard-held 0\ndump clipboard\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(viewer::ClipboardHeldByOtherProgram());
  EXPECT_NE(run.out.find("clipboard: \"before\"\n"), std::string::npos) << run.out;
  EXPECT_TRUE(PutText("after"));
  // Letting go when someone else has it open leaves it to them.
  ASSERT_TRUE(OpenClipboard(viewer::HostMainWindow()));
  viewer::SetClipboardHeldByOtherProgram(true);
  viewer::SetClipboardHeldByOtherProgram(false);
  EXPECT_EQ(GetOpenClipboardWindow(), viewer::HostMainWindow());
  CloseClipboard();
}

}  // namespace
}  // namespace ombra::test
