// Fonts: the small font of the dialogs, the dialog font, text metrics.
#include "platform/classlib.h"
#include "platform/scripted_user.h"
#include "platform_test.h"
#include "test_dialogs.h"

namespace {

using platform::DialogStep;

class FontTest : public PlatformTest {};

// The 6-point "Helv" font as the dialogs make it.
HFONT MakeSmallFont(HWND window) {
  HDC dc = GetDC(window);
  int resolution = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(window, dc);
  return CreateFont(-(resolution * 6) / 72, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
}

TEST_F(FontTest, SmallFontHeightFollowsTheResolution) {
  struct Case {
    int dpi;
    const char* small;
    const char* dialog;
  };
  for (const Case& c : {Case{96, "\"Helv\" -8", "\"MS Sans Serif\" -11"},
                        Case{120, "\"Helv\" -10", "\"MS Sans Serif\" -13"}}) {
    // Reset before each resolution so that the dpi and the dialog answers start fresh.
    platform::ResetForTest();
    platform::SetScreenDpi(c.dpi);
    std::string smallFont;
    std::string noteFont;
    std::string dialogFont;
    // Inside the running dialog, this step records three things: the small font, the note's own
    // font before the change, and the note's font as the dialog view reports it after SetFont. The
    // note's font is then unset before the local CFont is destroyed.
    platform::QueueDialogAnswer({DialogStep::Inspect([&](HWND dialog) {
      CFont font;
      font.Attach(MakeSmallFont(dialog));
      smallFont = platform::DescribeFont(font);
      CWnd* note = CWnd::FromHandle(dialog)->GetDlgItem(IDC_NOTE);
      dialogFont = platform::DescribeFont(note->GetFontHandle());
      note->SetFont(&font, TRUE);
      for (const auto& control : platform::ViewDialog(dialog).controls) {
        if (control.id == IDC_NOTE) noteFont = control.font;
      }
      note->SetFont(nullptr);
    })});
    CTestPrefsDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(smallFont, c.small);
    EXPECT_EQ(noteFont, c.small);
    EXPECT_EQ(dialogFont, c.dialog);
  }
}

TEST_F(FontTest, FontDescriptionKeepsWhatWasAsked) {
  LOGFONT wanted{};
  wanted.lfHeight = -8;
  wanted.lfWeight = FW_BOLD;
  wanted.lfUnderline = 1;
  wanted.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  std::snprintf(wanted.lfFaceName, LF_FACESIZE, "%s", "Helv");
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&wanted));
  EXPECT_EQ(platform::DescribeFont(font), "\"Helv\" -8 bold underline");
  LOGFONT got{};
  // GetLogFont returns the size of the structure it filled, and gives back the family bits and
  // face name as they were asked.
  EXPECT_EQ(font.GetLogFont(&got), static_cast<int>(sizeof(LOGFONT)));
  EXPECT_EQ(got.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
  EXPECT_STREQ(got.lfFaceName, "Helv");
}

TEST_F(FontTest, FontObjectDeletesItsFont) {
  // The live GDI count shows that the CFont destructor deletes its font. The count rises by one
  // and drops back, the stale handle is then described as (none), and deleting it again fails.
  int before = platform::LiveGdiObjectCount();
  HFONT handle = nullptr;
  {
    CFont font;
    font.CreateFont(-8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
    handle = font;
    EXPECT_EQ(platform::LiveGdiObjectCount(), before + 1);
  }
  EXPECT_EQ(platform::LiveGdiObjectCount(), before);
  EXPECT_EQ(platform::DescribeFont(handle), "(none)");
  EXPECT_FALSE(DeleteObject(handle));
}

TEST_F(FontTest, TextMetricsOfTheSelectedFont) {
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFont(-11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC metrics{};
  ASSERT_TRUE(GetTextMetrics(dc, &metrics));
  EXPECT_EQ(metrics.tmHeight, 13);
  EXPECT_EQ(metrics.tmAveCharWidth, 6);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  // For a font of height -11 the metrics report a height of 13 and an average width of 6.
  // Restoring the old font and releasing the DC leaves no live DC.
  EXPECT_EQ(platform::LiveDCCount(), 0);
}

TEST(MulDivTest, RoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  for (const Case& c : {Case{261, 6, 4, 392}, Case{175, 13, 8, 284}, Case{8, 96, 72, 11}, Case{-8, 96, 72, -11},
                        Case{5, 1, 2, 3}, Case{-5, 1, 2, -3}, Case{1, 1, 0, -1}}) {
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
  }
}

}  // namespace
