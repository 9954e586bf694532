// The Preferences dialogs of scribbet32 and foldnook32 through the scripted
// user: their templates, the pen width check, the colour choice with the
// colour dialog, and what is written to the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/styles.h"
#include "platform/scripted_user.h"
#include "platform/setup.h"
#include "tests/marks/marks_fixture.h"
#include "viewer/core/viewer_state.h"

namespace ombra::test {
namespace {

using platform::DialogStep;

// The settings file's lines of a section, without the section line.
std::vector<std::string> SectionLines(const std::string& file, const std::string& section) {
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : LinesStartingWith(file, "")) {
    // A line starting with '[' opens a section, and an exact, case-sensitive match turns
    // collection on while any other header turns it off. For "[A]\nx=1\n\n[Scribbet
    // 1.2]\nchoice=2\n[B]\ny=3" and section "Scribbet 1.2", the result is {"choice=2"}, with the
    // blank line skipped.
    if (!line.empty() && line[0] == '[') {
      inside = line == "[" + section + "]";
      continue;
    }
    if (inside && !line.empty()) lines.push_back(line);
  }
  return lines;
}

// Returns the first control whose id matches and, when text is given, whose text also matches
// exactly. Statics all share id -1, so their text is what tells them apart. Returns null if
// nothing matches.
const platform::ControlView* Control(const platform::DialogView& view, int id, const char* text = nullptr) {
  for (const auto& c : view.controls) {
    if (c.id == id && (text == nullptr || c.text == text)) return &c;
  }
  return nullptr;
}

class InkPrefsTest : public MarksTest {
 protected:
  void SetUp() override { MarksTest::SetUp(); }

  // The steps are queued before the menu item runs, because the modal dialog takes its answer from
  // the queue while it is open. A failing ASSERT_TRUE here leaves only Open, so callers go on with
  // their own checks.
  void Open(std::vector<DialogStep> steps) {
    platform::QueueDialogAnswer(std::move(steps));
    ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Scribbet..."));
  }
  // Rereads the settings file on each call, so it reflects what the last OK wrote.
  std::vector<std::string> Ink() { return SectionLines(ReadSettingsFile(), "Scribbet 1.2"); }
};

TEST_F(InkPrefsTest, TheTemplateHoldsEveryControl) {
  ASSERT_EQ(LoadPlugIn("scribbet32").status, viewer::PlugInStatus::kLoaded);
  // Escape cancels the dialog, so only the snapshot taken when it was shown is checked, not the
  // settings file.
  Open({DialogStep::Escape()});
  const platform::DialogView shown = platform::DialogRuns().back().shown;
  EXPECT_EQ(shown.caption, "Scribbet Preferences");
  const auto* colors = Control(shown, 1001);
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(colors->kind, "combobox");
  EXPECT_EQ(colors->items, (std::vector<std::string>{"Black", "White", "Red", "Blue", "Green", "Cyan",
                                                     "Magenta", "Yellow", "Custom..."}));
  EXPECT_EQ(colors->selection, 0);
  // The label text holds a literal carriage return, and Control compares it byte for byte.
  EXPECT_NE(Control(shown, -1, "Pen width\rin pixels:"), nullptr);
  EXPECT_NE(Control(shown, -1, "Pen Color:"), nullptr);
  EXPECT_NE(Control(shown, -1, "Information"), nullptr);
  const auto* width = Control(shown, 1000);
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->text, "3");
  const auto* information = Control(shown, 1004);
  ASSERT_NE(information, nullptr);
  EXPECT_EQ(information->text, "User 1");
  EXPECT_EQ(information->selStart, 0);
  // selEnd 6 is the length of "User 1", so the whole default text is selected.
  EXPECT_EQ(information->selEnd, 6) << "its text is selected on opening";
  ASSERT_NE(Control(shown, 1013), nullptr);
  const auto* ok = Control(shown, 1);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text, "&OK");
  EXPECT_EQ(ok->rect.left, 288) << "192 dialog units";
  EXPECT_EQ(ok->rect.top, 231) << "142 dialog units";
}

