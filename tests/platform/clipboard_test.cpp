// The clipboard and global memory.
#include <cstring>

#include "platform/clipboard.h"
#include "platform/window.h"
#include "platform_test.h"

namespace {

class ClipboardTest : public PlatformTest {
 protected:
  // Creates a popup window that serves as a clipboard owner.
  HWND Make() {
    return CreateWindowEx(0, "Window", "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }

  static HGLOBAL Text(const char* text) {
    std::size_t length = std::strlen(text);
    // Ten spare zeroed bytes follow the copied text, so the block always ends with a terminating
    // zero, even for "".
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 10);
    char* bytes = static_cast<char*>(GlobalLock(block));
    std::memcpy(bytes, text, length);
    GlobalUnlock(block);
    return block;
  }
};

TEST_F(ClipboardTest, TextGoesOnTheClipboardAndTheBlockWithIt) {
  HWND owner = Make();
  ASSERT_TRUE(OpenClipboard(owner));
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL block = Text("\"abc\"\r\n\r\nIbid., p. 7.");
  // On success SetClipboardData returns the same handle, and from then on the clipboard holds the
  // block.
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(platform::ClipboardText(), "\"abc\"\r\n\r\nIbid., p. 7.");
  EXPECT_EQ(GetClipboardOwner(), owner);
  // Emptying frees the block the clipboard took.
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  CloseClipboard();
  // A size of 0 shows that EmptyClipboard freed the block the clipboard held.
  EXPECT_EQ(GlobalSize(block), 0u);
  EXPECT_EQ(platform::ClipboardText(), "");
}

TEST_F(ClipboardTest, AnotherOwnerCannotOpenItWhileItIsHeld) {
  HWND first = Make();
  HWND second = Make();
  ASSERT_TRUE(OpenClipboard(first));
  // The second owner is turned away while the first still holds the clipboard open, and it
  // succeeds once that one closes.
  EXPECT_FALSE(OpenClipboard(second));
  EXPECT_EQ(GetOpenClipboardWindow(), first);
  CloseClipboard();
  EXPECT_TRUE(OpenClipboard(second));
  CloseClipboard();
}

TEST_F(ClipboardTest, NothingHappensWithoutOpening) {
  HGLOBAL block = Text("x");
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_FALSE(CloseClipboard());
  // GlobalFree returns null when it succeeds, and after that the block can no longer be locked.
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(GlobalLock(block), nullptr);
}

TEST_F(ClipboardTest, BlocksAreZeroFilled) {
  // No GMEM_ZEROINIT is given here, yet the test expects all 16 bytes to be zero.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(bytes[i], 0);
  // Unlocking returns FALSE once the lock count is back at zero.
  EXPECT_FALSE(GlobalUnlock(block));
  GlobalFree(block);
}

TEST_F(ClipboardTest, GlobalAllocFailsFromTheCountGivenUntilTheHookIsLifted) {
  // With 1, exactly one allocation succeeds and every later one fails with
  // ERROR_NOT_ENOUGH_MEMORY, until -1 is set.
  platform::FailGlobalAllocsAfter(1);
  HGLOBAL first = GlobalAlloc(GHND, 8);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(GlobalAlloc(GHND, 8), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(GlobalAlloc(GHND, 8), nullptr);
  platform::FailGlobalAllocsAfter(-1);
  HGLOBAL again = GlobalAlloc(GHND, 8);
  EXPECT_NE(again, nullptr);
  GlobalFree(first);
  GlobalFree(again);
  // A reset lifts it too.
  platform::FailGlobalAllocsAfter(0);
  platform::ResetForTest();
  HGLOBAL afterReset = GlobalAlloc(GHND, 8);
  EXPECT_NE(afterReset, nullptr);
  GlobalFree(afterReset);
}

TEST_F(ClipboardTest, AnEmptyTextIsTextAllTheSame) {
  // The fixture starts with an empty clipboard, so no text is present yet.
  EXPECT_FALSE(platform::ClipboardHasText());
  HWND owner = Make();
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, Text(""));
  CloseClipboard();
  EXPECT_TRUE(platform::ClipboardHasText());
  EXPECT_EQ(platform::ClipboardText(), "");
}

}  // namespace
