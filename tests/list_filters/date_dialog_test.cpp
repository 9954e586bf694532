// The date dialog: opening, the field normalisers, stepping, OK's checks,
// Cancel; and the date fields' rules on their own.
#include <map>
#include <vector>

#include "annotation_list/date_fields.h"
#include "annotation_list/date_filter_dialog.h"
#include "list_filter_fixture.h"
#include "platform/gdi.h"
#include "platform/window.h"

namespace ombra::test {
namespace {

using glintlist::gAnnotListSettings;
using platform::DialogStep;

// The texts of the date fields and the focus, taken inside the dialog.
struct Fields {
  // Each field's text, keyed by its control id.
  std::map<int, std::string> text;
  // Id of the control that had the focus; stays 0 until Capture runs.
  int focus = 0;
};

// Builds a step that runs inside the dialog at its place in the queued answer. Where it sits in
// the queue decides which moment the snapshot shows.
DialogStep Capture(Fields* fields) {
  return DialogStep::Inspect([fields](HWND dialog) {
    // The first test shows what these hold: 1014 month, 1015 day, 1013 year, 1017 hour, 1018
    // minute, 1019 second and 1020 AM or PM.
    for (int id : {1014, 1015, 1013, 1017, 1018, 1019, 1020}) {
      // Zero-filled, so a field with no text reads as "".
      char text[64] = {};
      GetDlgItemText(dialog, id, text, sizeof text);
      fields->text[id] = text;
    }
    fields->focus = GetDlgCtrlID(GetFocus());
  });
}

class DateDialogTest : public ListFilterTest {
 protected:
  // Stores the year as an offset from 1900 (1997 becomes 97). It sets createdChoice to 7, which
  // the tests expect to survive a Cancel or a rejected OK and to be replaced on an accepted OK.
  void SetFilterDate(Int32 year, Int32 month, Int32 day, Int32 hour, Int32 minute, Int32 second) {
    AnnotListSettings& s = gAnnotListSettings;
    s.year = year - 1900;
    s.month = month;
    s.day = day;
    s.hour = hour;
    s.minute = minute;
    s.second = second;
    s.createdChoice = 7;
  }
  using AnnotListSettings = glintlist::AnnotListSettings;
};

TEST_F(DateDialogTest, OpensWithTheFilterDateInItsStandardForms) {
  // Hour 15 should open as "03" with "PM".
  SetFilterDate(1997, 1, 15, 15, 4, 5);
  Fields fields;
  platform::QueueDialogAnswer({Capture(&fields), DialogStep::Press(IDOK)});
  // Compared at the end, so the dialog must leave no GDI object behind after closing.
  const int gdiBefore = platform::LiveGdiObjectCount();
  EXPECT_TRUE(glintlist::RunDateFilterDialog(43002));
  EXPECT_EQ(fields.text, (std::map<int, std::string>{{1014, "01"}, {1015, "15"}, {1013, "1997"}, {1017, "03"},
                                                      {1018, "04"}, {1019, "05"}, {1020, "PM"}}));
  // Focus opens on the month field.
  EXPECT_EQ(fields.focus, 1014);
  const platform::DialogView shown = platform::DialogRuns().back().shown;
  EXPECT_EQ(shown.templateId, 127u);
  EXPECT_EQ(shown.caption, "Search for Annotations Dated");
  for (const platform::ControlView& control : shown.controls) {
    SCOPED_TRACE(control.id);
    if (control.id == 1028) {
      EXPECT_EQ(control.text, "After:");
    }
    // Controls 1028, 1013 to 1020 except 1016, and 1033 to 1037 must use this font.
    if (control.id == 1028 || (control.id >= 1013 && control.id <= 1020 && control.id != 1016) ||
        (control.id >= 1033 && control.id <= 1037)) {
      EXPECT_EQ(control.font, "\"Helv\" -8");
    }
    if (control.kind == "edit" && !control.readOnly) {
      EXPECT_TRUE(control.ownColors);
      EXPECT_EQ(control.background, RGB(0xC0, 0xC0, 0xC0));
    }
    // 1021 and 1022 are the up and down arrows; each is 14 by 15.
    if (control.id == 1021 || control.id == 1022) {
      EXPECT_EQ(control.rect.right - control.rect.left, 14);
      EXPECT_EQ(control.rect.bottom - control.rect.top, 15);
    }
  }
  // OK with untouched fields writes the date back; opening with 43002 leaves createdChoice at 4,
  // and both choice and hour also reach the file.
  EXPECT_EQ(gAnnotListSettings.year, 97);
  EXPECT_EQ(gAnnotListSettings.hour, 15);
  EXPECT_EQ(gAnnotListSettings.createdChoice, 4);
  EXPECT_EQ(gAnnotListSettings.dayOfWeek, 0);
  EXPECT_EQ(FileValue("createdChoice"), "4");
  EXPECT_EQ(FileValue("hour"), "15");
  EXPECT_EQ(platform::LiveGdiObjectCount(), gdiBefore);
  EXPECT_TRUE(host_.messages.empty());
}

// The stored year 101 opens as "2001" with no message, and hour 0 shows as "12" with "AM".
TEST_F(DateDialogTest, AYearOf2001OpensWithoutAMessage) {
  SetFilterDate(2001, 3, 9, 0, 0, 0);
  Fields fields;
  platform::QueueDialogAnswer({Capture(&fields), DialogStep::Escape()});
  // Escape ends the dialog with false.
  EXPECT_FALSE(glintlist::RunDateFilterDialog(43001));
  EXPECT_EQ(fields.text[1013], "2001");
  EXPECT_EQ(fields.text[1017], "12");
  EXPECT_EQ(fields.text[1020], "AM");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(DateDialogTest, LeavingAFieldNormalisesIt) {
  const struct {
    const char* name;
    Int32 hour;  // the filter hour the dialog opens with
    int field;
    const char* typed;
    const char* shown;
    const char* ampm;
    const char* message;  // null: none
  } cases[] = {
      {"year 97", 10, 1013, "97", "1997", "AM", nullptr},
      {"year 500", 10, 1013, "500", "500", "AM",
       "You entered an invalid year. Please enter a number between 1900 and 9999."},
      {"hour 10 AM", 10, 1017, "10", "10", "AM", nullptr},
      {"hour 12 AM", 10, 1017, "12", "12", "AM", nullptr},
      {"hour 10 PM", 22, 1017, "10", "10", "PM", nullptr},
      {"minute 60", 10, 1018, "60", "60", "AM",
       "You entered an invalid minute. Please enter a number between 0 and 59."},
      {"month 3", 10, 1014, "3", "03", "AM", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    SetFilterDate(1997, 1, 15, c.hour, 4, 5);
    Fields fields;
    // Moving the focus away is what triggers normalising; the day field serves as the target
    // unless it is the field under test.
    const int other = c.field == 1015 ? 1014 : 1015;
    platform::QueueDialogAnswer({DialogStep::SetText(c.field, c.typed), DialogStep::Focus(other), Capture(&fields),
                                 DialogStep::Escape()});
    glintlist::RunDateFilterDialog(43001);
    EXPECT_EQ(fields.text[c.field], c.shown);
    EXPECT_EQ(fields.text[1020], c.ampm);
    // On a message the focus returns to the bad field; otherwise it stays where the step moved it.
    if (c.message != nullptr) {
      EXPECT_EQ(host_.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(fields.focus, c.field);
    } else {
      EXPECT_TRUE(host_.messages.empty());
      EXPECT_EQ(fields.focus, other);
    }
  }
}

// Each button steps the field focused before it was pressed, and the focus returns there.
TEST_F(DateDialogTest, TheArrowsStepTheFieldThatLastHadTheFocus) {
  const struct {
    const char* name;
    Int32 year, month, day, hour;
    int field;
    int button;  // 1021 up, 1022 down
    std::map<int, std::string> after;
  } cases[] = {
      {"year 9999 up", 9999, 1, 15, 10, 1013, 1021, {{1013, "1900"}}},
      {"month 01 down", 1997, 1, 15, 10, 1014, 1022, {{1014, "12"}}},
      {"day 29 of 02/2000 up", 2000, 2, 29, 10, 1015, 1021, {{1015, "01"}}},
      {"day 01 of 02/2000 down", 2000, 2, 1, 10, 1015, 1022, {{1015, "29"}}},
      {"day 01 of 02/1900 down", 1900, 2, 1, 10, 1015, 1022, {{1015, "28"}}},
      {"day 01 of 04 down", 1997, 4, 1, 10, 1015, 1022, {{1015, "30"}}},
      {"11 PM up", 1997, 1, 15, 23, 1017, 1021, {{1017, "12"}, {1020, "AM"}}},
      {"12 AM down", 1997, 1, 15, 0, 1017, 1022, {{1017, "11"}, {1020, "PM"}}},
      {"11 AM up", 1997, 1, 15, 11, 1017, 1021, {{1017, "12"}, {1020, "PM"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A second of 59 sets up the wrap check after the loop.
    SetFilterDate(c.year, c.month, c.day, c.hour, 4, 59);
    Fields fields;
    platform::QueueDialogAnswer(
        {DialogStep::Focus(c.field), DialogStep::Press(c.button), Capture(&fields), DialogStep::Escape()});
    glintlist::RunDateFilterDialog(43001);
    for (const auto& [id, text] : c.after) EXPECT_EQ(fields.text[id], text) << id;
    EXPECT_EQ(fields.focus, c.field);
  }
  // The second 59 steps up to 00; a field that is no number is left as it is
  // and keeps the focus (a step request straight from the spin button).
  SetFilterDate(1997, 1, 15, 10, 4, 59);
  Fields seconds, word;
  platform::QueueDialogAnswer({DialogStep::Focus(1019), DialogStep::Press(1021), Capture(&seconds),
                               DialogStep::SetText(1019, "5x"),
                               DialogStep::Inspect([](HWND dialog) {
                                 // Sent straight to the dialog with "5x" in the second field,
                                 // which is not a whole number, so the text stays as it is.
                                 SendMessage(dialog, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
                               }),
                               Capture(&word), DialogStep::Escape()});
  glintlist::RunDateFilterDialog(43001);
  EXPECT_EQ(seconds.text[1019], "00");
  EXPECT_EQ(word.text[1019], "5x");
  EXPECT_EQ(word.focus, 1019);
}

// The cases show days checked against the month and year, an hour outside 1 to 24 rejected, and a
// month outside 1 to 12 rejected. Enter acts like OK.
TEST_F(DateDialogTest, OkChecksEveryFieldInOrder) {
  const struct {
    const char* name;
    std::vector<DialogStep> steps;
    bool accepted;
    const char* message;
    int focus;
    Int32 hour;
  } cases[] = {
      {"04/31/1997", {DialogStep::SetText(1014, "04"), DialogStep::SetText(1015, "31"), DialogStep::Press(IDOK)},
       false, "You entered an invalid day. Please enter a number between 1 and 30.", 1015, 0},
      {"02/29/1900",
       {DialogStep::SetText(1014, "02"), DialogStep::SetText(1015, "29"), DialogStep::SetText(1013, "1900"),
        DialogStep::Press(IDOK)},
       false, "You entered an invalid day. Please enter a number between 1 and 28.", 1015, 0},
      {"02/29/2000",
       {DialogStep::SetText(1014, "02"), DialogStep::SetText(1015, "29"), DialogStep::SetText(1013, "2000"),
        DialogStep::Press(IDOK)},
       true, nullptr, 0, 10},
      {"03 PM", {DialogStep::SetText(1017, "03"), DialogStep::SetText(1018, "00"), DialogStep::Press(IDOK)}, true,
       nullptr, 0, 3},
      {"12 AM", {DialogStep::SetText(1017, "12"), DialogStep::Focus(1018), DialogStep::Press(IDOK)}, true, nullptr,
       0, 0},
      {"24 with PM and Enter", {DialogStep::Focus(1017), DialogStep::SetText(1017, "24"), DialogStep::Enter()},
       false, "You entered an invalid hour. Please enter a number between 1 and 24.", 1017, 0},
      {"month 13 with Enter", {DialogStep::SetText(1014, "13"), DialogStep::Enter()}, false,
       "You entered an invalid month. Please enter a number between 1 and 12.", 1014, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    // 10 AM, or 3 PM for the cases that type an hour with PM shown.
    const bool pm = std::string(c.name).find("PM") != std::string::npos;
    SetFilterDate(1997, 1, 15, pm ? 15 : 10, 4, 5);
    std::vector<DialogStep> steps = c.steps;
    Fields fields;
    steps.push_back(Capture(&fields));
    steps.push_back(DialogStep::Escape());
    // A rejected OK leaves the dialog open, so the appended Capture sees the message's focus and
    // Escape then closes it.
    platform::QueueDialogAnswer(steps);
    // Opening with 43001, an accepted OK sets createdChoice to 3.
    EXPECT_EQ(glintlist::RunDateFilterDialog(43001) != 0, c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(host_.messages.empty());
      EXPECT_EQ(gAnnotListSettings.createdChoice, 3);
      // "03" with PM is stored as 15, "12" with AM as 0, and the untouched 10 AM stays 10.
      EXPECT_EQ(gAnnotListSettings.hour, pm ? c.hour + 12 : c.hour);
    } else {
      EXPECT_EQ(host_.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(fields.focus, c.focus);
      EXPECT_EQ(gAnnotListSettings.createdChoice, 7);
    }
  }
}

TEST_F(DateDialogTest, CancelAfterChangesLeavesTheFilterAndTheFile) {
  SetFilterDate(1997, 1, 15, 10, 4, 5);
  // Gives the file a known year so the check below shows that Cancel writes nothing.
  SetFileValue("year", "97");
  platform::QueueDialogAnswer({DialogStep::SetText(1013, "2005"), DialogStep::SetText(1014, "07"), DialogStep::Escape()});
  EXPECT_FALSE(glintlist::RunDateFilterDialog(43003));
  EXPECT_EQ(gAnnotListSettings.year, 97);
  EXPECT_EQ(gAnnotListSettings.month, 1);
  EXPECT_EQ(gAnnotListSettings.createdChoice, 7);
  EXPECT_EQ(FileValue("year"), "97");
}

}  // namespace
}  // namespace ombra::test
