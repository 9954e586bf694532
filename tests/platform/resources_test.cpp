// Resources of a module: bitmaps, cursors and strings by number and name,
// failing loads, bitmap buttons.
#include "platform/classlib.h"
#include "platform/scripted_user.h"
#include "platform_test.h"
#include "test_dialogs.h"

namespace {

using platform::DialogStep;

class ResourcesTest : public PlatformTest {};

// Numbers work both as MAKEINTRESOURCE(7) and as the string "#7", and names match regardless of
// case, so "MYBMPU" and "mybmpu" load the same 100 by 41 image.
TEST_F(ResourcesTest, BitmapsLoadByNumberAndByName) {
  struct Case {
    const char* name;
    int width, height, bits;
  };
  HINSTANCE self = platform::ThisModule();
  for (const Case& c : {Case{MAKEINTRESOURCE(7), 20, 20, 4}, Case{"#7", 20, 20, 4}, Case{"MYBMPU", 100, 41, 8},
                        Case{"mybmpu", 100, 41, 8}, Case{"Menu", 24, 24, 1}}) {
    HBITMAP bitmap = LoadBitmap(self, c.name);
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    // GetObject answers the number of bytes it filled in, so a full BITMAP-sized answer shows the
    // handle is a real bitmap.
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, c.width);
    EXPECT_EQ(info.bmHeight, c.height);
    EXPECT_EQ(info.bmBitsPixel, c.bits);
    // The loaded handle belongs to the test, which deletes it each time round the loop.
    EXPECT_TRUE(DeleteObject(bitmap));
  }
}

// Every failing load returns null: a missing number, a missing name, a null module, a missing
// cursor, a missing string and a handle no module was registered under.
TEST_F(ResourcesTest, FailingLoadsAnswerNull) {
  HINSTANCE self = platform::ThisModule();
  // Clearing the error first shows that the code read afterwards was set by the failing
  // LoadBitmap.
  SetLastError(0);
  EXPECT_EQ(LoadBitmap(self, MAKEINTRESOURCE(99)), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  EXPECT_EQ(LoadBitmap(self, "NOPEU"), nullptr);
  EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(7)), nullptr);
  EXPECT_EQ(LoadCursor(self, MAKEINTRESOURCE(105)), nullptr);
  // The buffer is prefilled so the test can see that a missing string still leaves an empty string
  // in it.
  char buffer[8] = "junk";
  EXPECT_EQ(LoadString(self, 12, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  HINSTANCE unknown = reinterpret_cast<HINSTANCE>(0x1000);
  EXPECT_EQ(LoadBitmap(unknown, MAKEINTRESOURCE(7)), nullptr);
  // The unregistered handle has no dialog templates, while the test program's own module has
  // IDD_PREFS.
  EXPECT_FALSE(platform::HasDialogTemplate(unknown, MAKEINTRESOURCE(IDD_PREFS)));
  EXPECT_TRUE(platform::HasDialogTemplate(self, MAKEINTRESOURCE(IDD_PREFS)));
}

TEST_F(ResourcesTest, SystemBitmapNeedsNoModule) {
  CBitmap grip;
  // OBM_BTSIZE is a system bitmap, so it loads without any registered module.
  ASSERT_TRUE(grip.LoadOEMBitmap(OBM_BTSIZE));
  BITMAP info{};
  grip.GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 13);
}

TEST_F(ResourcesTest, StringsAreCutToTheBuffer) {
  HINSTANCE self = platform::ThisModule();
  char buffer[256];
  // The returned count excludes the terminating null: 22 characters for string 10.
  EXPECT_EQ(LoadString(self, 10, buffer, sizeof buffer), 22);
  EXPECT_STREQ(buffer, "There is no selection.");
  // The quote and tab in string 11 arrive as real characters, 16 in all.
  EXPECT_EQ(LoadString(self, 11, buffer, sizeof buffer), 16);
  EXPECT_STREQ(buffer, "Quote \" and tab\t");
  // With a 6-byte buffer 5 characters are copied and the sixth byte holds the terminator, so the
  // text is cut to "There" and the count is 5.
  EXPECT_EQ(LoadString(self, 10, buffer, 6), 5);
  EXPECT_STREQ(buffer, "There");
}

// Cursor 103 is stored in the text format and 104 in the Windows format; GetCursorInfo reports
// size and hotspot for both.
TEST_F(ResourcesTest, CursorsOfBothFormats) {
  HINSTANCE self = platform::ThisModule();
  HCURSOR text = LoadCursor(self, MAKEINTRESOURCE(103));
  HCURSOR windows = LoadCursor(self, MAKEINTRESOURCE(104));
  platform::CursorInfo info;
  ASSERT_TRUE(platform::GetCursorInfo(text, &info));
  EXPECT_EQ(info.width, 5);
  EXPECT_EQ(info.hotspotX, 2);
  ASSERT_TRUE(platform::GetCursorInfo(windows, &info));
  EXPECT_EQ(info.width, 16);
  EXPECT_EQ(info.hotspotX, 3);
  EXPECT_EQ(info.hotspotY, 4);
  EXPECT_EQ(LoadCursor(self, MAKEINTRESOURCE(103)), text);  // a cursor is loaded once
  // A null module selects the system cursors, so IDC_ARROW loads without any registration.
  EXPECT_NE(LoadCursor(nullptr, IDC_ARROW), nullptr);
}

