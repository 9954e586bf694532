// glintlist32's rows through the real plug-in in the viewer: the rows of a
// document and their texts as drawn, the progress texts and monitor runs,
// navigation and the status texts, the filters read from the settings
// file, and the list following the front document.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/annotation_list/list_test_support.h"

namespace ombra::test {
namespace {

class ListRowsTest : public ListTest {
 protected:
  // Loads the plug-in, opens the document and the list.
  ListWindowView OpenList(const fixtures::DocSpec& spec, const std::vector<SettingLine>& settings = {}) {
    // Settings go to Load before the document opens, so the filters they hold are in place when
    // the list is built.
    Load(settings);
    Run("open " + Write(spec, "doc.pdf") + "\nmenu Extensions/Ombra/Glintlist\n");
    return Window();
  }
};

// Counts whole lines equal to `line`, not lines that merely contain it, so a fill or text line
// must match exactly.
int CountLines(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(ListRowsTest, RowsInDocumentOrderWithTheirKeys) {
  const ListWindowView view = OpenList(NotesPerPage({2, 0, 3}));
  EXPECT_EQ(view.items, 5);
  // Each key puts the 0-based page in the upper 16 bits and the index on that page in the lower.
  // The third note of page index 2 is 2 * 65536 + 2 = 131074, and the empty second page adds no
  // key.
  EXPECT_EQ(view.data, "[0,1,131072,131073,131074]");
  EXPECT_EQ(view.selected, "[0]");
  EXPECT_EQ(view.status1, "Item 1 of 5");
  EXPECT_EQ(view.status2, "Page item number: 1");
  EXPECT_EQ(view.rowTexts, (std::vector<std::string>{
                               R"(Note\t1\tNote 0.0\t03/05/97, 02:07:09 PM)",
                               R"(Note\t1\tNote 0.1\t03/05/97, 02:07:09 PM)",
                               R"(Note\t3\tNote 2.0\t03/05/97, 02:07:09 PM)",
                               R"(Note\t3\tNote 2.1\t03/05/97, 02:07:09 PM)",
                               R"(Note\t3\tNote 2.2\t03/05/97, 02:07:09 PM)",
                           }));
}

TEST_F(ListRowsTest, ADocumentWithoutAnnotations) {
  const ListWindowView view = OpenList(NotesPerPage({0, 0}));
  EXPECT_EQ(view.items, 0);
  EXPECT_EQ(view.status1, "No annotations found.");
  // With no rows, the second status field is empty rather than naming a page item number.
  EXPECT_EQ(view.status2, "");
}

// Every rule of the row text, one annotation per case on the first page of
// a five-page document, drawn in a window tall enough for all.
TEST_F(ListRowsTest, RowTexts) {
  struct Case {
    const char* name;
    fixtures::AnnotSpec annot;
    const char* text;  // as `dump window` prints it
  };
  // note() keeps the default subtype, which rows show as Note; a null argument leaves that field
  // at the fixture's default.
  auto note = [](const char* title, const char* date) {
    fixtures::AnnotSpec a;
    if (title != nullptr) a.title = title;
    if (date != nullptr) a.date = date;
    return a;
  };
  auto of = [](const char* subtype, const char* title) {
    fixtures::AnnotSpec a;
    a.subtype = subtype;
    if (title != nullptr) a.title = title;
    return a;
  };
  // With -1, link() leaves no GoTo target, so the row describes only the action written into
  // `extra`, or shows No information when there is none.
  auto link = [](int goToPage, const char* extra) {
    fixtures::AnnotSpec a;
    a.subtype = "Link";
    a.goToPage = goToPage;
    a.extra = extra;
    return a;
  };
  const Case cases[] = {
      {"afternoon", note("Anna", "D:19970305140709"), R"(Note\t1\tAnna\t03/05/97, 02:07:09 PM)"},
      {"morning", note("Anna", "D:19970305093000"), R"(Note\t1\tAnna\t03/05/97, 09:30:00 AM)"},
      {"noon", note("Anna", "D:19970305120000"), R"(Note\t1\tAnna\t03/05/97, 12:00:00 PM)"},
      {"after midnight", note("Anna", "D:19970305001500"), R"(Note\t1\tAnna\t03/05/97, 12:15:00 AM)"},
      {"year 2000", note("Anna", "D:20000101100000"), R"(Note\t1\tAnna\t01/01/100, 10:00:00 AM)"},
      {"year 2001", note("Anna", "D:20010101100000"), R"(Note\t1\tAnna\t01/01/01, 10:00:00 AM)"},
      {"note without title or date", note(nullptr, nullptr), R"(Note\t1\tNo label\tn/a)"},
      {"other subtype without title", of("Square", nullptr), R"(Square\t1\tn/a\tn/a)"},
      {"9 characters", of("Underline", "u"), R"(Underline\t1\tu\tn/a)"},
      {"10 characters", of("Highlights", "h"), R"(Highlights\t1\th\tn/a)"},
      {"PrinterMark", of("PrinterMark", "p"), R"(PrinterM...\t1\tp\tn/a)"},
      {"FileAttachment", of("FileAttachment", "f"), R"(FileAtta...\t1\tf\tn/a)"},
      {"VELK_scribbet", of("VELK_scribbet", "s"), R"(scribbet\t1\ts\tn/a)"},
      {"VELKFoldnook", of("VELKFoldnook", "c"), R"(Foldnook\t1\tc\tn/a)"},
      {"VELK_ and 11 characters", of("VELK_abcdefghijk", "v"), R"(VELK_abc...\t1\tv\tn/a)"},
      {"title of 27", note("abcdefghijklmnopqrstuvwxyz1", nullptr),
       R"(Note\t1\tabcdefghijklmnopqrstuvwxyz1\tn/a)"},
      {"title of 28", note("abcdefghijklmnopqrstuvwxyz12", nullptr),
       R"(Note\t1\tabcdefghijklmnopqrstuvwxyz1...\tn/a)"},
      {"GoTo page index 4", link(4, ""), R"(Link\t1\tTo page 5\tn/a)"},
      {"GoTo a missing page", link(-1, "/A << /S /GoTo /D (nowhere) >>"), R"(Link\t1\tTo page \"Unknown\"\tn/a)"},
      {"GoTo a page number past the last page", link(-1, "/A << /S /GoTo /D [99 /Fit] >>"),
       R"(Link\t1\tTo page \"Unknown\"\tn/a)"},
      {"GoTo the last page by number", link(-1, "/A << /S /GoTo /D [4 /Fit] >>"), R"(Link\t1\tTo page 5\tn/a)"},
      {"Launch", link(-1, "/A << /S /Launch /F (/Disk/docs/manual.pdf) >>"), R"(Link\t1\tLaunch \"manual.pdf\"\tn/a)"},
      {"Launch, 25 characters", link(-1, "/A << /S /Launch /F (/d/abcdefghijklmnopqrstu.pdf) >>"),
       R"(Link\t1\tLaunch \"abcdefghijklmnopqrstu...\"\tn/a)"},
      {"GoToR", link(-1, "/A << /S /GoToR /F (other.pdf) /D [0 /Fit] >>"), R"(Link\t1\tGo to \"other.pdf\"\tn/a)"},
      {"URI", link(-1, "/A << /S /URI /URI (https://example.org/long/path) >>"),
       R"(Link\t1\thttps://example.org/l...\tn/a)"},
      {"URI without its entry", link(-1, "/A << /S /URI >>"), R"(Link\t1\tNo URL found\tn/a)"},
      {"JavaScript", link(-1, "/A << /S /JavaScript /JS (app.alert(1)) >>"), R"(Link\t1\tNo information\tn/a)"},
      {"link without action", link(-1, ""), R"(Link\t1\tNo information\tn/a)"},
      // Control characters would add columns or lines: they show as spaces.
      {"title with a tab and line ends", note("Anna\tB\r\nC", nullptr), R"(Note\t1\tAnna B  C\tn/a)"},
      {"URI with a tab and a line feed", link(-1, "/A << /S /URI /URI (a\\tb\\nc) >>"), R"(Link\t1\ta b c\tn/a)"},
      {"Launch file with a tab", link(-1, "/A << /S /Launch /F (x\\ty.pdf) >>"), R"(Link\t1\tLaunch \"x y.pdf\"\tn/a)"},
  };
  // With five pages, page index 4 and /D [4 /Fit] name the last page (page 5), while [99 /Fit]
  // falls past it. All cases share the first page, so their rows follow case order.
  fixtures::DocSpec doc = fixtures::ManyPages(5);
  for (const Case& c : cases) doc.pages[0].annots.push_back(c.annot);
  // Opened before the plug-in is loaded, the undated annotations keep no
  // date (the plug-in dates those of documents opened while it is loaded).
  Run("open " + Write(doc, "doc.pdf") + "\n");
  Load();
  Run(std::string("menu Extensions/Ombra/Glintlist\nwindow ") + kListTitle + " size 900 660\n");
  const ListWindowView view = Window();
  // Asserted so that a short list stops the test before the indexing below.
  ASSERT_EQ(view.items, static_cast<int>(std::size(cases)));
  ASSERT_GE(view.rowTexts.size(), std::size(cases)) << "all rows drawn";
  // The last drawing of each row, from the resize.
  const std::size_t first = view.rowTexts.size() - std::size(cases);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(view.rowTexts[first + i], cases[i].text);
  }
  // Building and drawing every row, including the odd actions, must show no message.
  EXPECT_TRUE(ShownLines().empty());
}

// The two thresholds differ. The monitor runs above 100 rows: 101 runs it and 100 does not. The
// counting texts with their grey fill appear above 125: 126 shows them and 125 does not.
TEST_F(ListRowsTest, ProgressTextsAndMonitorRuns) {
  const struct {
    const char* name;
    int notes;
    int countingTexts;  // "Counting: N" and "Gathering Info: N", each
    const char* progress;
  } cases[] = {
      {"125 notes", 125, 0, "begin; duration 125; values 0 125 (2 updates); end"},
      {"126 notes", 126, 1, "begin; duration 126; values 0 126 (2 updates); end"},
      {"100 notes", 100, 0, "progress: none"},
      {"101 notes", 101, 0, "begin; duration 101; values 0 101 (2 updates); end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetViewerForCase();
    const ListWindowView view = OpenList(NotesPerPage({c.notes}));
    const std::string n = std::to_string(c.notes);
    EXPECT_EQ(CountLines(view.textsGiven, "1016 \"Counting: " + n + "\""), c.countingTexts);
    EXPECT_EQ(CountLines(view.textsGiven, "1016 \"Gathering Info: " + n + "\""), c.countingTexts);
    // The grey fill is drawn only while counting texts are given, so its presence must match
    // whether the case expects them.
    EXPECT_EQ(CountLines(view.drawn, "window: fill (180,184)-(482,200) colour 808080 (window)") > 0, c.countingTexts > 0);
    // One page means one step: the monitor reports 0 and then the full count, two updates in all.
    EXPECT_EQ(Run("dump progress\n"), "> dump progress\n" + std::string(c.progress) + "\n");
    EXPECT_EQ(view.status1, "Item 1 of " + n);
  }
}

TEST_F(ListRowsTest, SelectAllShowsTheMonitorAboveTwoHundredFiftyRows) {
  const struct {
    int notes;
    const char* progress;
  } cases[] = {{250, "progress: none"}, {251, "begin; duration 251; values 0 (1 update); end"}};
  // Select All runs the monitor only above 250 rows, and then reports just its starting 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notes);
    ResetViewerForCase();
    OpenList(NotesPerPage({c.notes}));
    // The opening's monitor run is read first, so the next dump shows only what Select All ran.
    Run("dump progress\n");
    Act("press 1006");
    EXPECT_EQ(Run("dump progress\n"), "> dump progress\n" + std::string(c.progress) + "\n");
    const ListWindowView view = Window();
    EXPECT_EQ(view.status1, std::to_string(c.notes) + " Items Selected");
    EXPECT_EQ(view.status2, "Multiple Items Selected");
  }
}

TEST_F(ListRowsTest, NavigationAndStatusTexts) {
  // The second argument is the last row's item number on its page: all ten notes share one page,
  // so row 10 is item 10.
  ExpectNavigation(NavigationCases(10, 10), [&] { OpenList(NotesPerPage({10})); });
}

TEST_F(ListRowsTest, NavigationOnAnEmptyListChangesNothing) {
  OpenList(NotesPerPage({0}));
  // Each navigation button and Select All (1006) is pressed on an empty list; none may change the
  // status or show a message.
  Act("press 1004; press 1003; press 1002; press 1005; press 1006");
  const ListWindowView view = Window();
  EXPECT_EQ(view.items, 0);
  EXPECT_EQ(view.status1, "No annotations found.");
  EXPECT_TRUE(ShownLines().empty());
}

// The sample holds a note and a link on page 1 and a link on page 3 (key 131072). typeChoice
// counts from 3 in the order subtypes are met, so 3 is the note and 4 the links. Unused, zero,
// large or negative positions list nothing and show no message.
TEST_F(ListRowsTest, TypeAndDateFiltersOnTheSample) {
  const struct {
    const char* name;
    std::vector<SettingLine> settings;
    const char* data;
  } cases[] = {
      {"all", {}, "[0,1,131072]"},
      {"notes (the first subtype met)", {{"typeChoice", "3"}}, "[0]"},
      {"links", {{"typeChoice", "4"}}, "[1,131072]"},
      {"a position not in use", {{"typeChoice", "5"}}, "[]"},
      {"type 0", {{"typeChoice", "0"}}, "[]"},
      {"type 1000", {{"typeChoice", "1000"}}, "[]"},
      {"the smallest 32-bit type", {{"typeChoice", "-2147483648"}}, "[]"},
      {"on 03/05/97",
       {{"createdChoice", "3"}, {"year", "97"}, {"month", "3"}, {"day", "5"}, {"hour", "0"}, {"minute", "0"},
        {"second", "0"}},
       "[0]"},
      {"created choice 6", {{"createdChoice", "6"}}, "[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetViewerForCase();
    const ListWindowView view = OpenList(fixtures::SampleDocument(), c.settings);
    EXPECT_EQ(view.data, c.data);
    if (std::string(c.data) == "[]") {
      EXPECT_EQ(view.status1, "No annotations found.");
    }
    EXPECT_TRUE(ShownLines().empty());
  }
}

TEST_F(ListRowsTest, InformationFilter) {
  fixtures::DocSpec doc = fixtures::ManyPages(3);
  auto titled = [](const char* title) {
    fixtures::AnnotSpec a;
    if (title != nullptr) a.title = title;
    return a;
  };
  fixtures::AnnotSpec link;
  link.subtype = "Link";
  link.goToPage = 2;
  // Rows by index: 0 titled xaby, 1 untitled, 2 a link to page index 2 that reads To page 3, and 3
  // titled other.
  doc.pages[0].annots = {titled("xaby"), titled(nullptr), link, titled("other")};
  const struct {
    const char* name;
    const char* text;
    const char* data;
  } cases[] = {
      {"a substring", "ab", "[0]"},
      {"case counts", "AB", "[]"},
      {"a link's description", "To page 3", "[2]"},
      {"an untitled note is searched as n/a", "n/", "[1]"},
      {"the whole text", "other", "[3]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetViewerForCase();
    // informationChoice 4 reads its text from string2 and matches it case-sensitively as a
    // substring. An untitled note is searched as n/a, though its row shows No label.
    const ListWindowView view = OpenList(doc, {{"informationChoice", "4"}, {"string2", c.text}});
    EXPECT_EQ(view.data, c.data);
  }
}

// frompage and topage are 0-based page indices, and -1 leaves that end open. With one note per
// page, pages 2 to 3 give keys 65536 and 131072. frompage 4 equals the page count and passes
// nothing.
TEST_F(ListRowsTest, PageRangeFilter) {
  const struct {
    const char* name;
    std::vector<SettingLine> settings;
    const char* data;
  } cases[] = {
      {"pages 2 to 3", {{"frompage", "1"}, {"topage", "2"}}, "[65536,131072]"},
      {"from page 3", {{"frompage", "2"}, {"topage", "-1"}}, "[131072,196608]"},
      {"up to page 1", {{"frompage", "-1"}, {"topage", "0"}}, "[0]"},
      {"from the page count", {{"frompage", "4"}, {"topage", "-1"}}, "[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetViewerForCase();
    EXPECT_EQ(OpenList(NotesPerPage({1, 1, 1, 1}), c.settings).data, c.data);
  }
}

TEST_F(ListRowsTest, TheListFollowsTheFrontDocument) {
  Load();
  // notes.pdf opens last, so it is in front and gives 4 + 1 = 5 rows. front 1 brings the sample
  // forward with its 3 rows, and closing both empties the list.
  Run("open " + Write(fixtures::SampleDocument(), "sample.pdf") + "\nopen " + Write(NotesPerPage({4, 1}), "notes.pdf") +
      "\nmenu Extensions/Ombra/Glintlist\n");
  EXPECT_EQ(Window().status1, "Item 1 of 5");
  Run("front 1\n");
  ListWindowView view = Window();
  EXPECT_EQ(view.data, "[0,1,131072]");
  EXPECT_EQ(view.status1, "Item 1 of 3");
  Run("close\nclose\n");
  view = Window();
  EXPECT_EQ(view.items, 0);
  EXPECT_EQ(view.status1, "No annotations found.");
  EXPECT_TRUE(ShownLines().empty());
}

TEST_F(ListRowsTest, DrawingAt120Dpi) {
  Load();
  Run("host dpi 120\nopen " + Write(fixtures::SampleDocument(), "sample.pdf") + "\nmenu Extensions/Ombra/Glintlist\n");
  const ListWindowView view = Window();
  bool stretched = false, fontTen = false;
  for (const std::string& line : view.drawn) {
    // rfind(prefix, 0) == 0 tests that a line starts with the prefix. At 120 dpi, control 1004's
    // bitmap must be stretched to 18x20 and the list's text drawn in Helv at -10.
    if (line.rfind("control 1004: stretchblt 18x20", 0) == 0 && line.find("bitmap #1004") != std::string::npos)
      stretched = true;
    if (line.rfind("control 1009: text", 0) == 0 && line.find("font \"Helv\" -10") != std::string::npos) fontTen = true;
  }
  EXPECT_TRUE(stretched) << ::testing::PrintToString(view.drawn);
  EXPECT_TRUE(fontTen) << ::testing::PrintToString(view.drawn);
}

}  // namespace
}  // namespace ombra::test
