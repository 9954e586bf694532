// The header popups' items and what a picked item does to the filter state.
#include <vector>

#include "annotation_list/header_popups.h"
#include "list_filter_fixture.h"
#include "platform/menu.h"
#include "platform/win32.h"

#include <functional>

namespace ombra::test {
namespace {

using glintlist::AnnotListSettings;
using glintlist::gAnnotListSettings;
using glintlist::HeaderCommand;
using glintlist::PopupItem;
using platform::DialogStep;

// The first item shows the filter in force; the test below also requires it to be grayed.
std::string Chosen(const std::vector<PopupItem>& items) { return items.front().text; }

TEST_F(ListFilterTest, TheFirstItemsShowTheFilterInForce) {
  // The "Contains" item quotes this stored string.
  SetFileValue("string1", "ab");
  const std::vector<std::string> table{"Text", "Link", "VELK_scribbet"};
  // Applies a change to a copy of the settings, so the cases never touch gAnnotListSettings.
  const auto with = [](auto change) {
    AnnotListSettings s = gAnnotListSettings;
    change(s);
    return s;
  };
  const struct {
    const char* name;
    AnnotListSettings s;
    char popup;  // T, P, I, C
    std::string chosen;
  } cases[] = {
      {"all types", with([](AnnotListSettings& s) { s.typeChoice = -1; }), 'T', "All Types"},
      {"note", with([](AnnotListSettings& s) { s.typeChoice = 3; }), 'T', "Note"},
      {"scribbet", with([](AnnotListSettings& s) { s.typeChoice = 5; }), 'T', "VELK_scribbet"},
      {"position 1000", with([](AnnotListSettings& s) { s.typeChoice = 1000; }), 'T', ""},
      {"position 0", with([](AnnotListSettings& s) { s.typeChoice = 0; }), 'T', ""},
      {"only on 3", with([](AnnotListSettings& s) { s.onPageChoice = 3; s.frompage = 2; }), 'P', "Only on Page 3"},
      {"after 3", with([](AnnotListSettings& s) { s.onPageChoice = 4; s.frompage = 3; }), 'P', "After Page 3"},
      {"before 5", with([](AnnotListSettings& s) { s.onPageChoice = 5; s.topage = 3; }), 'P', "Before Page 5"},
      {"from 2 to 10", with([](AnnotListSettings& s) { s.onPageChoice = 6; s.frompage = 1; s.topage = 40; }), 'P',
       "From 2 to 10"},
      {"all pages", with([](AnnotListSettings& s) { s.onPageChoice = 9; }), 'P', "All Pages"},
      {"all information", with([](AnnotListSettings& s) { s.informationChoice = 8; }), 'I', "All Information"},
      {"contains ab", with([](AnnotListSettings& s) { s.informationChoice = 3; }), 'I', "Contains \"ab\""},
      {"unknown", with([](AnnotListSettings& s) { s.informationChoice = 7; }), 'I', "Error Unknown Information"},
      {"on", with([](AnnotListSettings& s) { s.createdChoice = 3; s.year = 97; s.month = 1; s.day = 15; }), 'C',
       "On: 01/15/97"},
      {"after 2001", with([](AnnotListSettings& s) { s.createdChoice = 4; s.year = 101; s.month = 3; s.day = 9; }),
       'C', "After: 03/09/101"},
      {"all dates", with([](AnnotListSettings& s) { s.createdChoice = 6; }), 'C', "All Dates"},
  };
  // Each case is taken by copy because an item builder may write to the settings it is given, as
  // the unknown-information check relies on.
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PopupItem> items;
    switch (c.popup) {
      case 'T': items = glintlist::TypePopupItems(c.s, table); break;
      // Ten pages, matching the fixture's host.
      case 'P': items = glintlist::PagePopupItems(c.s, 10); break;
      case 'I': items = glintlist::InformationPopupItems(c.s); break;
      default: items = glintlist::CreatedPopupItems(c.s); break;
    }
    EXPECT_EQ(Chosen(items), c.chosen);
    EXPECT_TRUE(items.front().grayed);
    if (c.chosen == "Error Unknown Information") {
      // Building the items reset the unknown information choice 7 to 8 in the settings passed in.
      EXPECT_EQ(c.s.informationChoice, 8);
    }
  }
}

TEST_F(ListFilterTest, TheTypeItemsAndTheGrayedContainsTexts) {
  const std::vector<PopupItem> type =
      glintlist::TypePopupItems(gAnnotListSettings, {"Text", "Link", "VELK_scribbet"});
  // Table names start at index 2 and take ids 40003 upward. In the item list the "VELK_" prefix is
  // dropped, and "Text" is listed as "Note". "All Types" comes last, with id 40001.
  ASSERT_EQ(type.size(), 7u);
  EXPECT_EQ(type[2].id, 40003u);
  EXPECT_EQ(type[2].text, "Note");
  EXPECT_EQ(type[3].text, "Link");
  EXPECT_EQ(type[4].id, 40005u);
  EXPECT_EQ(type[4].text, "scribbet");
  EXPECT_EQ(type[6].id, 40001u);
  EXPECT_EQ(type[6].text, "All Types");
  // A table of 1,000 names offers 997: the last id stays below 41000.
  std::vector<std::string> many;
  for (int i = 0; i < 1000; ++i) many.push_back("T" + std::to_string(i));
  const std::vector<PopupItem> capped = glintlist::TypePopupItems(gAnnotListSettings, many);
  EXPECT_EQ(capped[capped.size() - 3].id, 40999u);

  // string2 becomes the one enabled text item, between grayed entries.
  SetFileValue("string2", "b");
  AnnotListSettings s = gAnnotListSettings;
  const std::vector<PopupItem> info = glintlist::InformationPopupItems(s);
  EXPECT_EQ(info[2].text, "None...");
  EXPECT_TRUE(info[2].grayed);
  EXPECT_EQ(info[3].text, "b");
  EXPECT_FALSE(info[3].grayed);
  EXPECT_TRUE(info[4].grayed);
}

TEST_F(ListFilterTest, APopupIsShownUnderItsHeaderAndLeavesNoMenu) {
  // The header's screen rectangle places the popup, so this owner is given a position and size.
  HWND owner = CreateWindowEx(0, "#32770", "Glint Window 1.2", 0, 100, 100, 400, 200, nullptr, nullptr, nullptr, nullptr);
  HWND header = CreateWindowEx(0, "Button", "&Type", WS_CHILD | WS_VISIBLE, 9, 5, 45, 14, owner, nullptr, nullptr, nullptr);
  // Answering 0 dismisses the popup without a pick.
  platform::QueuePopupAnswer(0);
  glintlist::TrackHeaderPopup(owner, header, glintlist::PagePopupItems(gAnnotListSettings, 10));
  const std::vector<std::string> lines = platform::TakeTranscriptLines();
  ASSERT_FALSE(lines.empty());
  RECT rect{};
  GetWindowRect(header, &rect);
  // The popup opens at the header's bottom-left corner in screen coordinates.
  EXPECT_EQ(lines.front(), "popup menu at (" + std::to_string(rect.left) + "," + std::to_string(rect.bottom) +
                               ") owner \"Glint Window 1.2\"");
  // The page popup's first item has id 41000 and is grayed.
  EXPECT_EQ(lines[1], "  41000 \"All Pages\" grayed");
  EXPECT_EQ(lines.back(), "  dismissed");
  // Dismissing the popup destroys its menu.
  EXPECT_EQ(platform::LiveMenuCount(), 0);
}

// ApplyHeaderCommand reports kNotAPopupItem when the code is non-zero or the id lies outside the
// popup ids. The first item of each popup returns kUnchanged, and a pick that leaves the choice as
// it was does the same. A cancelled dialog returns kCancelled without changing anything.
TEST_F(ListFilterTest, APickedItemChangesTheStateAndSaysWhetherToRebuild) {
  // Wraps a change into a callback that edits the global settings when the case starts.
  const auto set = [](auto change) { return [change] { change(gAnnotListSettings); }; };
  const struct {
    const char* name;
    std::function<void()> before;
    UINT id;
    UINT code;
    std::vector<DialogStep> answer;  // empty: no dialog
    HeaderCommand outcome;
    std::function<bool()> after;
  } cases[] = {
      {"a command of another control", [] {}, 1008, 0, {}, HeaderCommand::kNotAPopupItem, [] { return true; }},
      {"a notification", [] {}, 40001, 1, {}, HeaderCommand::kNotAPopupItem, [] { return true; }},
      {"40000", [] {}, 40000, 0, {}, HeaderCommand::kNotAPopupItem, [] { return true; }},
      {"41000", [] {}, 41000, 0, {}, HeaderCommand::kUnchanged, [] { return true; }},
      {"42000", [] {}, 42000, 0, {}, HeaderCommand::kUnchanged, [] { return true; }},
      {"43000", [] {}, 43000, 0, {}, HeaderCommand::kUnchanged, [] { return true; }},
      {"40002", set([](AnnotListSettings& s) { s.typeChoice = -1; }), 40002, 0, {}, HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.typeChoice == 2; }},
      {"40001 from -1", set([](AnnotListSettings& s) { s.typeChoice = -1; }), 40001, 0, {}, HeaderCommand::kUnchanged,
       [] { return gAnnotListSettings.typeChoice == -1; }},
      {"40001 from 4", set([](AnnotListSettings& s) { s.typeChoice = 4; }), 40001, 0, {}, HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.typeChoice == -1; }},
      {"40004 same", set([](AnnotListSettings& s) { s.typeChoice = 4; }), 40004, 0, {}, HeaderCommand::kUnchanged,
       [] { return gAnnotListSettings.typeChoice == 4; }},
      {"40004 different", set([](AnnotListSettings& s) { s.typeChoice = 3; }), 40004, 0, {}, HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.typeChoice == 4; }},
      {"41001 new bounds", set([](AnnotListSettings& s) { s.frompage = s.topage = -1; }), 41001, 0,
       {DialogStep::SetText(1030, "3"), DialogStep::Press(IDOK)}, HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.frompage == 2 && gAnnotListSettings.onPageChoice == 3; }},
      {"41002 same bounds", set([](AnnotListSettings& s) { s.frompage = 3; s.topage = -1; s.onPageChoice = 4; }), 41002,
       0, {DialogStep::SetText(1030, "3"), DialogStep::Press(IDOK)}, HeaderCommand::kUnchanged,
       [] { return gAnnotListSettings.frompage == 3; }},
      {"41003 cancelled", set([](AnnotListSettings& s) { s.frompage = s.topage = -1; s.onPageChoice = 8; }), 41003, 0,
       {DialogStep::SetText(1030, "3"), DialogStep::Press(IDCANCEL)}, HeaderCommand::kCancelled,
       [] { return gAnnotListSettings.onPageChoice == 8 && gAnnotListSettings.topage == -1; }},
      {"41004 new", set([](AnnotListSettings& s) { s.frompage = s.topage = -1; }), 41004, 0,
       {DialogStep::SetText(1032, "5"), DialogStep::SetText(1034, "2"), DialogStep::Press(IDOK)},
       HeaderCommand::kRebuild, [] { return gAnnotListSettings.frompage == 4 && gAnnotListSettings.topage == 1; }},
      {"41005 from 8", set([](AnnotListSettings& s) { s.onPageChoice = 8; s.frompage = 3; }), 41005, 0, {},
       HeaderCommand::kUnchanged, [] { return gAnnotListSettings.frompage == -1; }},
      {"41005 from 3", set([](AnnotListSettings& s) { s.onPageChoice = 3; s.frompage = s.topage = 2; }), 41005, 0, {},
       HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.onPageChoice == 8 && gAnnotListSettings.topage == -1; }},
      {"42002 same", set([](AnnotListSettings& s) { s.informationChoice = 4; }), 42002, 0, {},
       HeaderCommand::kUnchanged, [] { return gAnnotListSettings.informationChoice == 4; }},
      {"42003 different", set([](AnnotListSettings& s) { s.informationChoice = 8; }), 42003, 0, {},
       HeaderCommand::kRebuild, [] { return gAnnotListSettings.informationChoice == 5; }},
      {"42004 the old text", set([](AnnotListSettings& s) { s.informationChoice = 5; }), 42004, 0,
       {DialogStep::SetText(1031, ""), DialogStep::Press(IDOK)}, HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.informationChoice == 5; }},
      {"42004 cancelled", set([](AnnotListSettings& s) { s.informationChoice = 8; }), 42004, 0,
       {DialogStep::Press(IDCANCEL)}, HeaderCommand::kCancelled,
       [] { return gAnnotListSettings.informationChoice == 8; }},
      {"42005", set([](AnnotListSettings& s) { s.informationChoice = 3; }), 42005, 0, {}, HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.informationChoice == 8; }},
      {"43001 unchanged", set([](AnnotListSettings& s) { s.createdChoice = 3; }), 43001, 0, {DialogStep::Press(IDOK)},
       HeaderCommand::kUnchanged, [] { return gAnnotListSettings.createdChoice == 3; }},
      {"43002 changed choice", set([](AnnotListSettings& s) { s.createdChoice = 3; }), 43002, 0,
       {DialogStep::Press(IDOK)}, HeaderCommand::kRebuild, [] { return gAnnotListSettings.createdChoice == 4; }},
      {"43003 changed date", set([](AnnotListSettings& s) { s.createdChoice = 5; }), 43003, 0,
       {DialogStep::SetText(1014, "07"), DialogStep::Press(IDOK)}, HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.month == 7; }},
      {"43001 cancelled", set([](AnnotListSettings& s) { s.createdChoice = 7; }), 43001, 0,
       {DialogStep::Press(IDCANCEL)}, HeaderCommand::kCancelled, [] { return gAnnotListSettings.createdChoice == 7; }},
      {"43004 from 7", set([](AnnotListSettings& s) { s.createdChoice = 7; }), 43004, 0, {}, HeaderCommand::kUnchanged,
       [] { return gAnnotListSettings.createdChoice == 7; }},
      {"43004 from 4", set([](AnnotListSettings& s) { s.createdChoice = 4; }), 43004, 0, {}, HeaderCommand::kRebuild,
       [] { return gAnnotListSettings.createdChoice == 7; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the month each case because date dialogs may change it, as 43003 sets 7.
    gAnnotListSettings.month = 1;
    c.before();
    // A dialog answer is queued only for commands that open one.
    if (!c.answer.empty()) platform::QueueDialogAnswer(c.answer);
    EXPECT_EQ(glintlist::ApplyHeaderCommand(c.id, c.code), c.outcome);
    EXPECT_TRUE(c.after());
    // Every queued step must be used up, so a case whose dialog never opened still fails.
    EXPECT_EQ(platform::PendingDialogAnswers(), 0u);
  }
}

}  // namespace
}  // namespace ombra::test