// A pen width outside 1 to 100 keeps the dialog open with the message, the
// focus back in the field with its text selected, and nothing stored.
TEST_F(InkPrefsTest, APenWidthOutsideItsRangeIsRefused) {
  // A null caption leaves the caption unchecked; only the text and the type are compared.
  struct Case {
    const char* name;
    const char* width;
    const char* message;
    const char* caption;  // null: the class library's own
  } cases[] = {
      {"0", "0", "Pen width must be between 1 and 100 pixels.", "Data Entry Error"},
      {"101", "101", "Pen width must be between 1 and 100 pixels.", "Data Entry Error"},
      {"not a number", "abc", "Please enter an integer.", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case resets the fixture, so the message box count and the settings file below belong to
    // that case alone.
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    ASSERT_EQ(LoadPlugIn("scribbet32").status, viewer::PlugInStatus::kLoaded);
    int focus = 0;
    int selStart = -1, selEnd = -1;
    // The Inspect step runs only because the refused OK left the dialog open. It records the focus
    // and selection at that moment, and Escape then closes the dialog without storing anything.
    Open({DialogStep::SetText(1000, c.width), DialogStep::Press(IDOK),
          DialogStep::Inspect([&](HWND dialog) {
            const platform::DialogView view = platform::ViewDialog(dialog);
            focus = view.focusId;
            if (const auto* width = Control(view, 1000)) {
              selStart = width->selStart;
              selEnd = width->selEnd;
            }
          }),
          DialogStep::Escape()});
    const auto boxes = platform::MessageBoxRuns();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    if (c.caption != nullptr) {
      EXPECT_EQ(boxes[0].caption, c.caption);
    }
    EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(focus, 1000);
    EXPECT_EQ(selStart, 0);
    // The whole typed text is selected, so for "101" the selection is 0 to 3 and for "abc" also 0
    // to 3.
    EXPECT_EQ(selEnd, static_cast<int>(std::string(c.width).size()));
    EXPECT_TRUE(Ink().empty()) << "nothing is stored";
  }
}

TEST_F(InkPrefsTest, AColourChoiceIsStoredWithItsComponentsInKeyOrder) {
  ASSERT_EQ(LoadPlugIn("scribbet32").status, viewer::PlugInStatus::kLoaded);
  // Entry 3 of the list is "Blue", and OK stores it below as blue=65536 with red and green 0, next
  // to the typed pen width of 12.
  Open({DialogStep::PickCombo(1001, 3), DialogStep::SetText(1000, "12"), DialogStep::Press(IDOK)});
  // The keys appear in the order the dialog writes them, since the section was empty before.
  EXPECT_EQ(Ink(), (std::vector<std::string>{"version=12", "state=0", "button=1", "choice=3",
                                             "penwidth=12", "red=0", "green=0", "blue=65536",
                                             "information=User 1"}));
}

TEST_F(InkPrefsTest, CustomOpensTheColourDialogSeededWithTheCurrentColour) {
  struct Case {
    const char* name;
    std::vector<DialogStep> colourDialog;
    std::vector<std::string> stored;  // choice, red, green, blue
  } cases[] = {
      {"accepted",
       {DialogStep::SetText(706, "255"), DialogStep::SetText(707, "128"),
        DialogStep::SetText(708, "0"), DialogStep::Press(IDOK)},
       {"choice=8", "red=65280", "green=32768", "blue=0"}},
      {"cancelled: the seed, red, times 256", {DialogStep::Press(IDCANCEL)},
       {"choice=8", "red=65280", "green=0", "blue=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    // The stored choice 2 is "Red" and red=65536 is its component. The colour dialog shows this as
    // 255, and Cancel then stores 255 × 256 = 65280.
    WriteSettingsFile("[Scribbet 1.2]\nchoice=2\nred=65536\ngreen=0\nblue=0\n");
    ASSERT_EQ(LoadPlugIn("scribbet32").status, viewer::PlugInStatus::kLoaded);
    std::string seed;
    std::vector<DialogStep> colour = c.colourDialog;
    // The Inspect goes first, so the edits 706 to 708 are read before any scripted step changes
    // them.
    colour.insert(colour.begin(), DialogStep::Inspect([&](HWND dialog) {
      const platform::DialogView view = platform::ViewDialog(dialog);
      for (int id : {706, 707, 708}) {
        if (const auto* edit = Control(view, id)) seed += edit->text + " ";
      }
    }));
    // The order of queuing matters: the Preferences dialog opens first and takes the first answer.
    // Choosing entry 8, "Custom...", opens the colour dialog, which takes the second.
    platform::QueueDialogAnswer({DialogStep::PickCombo(1001, 8), DialogStep::Press(IDOK)});
    platform::QueueDialogAnswer(colour);
    ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Scribbet..."));
    EXPECT_EQ(seed, "255 0 0 ");
    std::vector<std::string> stored;
    // The lines are gathered in this key order, not in file order, so the check does not depend on
    // where the writer puts each key.
    for (const char* key : {"choice=", "red=", "green=", "blue="}) {
      for (const std::string& line : Ink()) {
        if (line.rfind(key, 0) == 0) stored.push_back(line);
      }
    }
    EXPECT_EQ(stored, c.stored);
  }
}

// A stored choice that the list does not hold opens as "Custom...", seeded
// from the stored components, so that OK keeps the user's colour.
TEST_F(InkPrefsTest, AStoredChoiceOutsideTheListOpensAsCustom) {
  // 9 is one past the last entry (8), and -1 and 11 also fall outside the list.
  for (const char* choice : {"11", "9", "-1"}) {
    SCOPED_TRACE(choice);
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    WriteSettingsFile(std::string("[Scribbet 1.2]\nchoice=") + choice + "\nred=0\ngreen=32768\nblue=65280\n");
    ASSERT_EQ(LoadPlugIn("scribbet32").status, viewer::PlugInStatus::kLoaded);
    // OK is pressed without touching the combo box, so the colour dialog is not opened and the
    // stored components pass through unchanged.
    Open({DialogStep::Press(IDOK)});
    const platform::DialogView shown = platform::DialogRuns().back().shown;
    const auto* colors = Control(shown, 1001);
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->selection, 8);
    // Keys already in the section keep their order in the file, and the keys the dialog adds are
    // placed after them.
    EXPECT_EQ(Ink(), (std::vector<std::string>{"choice=8", "red=0", "green=32768", "blue=65280", "version=12",
                                               "state=0", "button=1", "penwidth=3", "information=User 1"}));
  }
}

// Values the user put in quotes read as the text between them, and OK
// writes them back as the dialog shows them.
TEST_F(InkPrefsTest, QuotedValuesReadWithoutTheirQuotes) {
  WriteSettingsFile("[Scribbet 1.2]\npenwidth=\"5\"\ninformation=\"Hans Meier\"\n");
  ASSERT_EQ(LoadPlugIn("scribbet32").status, viewer::PlugInStatus::kLoaded);
  Open({DialogStep::Press(IDOK)});
  const platform::DialogView shown = platform::DialogRuns().back().shown;
  ASSERT_NE(Control(shown, 1000), nullptr);
  EXPECT_EQ(Control(shown, 1000)->text, "5");
  ASSERT_NE(Control(shown, 1004), nullptr);
  EXPECT_EQ(Control(shown, 1004)->text, "Hans Meier");
  // The values are written back without their quotes, after the two existing keys, and followed by
  // the keys that were added.
  EXPECT_EQ(Ink(), (std::vector<std::string>{"penwidth=5", "information=Hans Meier", "version=12", "state=0",
                                             "button=1", "choice=0", "red=0", "green=0", "blue=0"}));
}

class CornerFoldPrefsTest : public MarksTest {};

TEST_F(CornerFoldPrefsTest, TheTemplateAndAnEmptyTitle) {
  ASSERT_EQ(LoadPlugIn("foldnook32").status, viewer::PlugInStatus::kLoaded);
  // The title is emptied before OK, so the stored information key is written with an empty value.
  platform::QueueDialogAnswer({DialogStep::SetText(1004, ""), DialogStep::Press(IDOK)});
  ASSERT_TRUE(RunMenuItem("Edit/Ombra Prefs/Foldnook..."));
  const platform::DialogView shown = platform::DialogRuns().back().shown;
  EXPECT_EQ(shown.caption, "Foldnook Preferences");
  EXPECT_NE(Control(shown, 1006), nullptr);
  EXPECT_NE(Control(shown, -1, "Information"), nullptr);
  const auto* information = Control(shown, 1004);
  ASSERT_NE(information, nullptr);
  // A selection end of 6 means the default title "User 1" was fully selected when the dialog
  // opened.
  EXPECT_EQ(information->selEnd, 6);
  const auto* ok = Control(shown, 1);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->rect.left, 285) << "190 dialog units";
  // The empty title is stored as it is; it is not replaced by the default.
  EXPECT_EQ(SectionLines(ReadSettingsFile(), "Foldnook 1.2"),
            (std::vector<std::string>{"version=12", "state=1", "button=1", "information="}));

  // The next start reads the default title again.
  const std::string folder = SettingsFolder();
  // The settings folder is saved before the resets and set again after them, so the restarted
  // viewer reads the file the dialog just wrote.
  viewer::ResetViewer();
  platform::ResetForTest();
  platform::SetSettingsFolder(folder);
  Start("foldnook32", "Foldnook");
  // The press at (300, 300) is taken by the tool and places a fold mark, whose title is then shown
  // in the dump.
  ASSERT_EQ(Press({{300, 300}}).taker, viewer::PressResult::Taker::kTool);
  const std::string annotations = Run("dump annotations\n");
  // The stored empty title reads back as the default "User 1".
  EXPECT_NE(annotations.find("VELK_foldnook rect=583,793,615,761 title=\"User 1\""), std::string::npos)
      << annotations;
}

}  // namespace
}  // namespace ombra::test
