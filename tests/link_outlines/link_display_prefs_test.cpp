// wirelamp32's Preferences dialog through the real plug-in: refused and
// accepted widths, the colour with the outlines on, a stored custom colour,
// the keys written and their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/scripted_user.h"
#include "platform/window.h"
#include "tests/link_outlines/link_outlines_fixture.h"
#include "tests/support/viewer_test.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;
using platform::DialogStep;

constexpr char kPrefsItem[] = "Edit/Ombra Prefs/Wirelamp...";
constexpr char kWidthMessage[] =
    "Sorry, the border width must be greater than 0 and less than 100.\rPlease try again.";

class LinkDisplayPrefsTest : public OutlineCasesTest {
 protected:
  void Load() { ASSERT_EQ(LoadPlugIn("wirelamp32").status, vw::PlugInStatus::kLoaded); }
};

// Each refused width raises one exclamation message box and keeps the dialog open, with focus on
// width box 1000 and its whole text selected; the Cancel then leaves no settings file. 0 and 100
// are the ends outside the range, while "abc" gets its own caption and text.
TEST_F(LinkDisplayPrefsTest, RefusedWidthsKeepTheDialogOpenAndStoreNothing) {
  struct Case {
    const char* name;
    const char* width;
    const char* caption;  // of the message box
    const char* text;
  };
  for (const Case& c : {Case{"Zero", "0", "Border Width Error", kWidthMessage},
                        Case{"Hundred", "100", "Border Width Error", kWidthMessage},
                        Case{"Negative", "-5", "Border Width Error", kWidthMessage},
                        Case{"NoInteger", "abc", "wirelamp32", "Please enter an integer."}}) {
    SCOPED_TRACE(c.name);
    // Restarting the fixture for each case gives every case an empty settings folder and empty
    // dialog and message box records within one test body.
    TearDown();
    SetUp();
    Load();
    int focus = 0;
    int selStart = -1, selEnd = -1;
    bool open = false;
    // After the refused OK, Inspect runs while the dialog is still up; `open` becomes true only if
    // it ran, and Cancel then closes the dialog.
    platform::QueueDialogAnswer(
        {DialogStep::SetText(1000, c.width), DialogStep::Press(IDOK),
         DialogStep::Inspect([&](HWND dialog) {
           const platform::DialogView v = platform::ViewDialog(dialog);
           focus = v.focusId;
           open = true;
           if (const platform::ControlView* width = platform::FindControl(v, 1000)) {
             selStart = width->selStart;
             selEnd = width->selEnd;
           }
         }),
         DialogStep::Press(IDCANCEL)});
    ASSERT_TRUE(RunMenuItem(kPrefsItem));
    const auto boxes = platform::MessageBoxRuns();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, c.caption);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONEXCLAMATION | MB_OK));
    EXPECT_TRUE(open);
    EXPECT_EQ(focus, 1000);
    EXPECT_EQ(selStart, 0);
    // The selection covers the whole typed text; for "-5", selEnd is 2.
    EXPECT_EQ(selEnd, static_cast<int>(std::string(c.width).size()));
    EXPECT_EQ(ReadSettingsFile(), "");
  }
}

// 1 and 99 are the ends of the accepted range, and each is written as its own penwidth line.
TEST_F(LinkDisplayPrefsTest, WidthsOneAndNinetyNineAreAccepted) {
  for (const char* width : {"1", "99"}) {
    SCOPED_TRACE(width);
    TearDown();
    SetUp();
    Load();
    platform::QueueDialogAnswer({DialogStep::SetText(1000, width), DialogStep::Press(IDOK)});
    ASSERT_TRUE(RunMenuItem(kPrefsItem));
    EXPECT_TRUE(platform::MessageBoxRuns().empty());
    EXPECT_NE(ReadSettingsFile().find(std::string("penwidth=") + width + "\n"), std::string::npos)
        << ReadSettingsFile();
  }
}

