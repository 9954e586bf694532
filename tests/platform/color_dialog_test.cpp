// The colour dialog: the initial colour in its three edits, OK and Cancel,
// refused channels, and its transcript.
#include "platform/classlib.h"
#include "platform/scripted_user.h"
#include "platform_test.h"

namespace {

using platform::DialogStep;

class ColorDialogTest : public PlatformTest {};

TEST_F(ColorDialogTest, AcceptedAndCancelled) {
  // Each case gives the initial colour, the scripted steps, and the DoModal result and colour it
  // expects.
  const struct {
    const char* name;
    COLORREF initial;
    std::vector<DialogStep> steps;
    INT_PTR result;
    COLORREF color;
  } cases[] = {
      {"OK keeps the initial colour", RGB(10, 20, 30), {DialogStep::Press(IDOK)}, IDOK, RGB(10, 20, 30)},
      {"channels set, then OK", RGB(0, 0, 0),
       {DialogStep::SetText(706, "255"), DialogStep::SetText(707, "128"), DialogStep::SetText(708, "0"),
        DialogStep::Press(IDOK)},
       IDOK, RGB(255, 128, 0)},
      {"Cancel keeps the initial colour", RGB(1, 2, 3),
       {DialogStep::SetText(706, "255"), DialogStep::Press(IDCANCEL)}, IDCANCEL, RGB(1, 2, 3)},
      {"the close box cancels", RGB(4, 5, 6), {DialogStep::Close()}, IDCANCEL, RGB(4, 5, 6)},
      {"Enter is OK", RGB(0, 0, 0), {DialogStep::SetText(708, "200"), DialogStep::Enter()}, IDOK,
       RGB(0, 0, 200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::QueueDialogAnswer(c.steps);
    CColorDialog dialog(c.initial, 0, nullptr);
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(dialog.GetColor(), c.color);
    // m_cc.rgbResult holds the same colour that GetColor returns, both after OK and after Cancel.
    EXPECT_EQ(dialog.m_cc.rgbResult, c.color);
  }
}

TEST_F(ColorDialogTest, TheTranscriptShowsTheChannels) {
  platform::QueueDialogAnswer({DialogStep::SetText(707, "128"), DialogStep::Press(IDOK)});
  // The three channels of RGB(255, 0, 64) appear as the texts of edits 706, 707 and 708.
  CColorDialog dialog(RGB(255, 0, 64));
  dialog.DoModal();
  // Only the first edit, 706, carries a selection (0 to 3, its whole text), which matches
  // focus=706 on the dialog line. The steps are logged after the controls.
  EXPECT_EQ(platform::TranscriptLines(),
            (std::vector<std::string>{
                "dialog 10 \"Color\" at (45,49 231x175) focus=706 colors=C0C0C0/000000",
                "  -1 static \"&Red:\" (15,16 60x16) font \"MS Sans Serif\" -11",
                "  706 edit \"255\" (83,13 45x20) sel 0-3 font \"MS Sans Serif\" -11",
                "  -1 static \"&Green:\" (15,42 60x16) font \"MS Sans Serif\" -11",
                "  707 edit \"0\" (83,39 45x20) font \"MS Sans Serif\" -11",
                "  -1 static \"Bl&ue:\" (15,68 60x16) font \"MS Sans Serif\" -11",
                "  708 edit \"64\" (83,65 45x20) font \"MS Sans Serif\" -11",
                "  1 defbutton \"OK\" (15,111 90x23) font \"MS Sans Serif\" -11",
                "  2 button \"Cancel\" (120,111 90x23) font \"MS Sans Serif\" -11",
                "  step set 707 \"128\"",
                "  step press 1",
                "dialog 10 ended: OK",
            }));
  // Only green was changed, so the result is 255, 128, 64.
  EXPECT_EQ(dialog.GetColor(), RGB(255, 128, 64));
}

TEST_F(ColorDialogTest, AChannelOutsideTheRangeIsRefused) {
  // 256 and -1 fall outside 0 to 255, and "abc" is not a number; each should be refused.
  for (const char* bad : {"256", "-1", "abc"}) {
    SCOPED_TRACE(bad);
    // Because the refused OK leaves the dialog open, the final Cancel is what ends it; the colour
    // stays the initial one.
    platform::QueueDialogAnswer({DialogStep::SetText(706, bad), DialogStep::Press(IDOK), DialogStep::Press(IDCANCEL)});
    CColorDialog dialog(RGB(7, 8, 9));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the dialog stayed open after OK";
    EXPECT_EQ(dialog.GetColor(), RGB(7, 8, 9));
    const std::vector<std::string> lines = platform::TakeTranscriptLines();
    bool refused = false;
    // A "message box" line in the transcript shows that the refusal was reported.
    for (const std::string& line : lines) refused |= line.find("message box") != std::string::npos;
    EXPECT_TRUE(refused);
  }
}

}  // namespace
