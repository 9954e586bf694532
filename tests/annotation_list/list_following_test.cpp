// The list following the document through the host's notifications
// (annotations added, removed and changed by others), and date keeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/annotation_list/list_test_support.h"

namespace ombra::test {
namespace {

// Drives the viewer by script and checks how the Glintlist list box follows annotation changes.
// Each test loads glintlist with optional settings, opens a document, opens the list from the menu
// and sets the host clock. It then adds, removes or edits annotations and dumps the window and the
// annotations. ListState and Annotations pull the list box state and the annotation lines out of
// that output. The table-driven test resets the fixture for each case, and the parameterized
// DateKeepingTest runs one chain of key edits for each pair of state and choice settings, checking
// after each edit whether it re-dated its annotation.
class ListFollowingTest : public ListTest {};

// One row of the table. Each entry in `list`'s data is a row key, page << 16 | index: 131072 = 2
// << 16 | 0 is the web link at index 0 of the third page (page 2 counted from zero).
struct FollowCase {
  const char* name;
  std::vector<SettingLine> settings;  // glintlist's section before it loads
  bool listOpen;         // the list opened before the change
  const char* change;    // script lines; clock at "2001-03-09 08:05:00"
  const char* list;      // the list box afterwards ("items N sel [..] data [..]")
  const char* annots;    // the front document's annotations afterwards
};

// On the sample (rows 0 note {0,0}, 1 link {0,1}, 2 web link {2,0}, opened
// with the clock at 1997-09-17 17:30:05); the second document is a copy.
TEST_F(ListFollowingTest, AddedAndRemovedAnnotationsChangeTheRowsOfTheFrontDocumentOnly) {
  // Read from the expected values: an addition at index argument 0 lands at index 1, after the
  // note, so the link's key moves from 1 to 2. With -1 the square comes first. Under error 5 the
  // handler does nothing: no row and no date, and after a removal the stale keys stay.
  const std::vector<FollowCase> cases = {
      {"open, added: a row in place, selected, dated", {}, true, "annot add 1 Square 300 700 320 680 0\n",
       "items 4 sel [1] data [0,1,2,131072]",
       "1:0 Text date=1997-03-05 14:07:09\n1:1 Square date=2001-03-09 08:05:00\n"
       "1:2 Link date=1997-09-17 17:30:05\n3:0 Link date=1997-09-17 17:30:05\n"},
      {"open, added at index 0: first row", {}, true, "annot add 1 Square 300 700 320 680 -1\n",
       "items 4 sel [0] data [0,1,2,131072]",
       "1:0 Square date=2001-03-09 08:05:00\n1:1 Text date=1997-03-05 14:07:09\n"
       "1:2 Link date=1997-09-17 17:30:05\n3:0 Link date=1997-09-17 17:30:05\n"},
      {"closed, added: own date, listed at the next opening", {}, false,
       "annot add 1 Square 300 700 320 680 0\nmenu Extensions/Ombra/Glintlist\n",
       "items 4 sel [0] data [0,1,2,131072]",
       "1:0 Text date=1997-03-05 14:07:09\n1:1 Square date=-\n"
       "1:2 Link date=1997-09-17 17:30:05\n3:0 Link date=1997-09-17 17:30:05\n"},
      {"open, error 5, added: no row, no date", {}, true,
       "host notification-error 5\nannot add 1 Square 300 700 320 680 0\n", "items 3 sel [0] data [0,1,131072]",
       "1:0 Text date=1997-03-05 14:07:09\n1:1 Square date=-\n"
       "1:2 Link date=1997-09-17 17:30:05\n3:0 Link date=1997-09-17 17:30:05\n"},
      {"open, removed: its row goes, the row before its place is selected", {}, true, "annot remove 1 0\n",
       "items 2 sel [0] data [0,131072]",
       "1:0 Link date=1997-09-17 17:30:05\n3:0 Link date=1997-09-17 17:30:05\n"},
      {"open, error 5, removed: rows stay", {}, true, "host notification-error 5\nannot remove 1 0\n",
       "items 3 sel [0] data [0,1,131072]",
       "1:0 Link date=1997-09-17 17:30:05\n3:0 Link date=1997-09-17 17:30:05\n"},
      {"own deletion under error 5, then a removal by another: its row goes", {}, true,
       "host notification-error 5\nwindow \"Glint Window 1.2\" click 1009 2; press 1008\n"
       "host notification-error 0\nannot remove 1 0\n",
       "items 1 sel [0] data [0]", "1:0 Link date=1997-09-17 17:30:05\n"},
      {"links only, a note added: no row, the selection stays", {{"typeChoice", "4"}}, true,
       "annot add 1 Text 300 700 320 680 0\n", "items 2 sel [0] data [2,131072]",
       "1:0 Text date=1997-03-05 14:07:09\n1:1 Text date=2001-03-09 08:05:00\n"
       "1:2 Link date=1997-09-17 17:30:05\n3:0 Link date=1997-09-17 17:30:05\n"},
      {"links only, the hidden note removed: the link keeps its row", {{"typeChoice", "4"}}, true,
       "annot remove 1 0\n", "items 2 sel [0] data [0,131072]",
       "1:0 Link date=1997-09-17 17:30:05\n3:0 Link date=1997-09-17 17:30:05\n"},
  };
  // TearDown then SetUp gives every case a fresh viewer, so one case's settings and document
  // changes do not reach the next.
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Load(c.settings);
    // The sample opens at the 1997 reading and the change runs at the 2001 reading, so a date of
    // 2001-03-09 08:05:00 in the dump marks an annotation dated by the change itself.
    const std::string out =
        Run(std::string("host clock \"1997-09-17 17:30:05\"\nopen ") + Sample() + "\n" +
            (c.listOpen ? "menu Extensions/Ombra/Glintlist\n" : "") + "host clock \"2001-03-09 08:05:00\"\n" +
            c.change + "dump window \"Glint Window 1.2\"\ndump annotations\n");
    EXPECT_EQ(ListState(out), c.list);
    EXPECT_EQ(Annotations(out), c.annots);
    EXPECT_EQ(Count(out, "failure"), 0) << out;
  }
}

// The two-square document is in front, so the list shows its rows [0,1]. The changes go to
// document 1 through --doc.
TEST_F(ListFollowingTest, ChangesInADocumentNotInFrontChangeNoRow) {
  Load();
  const std::string first = Sample();
  const std::string out = Run("host clock \"1997-09-17 17:30:05\"\nopen " + first + "\nopen " + Squares(2) +
                              "\nmenu Extensions/Ombra/Glintlist\nhost clock \"2001-03-09 08:05:00\"\n"
                              "annot add --doc 1 1 Circle 10 100 30 80 0\nannot remove --doc 1 3 0\n"
                              "dump window \"Glint Window 1.2\"\ndump annotations\n");
  // The squares keep the fixture's 1999 dates: the edits to document 1 touched neither the rows
  // nor the dates of the front document.
  EXPECT_EQ(ListState(out), "items 2 sel [0] data [0,1]");
  EXPECT_EQ(Annotations(out), "1:0 Square date=1999-01-01 00:00:00\n1:1 Square date=1999-01-01 00:00:00\n");
  const std::string back = Run("front 1\ndump annotations\ndump window \"Glint Window 1.2\"\n");
  // Brought back to the front, document 1 shows the effects of both changes. The circle added at
  // index argument 0 sits at index 1 with the change's date, and the web link on page 3 is gone.
  EXPECT_EQ(Annotations(back),
            "1:0 Text date=1997-03-05 14:07:09\n1:1 Circle date=2001-03-09 08:05:00\n"
            "1:2 Link date=1997-09-17 17:30:05\n");
  // The rebuild for the new front document lists note, circle and link as keys 0, 1 and 2.
  EXPECT_EQ(ListState(back), "items 3 sel [0] data [0,1,2]");
}

TEST_F(ListFollowingTest, ANewTitleRedrawsTheRowLookedUpOnThePageShown) {
  Load();
  // With page 1 shown, row 1 (the link) is selected before the note's /T is set. The dump after
  // the edit must show the note's row with the new title.
  const std::string out = Run("open " + Sample() + "\nmenu Extensions/Ombra/Glintlist\npage 1\n"
                              "window \"Glint Window 1.2\" click 1009 1\ndump window \"Glint Window 1.2\"\n"
                              "annot set 1 0 T \"Berta\"\ndump window \"Glint Window 1.2\"\n");
  const std::string drawn = OutputOf(out, "dump window");
  EXPECT_NE(drawn.find("\"Note\\t1\\tBerta\\t"), std::string::npos) << drawn;
  // The edit redraws a row but leaves the item count, selection and keys unchanged.
  EXPECT_EQ(ListState(out), "items 3 sel [1] data [0,1,131072]");
  // Here page 3 is shown when the note on page 1 changes title. The test checks only that the list
  // state still matches.
  const std::string elsewhere = Run("page 3\nannot set 1 0 T \"Carla\"\ndump window \"Glint Window 1.2\"\n");
  EXPECT_EQ(ListState(elsewhere), "items 3 sel [1] data [0,1,131072]");
}

// An annotation without /Subtype (the sample's note, its subtype taken
// out) has no type text: it is listed with an empty type, and a change of
// its title is followed (the date keeping asks whether it is a note)
// without a host error.
TEST_F(ListFollowingTest, AnAnnotationWithoutSubtypeIsListedAndFollowed) {
  // The state setting is 1, so date keeping is active and must ask for the subtype of the
  // annotation that lacks one.
  Load({{"state", "1"}});
  fixtures::DocSpec spec = fixtures::SampleDocument();
  // The tamper runs on the written file through QPDF and removes /Subtype from the first entry of
  // page 1's /Annots.
  spec.tamper = [](QPDF& pdf) {
    QPDFObjectHandle page = pdf.getAllPages()[0];
    QPDFObjectHandle note = page.getKey("/Annots").getArrayItem(0);
    note.removeKey("/Subtype");
  };
  const std::string out = Run("open " + Write(spec, "no-subtype.pdf") + "\nmenu Extensions/Ombra/Glintlist\n"
                              "annot set 1 0 T \"Berta\"\ndump window \"Glint Window 1.2\"\n");
  EXPECT_EQ(out.find("failure"), std::string::npos) << out;
  const std::string drawn = OutputOf(out, "dump window");
  // The row starts with a tab, which is the empty type column, followed by page 1 and the new
  // title.
  EXPECT_NE(drawn.find("\"\\t1\\tBerta\\t"), std::string::npos) << drawn;
}

// Notes whose dates lie before 1900 and from 3800 on have dates: opening
// them with the list loaded changes nothing, the list shows their dates,
// and a saved copy keeps them.
TEST_F(ListFollowingTest, OpeningKeepsDatesFarInThePastAndTheFuture) {
  Load();
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  // One date lies before 1900 and one from 3800 on, the second with a trailing Z.
  for (const char* date : {"D:18500101000000", "D:38000101000000Z"}) {
    fixtures::AnnotSpec note;
    note.title = "Anna";
    note.date = date;
    spec.pages[0].annots.push_back(note);
  }
  const std::string out = Run("host clock \"2001-03-09 08:05:00\"\nopen " + Write(spec, "dates.pdf") +
                              "\ndump info\nmenu Extensions/Ombra/Glintlist\ndump window \"Glint Window 1.2\"\n"
                              "save " + PathOf("copy.pdf") + "\nclose\nopen " + PathOf("copy.pdf") +
                              "\ndump annotations\n");
  // Opening with the list loaded must leave the document unmodified, so the out-of-range dates
  // were not rewritten.
  EXPECT_NE(OutputOf(out, "dump info").find("modified: no"), std::string::npos) << out;
  // These are the date texts the list draws for 1850 and 3800; the dump gives tabs as \t.
  EXPECT_EQ(ParseListWindow(OutputOf(out, "dump window")).rowTexts,
            (std::vector<std::string>{"Note\\t1\\tAnna\\t01/01/-50, 12:00:00 AM",
                                      "Note\\t1\\tAnna\\t01/01/100, 12:00:00 AM"}));
  // Read back from the saved copy, both dates keep their full years.
  EXPECT_EQ(Annotations(out), "1:0 Text date=1850-01-01 00:00:00\n1:1 Text date=3800-01-01 00:00:00\n");
}

// Date keeping through the operations that raise notification 41: each
// change happens at its own clock reading, so a re-dated annotation shows
// exactly that reading.
struct KeyChange {
  // The kind picks the annotation index: note 0, link 1, and ink 2, the mark added after the
  // sample's two page-1 annotations.
  const char* kind;  // "note" (1 0), "link" (1 1), "ink" (an added mark)
  const char* key;
  const char* value;
  // True when the annotation's date must become this step's clock reading.
  bool redated;
};

struct DateKeepingCase {
  const char* name;
  int state;
  int choice;
  std::vector<KeyChange> changes;
};

// Parameterized over DateKeepingCase, and each case's name becomes the test suffix.
class DateKeepingTest : public ListTest, public ::testing::WithParamInterface<DateKeepingCase> {};

TEST_P(DateKeepingTest, WatchedKeysRedateTheAnnotation) {
  const DateKeepingCase& c = GetParam();
  Load({{"state", std::to_string(c.state)}, {"choice", std::to_string(c.choice)}});
  // The sample opens at the 1997 reading and gains the ink mark, so any later date in the dump
  // comes from a key change.
  Run("host clock \"1997-09-17 17:30:05\"\nopen " + Sample() + "\nannot add 1 VELK_scribbet 10 100 30 80\n");
  int second = 0;
  for (const KeyChange& change : c.changes) {
    SCOPED_TRACE(std::string(change.kind) + " " + change.key);
    // Each change gets its own second, for example the third change runs at 2001-03-09 08:05:03. A
    // date left by an earlier step therefore cannot match this step's clock.
    ++second;
    const std::string index = std::string(change.kind) == "note" ? "0" : std::string(change.kind) == "link" ? "1" : "2";
    const std::string clock = "2001-03-09 08:05:" + std::string(second < 10 ? "0" : "") + std::to_string(second);
    const std::string out = Run("host clock \"" + clock + "\"\nannot set 1 " + index + " " + change.key + " \"" +
                                change.value + "\"\ndump annotations\n");
    const std::string line = "1:" + index + " ";
    const std::string annots = Annotations(out);
    const std::size_t at = annots.find(line);
    ASSERT_NE(at, std::string::npos) << annots;
    // Keeps only this annotation's line, from its "1:index " prefix to the next newline, so
    // another annotation's date cannot satisfy the check.
    const std::string own = annots.substr(at, annots.find('\n', at) - at);
    EXPECT_EQ(own.find(clock) != std::string::npos, change.redated) << own;
  }
}

// With state 0, or with choice 0, no edit re-dates. With state 1, which keys re-date depends on
// the choice and the annotation kind. For example, under choice 101 a link's Rect re-dates but a
// note's Rect does not.
INSTANTIATE_TEST_SUITE_P(
    Matrix, DateKeepingTest,
    ::testing::Values(
        DateKeepingCase{"state0_choice101", 0, 101,
                        {{"link", "Rect", "70 652 170 636", false}, {"note", "C", "1 0 0", false}}},
        DateKeepingCase{"state0_choice111", 0, 111,
                        {{"note", "T", "Berta", false}, {"link", "A", "3", false}, {"ink", "C", "1 0 0", false}}},
        DateKeepingCase{"state0_choice0", 0, 0, {{"note", "Contents", "x", false}, {"link", "Border", "0 0 2", false}}},
        DateKeepingCase{"state1_choice101", 1, 101,
                        {{"link", "Rect", "70 652 170 636", true},
                         {"link", "Border", "0 0 2", true},
                         {"link", "C", "1 0 0", true},
                         {"note", "C", "1 0 0", true},
                         {"note", "Rect", "400 720 420 700", false},
                         {"note", "Contents", "x", false},
                         {"link", "A", "3", false}}},
        DateKeepingCase{"state1_choice10", 1, 10,
                        {{"link", "A", "3", true},
                         {"note", "T", "Berta", true},
                         {"ink", "T", "Berta", false},
                         {"note", "C", "1 0 0", false},
                         {"link", "Rect", "70 652 170 636", false}}},
        DateKeepingCase{"state1_choice111", 1, 111,
                        {{"note", "Rect", "400 720 420 700", false},
                         {"note", "Contents", "x", true},
                         {"ink", "Rect", "10 100 30 80", true},
                         {"ink", "Contents", "x", false},
                         {"ink", "Border", "0 0 2", true}}},
        DateKeepingCase{"state1_choice0", 1, 0,
                        {{"link", "Rect", "70 652 170 636", false}, {"note", "T", "Berta", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ombra::test