// Running the Wirelamp item first turns the outlines on, and the log is emptied so only drawing
// after the OK is seen.
TEST_F(LinkDisplayPrefsTest, RedWithTheOutlinesOnRedrawsAtOnceAndWritesTheKeysInOrder) {
  Load();
  Open();
  ASSERT_TRUE(RunMenuItem("Extensions/Ombra/Wirelamp"));
  vw::TakeDrawingLog(*view_);
  platform::QueueDialogAnswer(
      {DialogStep::SetText(1000, "3"), DialogStep::PickCombo(1001, 2), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem(kPrefsItem));
  // Case 0 spans y 700..720 on a page 792 high, so its outline runs from 792-720=72 to 92. Combo
  // item 2 comes out as rgb(1,0,0), stored as red=65536. State is 1 here, where the item ran, and
  // 0 in the tests that skip it.
  const std::vector<std::string> outlines = OutlinesOf(vw::TakeDrawingLog(*view_));
  ASSERT_FALSE(outlines.empty());
  EXPECT_EQ(outlines.front(), "(100,72)-(200,92) width 3 rgb(1,0,0)");
  EXPECT_EQ(ReadSettingsFile(),
            "[Wirelamp 1.2]\nversion=12\nstate=1\nbutton=1\nchoice=2\npenwidth=3\nred=65536\n"
            "green=0\nblue=0\n");
}

// (A stored choice outside the list opens as "Custom..." as well.)
TEST_F(LinkDisplayPrefsTest, AStoredCustomColourSurvivesAnOkThatChangesOnlyTheWidth) {
  // Both stored choices, 8 and 11, are written back as 8. Red, green and blue survive unchanged
  // while only penwidth moves from 1 to 2.
  for (const char* choice : {"8", "11"}) {
    SCOPED_TRACE(choice);
    TearDown();
    SetUp();
    WriteSettingsFile(std::string("[Wirelamp 1.2]\nversion=12\nstate=0\nbutton=1\nchoice=") + choice +
                      "\npenwidth=1\nred=32768\ngreen=16384\nblue=0\n");
    Load();
    platform::QueueDialogAnswer({DialogStep::SetText(1000, "2"), DialogStep::Press(IDOK)});
    ASSERT_TRUE(RunMenuItem(kPrefsItem));
    EXPECT_EQ(ReadSettingsFile(),
              "[Wirelamp 1.2]\nversion=12\nstate=0\nbutton=1\nchoice=8\npenwidth=2\nred=32768\n"
              "green=16384\nblue=0\n");
  }
}

// A new file opens with width "1", colour item 0 and box 1013 ticked. Unticking the box before the
// OK keeps VELK:wirelamp off the toolbar and writes button=0 with black.
TEST_F(LinkDisplayPrefsTest, ANewFileStartsBlackWithTheButtonAndClearingTheBoxRemovesIt) {
  Load();
  platform::DialogView shown;
  platform::QueueDialogAnswer({DialogStep::Check(1013, false), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem(kPrefsItem));
  // The last run is the Preferences dialog, recorded as it was when shown.
  shown = platform::DialogRuns().back().shown;
  const platform::ControlView* width = platform::FindControl(shown, 1000);
  const platform::ControlView* colour = platform::FindControl(shown, 1001);
  const platform::ControlView* button = platform::FindControl(shown, 1013);
  ASSERT_TRUE(width != nullptr && colour != nullptr && button != nullptr);
  EXPECT_EQ(width->text, "1");
  EXPECT_EQ(colour->selection, 0);
  EXPECT_EQ(button->check, 1);
  const std::vector<std::string> names = ToolbarButtonNames();
  EXPECT_EQ(std::find(names.begin(), names.end(), "VELK:wirelamp"), names.end());
  EXPECT_EQ(ReadSettingsFile(),
            "[Wirelamp 1.2]\nversion=12\nstate=0\nbutton=0\nchoice=0\npenwidth=1\nred=0\ngreen=0\n"
            "blue=0\n");
}

TEST_F(LinkDisplayPrefsTest, CustomOpensTheColourDialogOnTheStoredColour) {
  WriteSettingsFile(
      "[Wirelamp 1.2]\nversion=12\nstate=0\nbutton=1\nchoice=8\npenwidth=1\nred=32768\ngreen=16384\n"
      "blue=0\n");
  Load();
  // The first list answers the Preferences dialog; the second answers the colour dialog that opens
  // from it. Even after passing through item 0, picking 8 opens on the stored colour: 32768 and
  // 16384 show as 128 and 64, which is each value divided by 256. The entered 255 is stored as
  // 65280, or 255 times 256.
  platform::QueueDialogAnswer({DialogStep::PickCombo(1001, 0), DialogStep::PickCombo(1001, 8),
                               DialogStep::Press(IDOK)});
  platform::QueueDialogAnswer({DialogStep::SetText(706, "255"), DialogStep::SetText(707, "0"),
                               DialogStep::SetText(708, "255"), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem(kPrefsItem));
  const auto runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 2u);
  // The colour dialog (template 10) runs inside the Preferences dialog.
  const auto colour = std::find_if(runs.begin(), runs.end(),
                                   [](const platform::DialogRun& r) { return r.shown.templateId == 10; });
  ASSERT_NE(colour, runs.end());
  std::vector<std::string> channels;
  for (const auto& control : colour->shown.controls) {
    if (control.id >= 706 && control.id <= 708) channels.push_back(control.text);
  }
  EXPECT_EQ(channels, (std::vector<std::string>{"128", "64", "0"}));
  EXPECT_EQ(ReadSettingsFile(),
            "[Wirelamp 1.2]\nversion=12\nstate=0\nbutton=1\nchoice=8\npenwidth=1\nred=65280\n"
            "green=0\nblue=65280\n");
}

TEST_F(LinkDisplayPrefsTest, CancelAfterChoosingACustomColourChangesNothing) {
  Load();
  platform::QueueDialogAnswer({DialogStep::PickCombo(1001, 8), DialogStep::Press(IDCANCEL)});
  // The colour dialog accepts 200, but the Preferences Cancel that follows discards it, so no file
  // is written.
  platform::QueueDialogAnswer({DialogStep::SetText(706, "200"), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem(kPrefsItem));
  EXPECT_EQ(ReadSettingsFile(), "");
}

TEST_F(LinkDisplayPrefsTest, CancelChangesNothing) {
  Load();
  platform::QueueDialogAnswer(
      {DialogStep::SetText(1000, "5"), DialogStep::PickCombo(1001, 8), DialogStep::Press(IDCANCEL)});
  ASSERT_TRUE(RunMenuItem(kPrefsItem));
  EXPECT_EQ(ReadSettingsFile(), "");
}

}  // namespace
}  // namespace ombra::test