// A registration reads nothing: a cursor is found through the bundle's list
// of file resources and read at its first load, and the script is parsed
// (and its fault reported, once) only when a string or a dialog is asked
// for.
TEST_F(ResourcesTest, ABundleIsReadWhenItsResourcesAreFirstAskedFor) {
  static const char kScript[] = "5 CURSOR \"pin.cur\"\n1 DIALOG 0, 0, 10\n";
  static const char kCursor[] = "ombra-cursor\nsize 3 2\nhotspot 1 0\n.X.\nXXX\n";
  static const char kNotACursor[] = "not a cursor";
  // Each size drops one byte so the literal's terminating null is not part of the file contents.
  const platform::ResourceFile files[] = {
      {"broken.rc", reinterpret_cast<const unsigned char*>(kScript), sizeof kScript - 1},
      {"pin.cur", reinterpret_cast<const unsigned char*>(kCursor), sizeof kCursor - 1},
      {"bad.cur", reinterpret_cast<const unsigned char*>(kNotACursor), sizeof kNotACursor - 1},
  };
  // Cursor 5 uses file 1, pin.cur, and the named entry BAD uses file 2, whose contents are not a
  // cursor; file 0 is the script.
  const platform::ResourceEntry entries[] = {
      {platform::ResourceKind::kCursor, 5, nullptr, 1},
      {platform::ResourceKind::kCursor, 0, "BAD", 2},
  };
  static const int kAnchor = 0;  // an address of this program stands for a module
  // The handle is only a key for the registration, so any distinct address serves; const_cast is
  // needed because reinterpret_cast cannot drop const.
  const HINSTANCE module = reinterpret_cast<HINSTANCE>(const_cast<int*>(&kAnchor));
  // Each phase captures stderr on its own, so every message is tied to the step that caused it.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(platform::RegisterModuleResources(module, platform::ResourceBundle{files, 3, entries, 2}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing is read at registration";

  testing::internal::CaptureStderr();
  platform::CursorInfo info;
  // Cursor 5 is read from pin.cur at this first load: its 3 by 2 picture and hotspot 1,0 give
  // width 3 and hotspotX 1.
  EXPECT_TRUE(platform::GetCursorInfo(LoadCursor(module, MAKEINTRESOURCE(5)), &info));
  EXPECT_EQ(info.width, 3);
  EXPECT_EQ(info.hotspotX, 1);
  // Empty output here shows the broken script was not parsed just to find a cursor.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the script was not needed";

  testing::internal::CaptureStderr();
  // "bad" finds the BAD entry through the upper-case key, but its file fails to read, so the load
  // answers null and reports the file.
  EXPECT_EQ(LoadCursor(module, "bad"), nullptr);
  char buffer[8];
  // The string and the dialog lookups both need the script; both fail, yet its parse fault must
  // appear only once.
  EXPECT_EQ(LoadString(module, 1, buffer, sizeof buffer), 0);
  EXPECT_FALSE(platform::HasDialogTemplate(module, MAKEINTRESOURCE(1)));
  const std::string reported = testing::internal::GetCapturedStderr();
  // The module is unregistered before the checks so the bundle does not stay registered after this
  // test.
  platform::UnregisterModuleResources(module);
  EXPECT_NE(reported.find("cursor bad.cur: not a cursor file"), std::string::npos) << reported;
  const std::string fault = "broken.rc:2: expected ','";
  const std::size_t first = reported.find(fault);
  EXPECT_NE(first, std::string::npos) << reported;
  // Searching again from just past the first match must find nothing, so the fault was printed a
  // single time.
  EXPECT_EQ(reported.find(fault, first + 1), std::string::npos) << "reported once: " << reported;
}

TEST_F(ResourcesTest, BitmapButtonLoadsImagesNamedAfterItsText) {
  BOOL arrowLoaded = TRUE;
  RECT logo{};
  // The queued step runs while DoModal shows the dialog: it measures the logo control and tries to
  // auto-load a bitmap button on IDC_SPIN.
  platform::QueueDialogAnswer({DialogStep::Inspect([&](HWND dialog) {
    GetWindowRect(GetDlgItem(dialog, IDC_LOGO), &logo);
    CBitmapButton arrow;  // "ARROW" has a pressed image but no up image
    arrowLoaded = arrow.AutoLoad(IDC_SPIN, CWnd::FromHandle(dialog));
    // Detach frees the button object from the dialog's control, so its destructor does not destroy
    // that window.
    arrow.Detach();
  })});
  CTestAboutDlg about;
  about.DoModal();
  EXPECT_NE(about.m_logo.m_bitmap.GetSafeHandle(), nullptr);
  // The logo control takes the size of its 100 by 41 image.
  EXPECT_EQ(logo.right - logo.left, 100);
  EXPECT_EQ(logo.bottom - logo.top, 41);
  // AutoLoad fails when the up image is missing, even though a pressed image exists.
  EXPECT_FALSE(arrowLoaded);
}

}  // namespace
