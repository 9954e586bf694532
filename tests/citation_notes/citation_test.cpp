// citelet32's citation command through the real plug-in: what it puts on
// the clipboard for each footnote type and kind of document information,
// the dates, the page cited, and what it leaves alone when something fails.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/fixtures/raw_pdf.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/atoms.h"
#include "viewer/core/host_memory.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_text.h"
#include "viewer/view/selections.h"
#include "viewer/view/text_selections.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;

// "abc def" on each of two pages; select-text over kSelectAbc picks "abc".
constexpr char kSelectAbc[] = "60 715 94 690";

// `raw` entries go into the information dictionary as string bytes, as
// they stand (a text that UTF-8 cannot spell).
void WriteQuotePdf(const std::string& path, std::map<std::string, std::string> info,
                   std::map<std::string, std::string> raw = {}) {
  fixtures::DocSpec spec;
  for (int page = 0; page < 2; ++page) {
    fixtures::PageSpec p;
    p.lines.push_back({"abc def", 72, 700, "Helvetica", 12});
    spec.pages.push_back(p);
  }
  spec.info = std::move(info);
  spec.tamper = [raw](QPDF& pdf) {
    QPDFObjectHandle entries = pdf.getTrailer().getKey("/Info");
    for (const auto& [key, bytes] : raw) entries.replaceKey("/" + key, QPDFObjectHandle::newString(bytes));
  };
  fixtures::WritePdf(spec, path);
}

// Puts a text on the clipboard as another program would.
void PutOnClipboard(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GHND, text.size() + 1);
  std::memcpy(GlobalLock(block), text.data(), text.size());
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

class CitationTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    ASSERT_EQ(LoadPlugIn("citelet32").status, vw::PlugInStatus::kLoaded);
  }

  // Chooses the footnote type in the Preferences dialog.
  void ChooseType(int type) {
    const SessionRun run = RunSession("answer combo 1001 " + std::to_string(type) +
                                      "; press OK\nmenu \"Edit/Ombra Prefs/Citelet...\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
  }

  // Opens the file, selects "abc" on page 1, runs `before`, copies, closes;
  // answers the clipboard's text.
  std::string CopyAbc(const std::string& path, const std::string& before = "") {
    const SessionRun run = RunSession("open \"" + path + "\"\nselect-text 1 " + kSelectAbc + "\n" +
                                      before + "menu Extensions/Ombra/Citelet\nclose\n");
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    return platform::ClipboardText();
  }

  std::string Path(const std::string& name) { return SettingsFolder() + "/" + name; }
};

TEST_F(CitationTest, EachTypeAgainstTheDocumentInformation) {
  const std::map<std::string, std::string> all = {
      {"Author", "Ann Author"}, {"Title", "A Title"}, {"CreationDate", "D:19970915143000"}};
  const std::map<std::string, std::string> emptyNames = {
      {"Author", ""}, {"Title", ""}, {"CreationDate", "D:19970915143000"}};
  WriteQuotePdf(Path("all.pdf"), all);
  WriteQuotePdf(Path("empty.pdf"), emptyNames);
  WriteQuotePdf(Path("none.pdf"), {});
  // UTF-16 of a lone low surrogate: a text that converts to no text.
  WriteQuotePdf(Path("no-text.pdf"), {{"Title", "A Title"}, {"CreationDate", "D:19970915143000"}},
                {{"Author", std::string("\xFE\xFF\xDC\x00", 4)}});
  struct Case {
    const char* name;
    const char* file;
    int type;
    const char* citation;
  } cases[] = {
      {"standard, all", "all.pdf", 0, "Ann Author, A Title, 09/15/97, 2:30 PM, p. 1."},
      {"ibid, all", "all.pdf", 1, "Ibid., p. 1."},
      {"op. cit., all", "all.pdf", 2, "Ann Author, op. cit., p.1."},
      {"standard, empty author and title", "empty.pdf", 0,
       "Put author's name here, empty.pdf, 09/15/97, 2:30 PM, p. 1."},
      {"op. cit., empty author", "empty.pdf", 2, "Put author's name here, op. cit., p.1."},
      // Without a creation date no "p. " comes before the page.
      {"standard, none", "none.pdf", 0,
       "Put author's name here, none.pdf, Put the document's creation date here, 1."},
      {"ibid, none", "none.pdf", 1, "Ibid., p. 1."},
      {"op. cit., none", "none.pdf", 2, "Put author's name here, op. cit., p.1."},
      // An entry that converts to no text counts as empty.
      {"standard, an author of no text", "no-text.pdf", 0,
       "Put author's name here, A Title, 09/15/97, 2:30 PM, p. 1."},
      {"op. cit., an author of no text", "no-text.pdf", 2, "Put author's name here, op. cit., p.1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseType(c.type);
    EXPECT_EQ(CopyAbc(Path(c.file)), std::string("\"abc\"\r\n\r\n") + c.citation);
  }
  EXPECT_EQ(CurrentHostBalance(), HostBalance{});
}

TEST_F(CitationTest, CreationDatesOnATwelveHourClock) {
  struct Case {
    const char* date;
    const char* shown;
  } cases[] = {
      {"D:19970915143000", "09/15/97, 2:30 PM"},
      {"D:19970915120000", "09/15/97, 12:00 PM"},
      {"D:19970915003000", "09/15/97, 12:30 AM"},
      {"D:19970915000500", "09/15/97, 12:05 AM"},
      {"D:19970915090000", "09/15/97, 9:00 AM"},
      {"D:19970915235900", "09/15/97, 11:59 PM"},
      {"D:19970915143000+02'00'", "09/15/97, 2:30 PM"},
      {"1997-09-15", "1997-09-15"},
      // A date may stop after any field; the missing ones are January, the
      // first, midnight.
      {"D:1997", "01/01/97, 12:00 AM"},
      {"D:2024", "01/01/24, 12:00 AM"},
      {"D:199709", "09/01/97, 12:00 AM"},
      {"D:20190101", "01/01/19, 12:00 AM"},
      {"D:2019031514", "03/15/19, 2:00 PM"},
      {"D:201903151405", "03/15/19, 2:05 PM"},
      // Without a whole year it is no date: the text stands as it is.
      {"D:19", "D:19"},
      {"D:", "D:"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const std::string path = Path("date" + std::to_string(n++) + ".pdf");
    WriteQuotePdf(path, {{"Author", "A"}, {"Title", "T"}, {"CreationDate", c.date}});
    EXPECT_EQ(CopyAbc(path), std::string("\"abc\"\r\n\r\nA, T, ") + c.shown + ", p. 1.");
  }
}

TEST_F(CitationTest, LongEntriesContributeSeventyNineCharacters) {
  const std::string a(100, 'a'), t(100, 't'), d(100, 'd');
  WriteQuotePdf(Path("long.pdf"), {{"Author", a}, {"Title", t}, {"CreationDate", d}});
  EXPECT_EQ(CopyAbc(Path("long.pdf")), "\"abc\"\r\n\r\n" + std::string(79, 'a') + ", " +
                                           std::string(79, 't') + ", " + std::string(79, 'd') +
                                           ", p. 1.");
}

TEST_F(CitationTest, CitesThePageTheSelectionLiesOn) {
  WriteQuotePdf(Path("doc.pdf"), {{"Author", "A"}});
  ChooseType(1);
  EXPECT_EQ(CopyAbc(Path("doc.pdf"), "page 2\n"), "\"abc\"\r\n\r\nIbid., p. 1.");
  const SessionRun run = RunSession("open \"" + Path("doc.pdf") + "\"\nselect-text 2 " +
                                    kSelectAbc + "\npage 1\nmenu Extensions/Ombra/Citelet\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(platform::ClipboardText(), "\"abc\"\r\n\r\nIbid., p. 2.");
}

TEST_F(CitationTest, AWholeManualPageIsCopiedWithAboutOneReallocationPerKilobyte) {
  const std::string manual = OMBRA_BZIP2_MANUAL;
  ASSERT_TRUE(std::filesystem::exists(manual)) << "no bzip2 manual at " << manual;
  ChooseType(1);
  const SessionRun run = RunSession("open \"" + manual + "\"\nselect-text 3 0 800 612 0\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const ViewDoc doc = vw::FrontDocument();
  const auto& selection =
      vw::ExpectTextSelection(static_cast<TextSelection>(vw::CurrentSelection(doc).data));
  std::string expected = "\"";
  std::size_t runs = 0;
  vw::ForEachSelectedRun(selection, [&](const vw::PageWord&, const std::string& text) {
    expected += text;
    ++runs;
    return true;
  });
  expected += "\"\r\n\r\nIbid., p. 3.";
  ASSERT_GT(expected.size(), 3000u);

  const std::size_t before = vw::ReallocationCount();
  ASSERT_TRUE(RunMenuItem("Extensions/Ombra/Citelet"));
  const std::size_t reallocations = vw::ReallocationCount() - before;
  EXPECT_EQ(platform::ClipboardText(), expected);
  EXPECT_LE(reallocations, expected.size() / 1024 + 2) << "over " << runs << " runs";
  EXPECT_EQ(CurrentHostBalance(), HostBalance{});
}

// Words of poppler's lines that go on along one line of the page (a
// section number and its title, the cells of a table, a page number drawn
// apart from its title, a drop cap or an initial and the rest of its word,
// an accent over its letter, subscripts and superscripts) are quoted with a
// blank where a word's gap parts them and with nothing where they touch or
// overlap; words of other lines of the page, or drawn over a word, with a
// line end; words of one line as poppler spaced them.
TEST_F(CitationTest, PiecesOfOneLineAreQuotedWithABlankAcrossAGapAndNothingWhereTheyTouch) {
  const struct {
    const char* name;
    std::vector<fixtures::TextPiece> pieces;
    const char* quote;
  } cases[] = {
      {"a numbered heading drawn as two pieces",
       {{"F1", 14, 72, 720, "2.3"}, {"F1", 14, 110, 720, "Locale Functions"}},
       "2.3 Locale Functions"},
      {"a two-column table drawn row by row",
       {{"F2", 10, 72, 690, "SHOW-NONE"}, {"F2", 10, 250, 690, "Yes (C/S)"},
        {"F2", 10, 72, 676, "SPECIAL-NAMES"}, {"F2", 10, 250, 676, "Yes"},
        {"F2", 10, 72, 662, "STOP-RUN"}, {"F2", 10, 250, 662, "No"}},
       "SHOW-NONE Yes (C/S)\r\nSPECIAL-NAMES Yes\r\nSTOP-RUN No"},
      {"contents lines whose page numbers are drawn apart",
       {{"F2", 10, 72, 630, "Writing procedures"}, {"F2", 10, 520, 630, "69"},
        {"F2", 10, 72, 616, "Calling conventions"}, {"F2", 10, 520, 616, "71"}},
       "Writing procedures 69\r\nCalling conventions 71"},
      // "Beta" reaches from 693.8 to 702.8, "Alpha" from 697.8 to 706.8: the
      // middle of "Beta" lies within the height of "Alpha", on its line.
      {"a line drawn apart four points lower", {{"F2", 10, 72, 700, "Alpha"}, {"F2", 10, 400, 696, "Beta"}},
       "Alpha Beta"},
      // "Delta" starts 4 points into "Gamma", back over more than its last letter.
      {"a line drawn over another", {{"F2", 10, 72, 650, "Gamma"}, {"F2", 10, 76, 650, "Delta"}},
       "Gamma\r\nDelta"},
      {"a raised exponent within one line",
       {{"F2", 10, 72, 600, "x"}, {"F2", 7, 80, 604, "2"}, {"F2", 10, 90, 600, "sum"}},
       "x 2 sum"},
      // The "T" is 22 points wide; the rest of its word starts half a point after it.
      {"a drop cap on the baseline of its first line",
       {{"F2", 36, 72, 700, "T"}, {"F2", 12, 94.5, 700, "his paragraph starts here"},
        {"F2", 12, 94.5, 686, "and goes on beside it."}},
       "This paragraph starts here\r\nand goes on beside it."},
      // The "W" (28.3 points wide) stands on the second line's baseline and
      // reaches above the first line, whose words go on half a point after it.
      {"an initial two lines high beside the top of its first line",
       {{"F2", 30, 72, 674, "W"}, {"F2", 12, 100.82, 688, "hen the first line"},
        {"F2", 12, 100.82, 674, "of the paragraph."}},
       "When the first line\r\nof the paragraph."},
      // "r" reaches from 116.7 to 120.7 and "^" after it to 126.3; "ole" is
      // drawn from 120, its "o" under the "^".
      {"an accent drawn over its letter", {{"F2", 12, 72, 700, "a similar r^"}, {"F2", 12, 120, 700, "ole to"}},
       "a similar r^ole to"},
      // "n" (8 points, 3 lower) touches the "a"; the text goes on a quad after it.
      {"a subscript and the text after it",
       {{"F2", 12, 72, 700, "a"}, {"F2", 8, 77.328, 697, "n"}, {"F2", 12, 93.328, 700, "for every n"}},
       "an for every n"},
      // A footnote's mark, 7 points and 3.8 higher, 5 points before its text.
      {"a superscript before its text",
       {{"F2", 7, 72, 703.8, "1"}, {"F2", 9, 80.6, 700, "Actually, the computation is not"}},
       "1 Actually, the computation is not"},
      {"cells far apart, the smaller raised to the middle of the other's line",
       {{"F1", 12, 72, 560, "Total"}, {"F2", 9, 400, 561.5, "42"}},
       "Total 42"},
  };
  ChooseType(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fixtures::WriteTextPiecesPdf(c.pieces, Path("pieces.pdf"));
    const SessionRun run = RunSession("open \"" + Path("pieces.pdf") +
                                      "\"\nselect-text 1 0 792 612 0\nmenu Extensions/Ombra/Citelet\nclose\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(platform::ClipboardText(), "\"" + std::string(c.quote) + "\"\r\n\r\nIbid., p. 1.");
  }
}

// Letters under accents drawn apart are quoted as one letter each: the
// accented letter where Windows-1252 holds it, else the letter alone.
TEST_F(CitationTest, AccentsDrawnOverTheirLettersAreQuotedAsOneLetter) {
  fixtures::WriteTextPiecesPdf(fixtures::AccentsDrawnApart(), Path("accents.pdf"));
  ChooseType(1);
  const SessionRun run = RunSession("open \"" + Path("accents.pdf") +
                                    "\"\nselect-text 1 0 792 612 0\nmenu Extensions/Ombra/Citelet\nclose\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(platform::ClipboardText(), "\"Lef\xE8vre\r\nP\xE9lissier\r\nM\xF6ller\r\nnghen\r\nq\"\r\n\r\nIbid., p. 1.");
}

// The quote of a whole page of a real manual (contents pages, a table of
// options, names with accents that TeX draws over their letters) holds
// nothing but the page's words between its blanks and line ends: no two
// words glued together, and each accented letter one letter.
TEST_F(CitationTest, EveryTokenOfAQuotedManualPageIsOneOfItsWords) {
  const struct {
    const char* manual;
    int page;
    const char* what;
    const char* holds;  // a part of the quote, "" for none
  } cases[] = {
      {OMBRA_LIBIDN2_MANUAL, 3, "libidn2, contents", ""},
      {OMBRA_LIBIDN2_MANUAL, 20, "libidn2, the options of idn2", ""},
      {OMBRA_MPFR_MANUAL, 3, "mpfr, contents", ""},
      {OMBRA_MPFR_MANUAL, 4, "mpfr, contents, second page", ""},
      {OMBRA_MPFR_MANUAL, 63, "mpfr, contributors",
       "Vincent Lef\xE8vre, Patrick P\xE9lissier,\r\nPhilippe Th\xE9veny and Paul Zimmermann."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(std::filesystem::exists(c.manual)) << "no manual at " << c.manual;
    const std::string page = std::to_string(c.page);
    const SessionRun run = RunSession("open \"" + std::string(c.manual) + "\"\nselect-text " + page +
                                      " 0 1000 1000 0\nmenu Extensions/Ombra/Citelet\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::set<std::string> words;
    const vw::PageWordList held = vw::PageWords(vw::ModelOf(vw::FrontDocument()), c.page - 1);
    for (const vw::PageWord& w : *held) words.insert(w.text);
    const std::string clip = platform::ClipboardText();
    const std::size_t end = clip.rfind("\"\r\n\r\n");
    ASSERT_TRUE(clip.size() > 1 && clip[0] == '"' && end != std::string::npos) << clip;
    std::istringstream quote(clip.substr(1, end - 1));
    std::size_t tokens = 0;
    for (std::string token; quote >> token; ++tokens) {
      EXPECT_EQ(words.count(token), 1u) << "\"" << token << "\" is no word of page " << page;
    }
    EXPECT_GT(tokens, 200u);
    EXPECT_NE(clip.find(c.holds), std::string::npos) << "no \"" << c.holds << "\" in " << clip;
    ASSERT_EQ(RunSession("close\n").status, 0);
  }
}

TEST_F(CitationTest, RunsWithoutCharactersGiveTwoQuotes) {
  WriteQuotePdf(Path("doc.pdf"), {{"Author", "A"}});
  ChooseType(1);
  ASSERT_EQ(RunSession("open \"" + Path("doc.pdf") + "\"\n").status, 0);
  const ViewDoc doc = vw::FrontDocument();
  // A text selection whose one range holds no word.
  auto& empty = vw::MakeTextSelection(vw::ModelOf(doc), 0, {TextRange{0, 0, 0, 0}});
  vw::SelectData(doc, vw::AtomOf("Text"), vw::HandleOf(empty));
  ASSERT_TRUE(RunMenuItem("Extensions/Ombra/Citelet"));
  EXPECT_EQ(platform::ClipboardText(), "\"\"\r\n\r\nIbid., p. 1.");
}

TEST_F(CitationTest, FailuresLeaveTheClipboardAsItWas) {
  WriteQuotePdf(Path("doc.pdf"), {{"Author", "A"}});
  // Forty lines of sixty characters: the text outgrows its first 1024 bytes.
  fixtures::DocSpec longSpec;
  longSpec.pages.emplace_back();
  for (int line = 0; line < 40; ++line) {
    longSpec.pages[0].lines.push_back(
        {std::string(59, static_cast<char>('a' + line % 26)) + ".", 40, 760.0 - 18 * line, "Courier", 10});
  }
  fixtures::WritePdf(longSpec, Path("long.pdf"));
  struct Case {
    const char* name;
    const char* file;
    const char* hostSetting;   // before the copy, "" for none
    int globalAllocsAllowed;   // -1: GlobalAlloc never fails
    int hostAllocsAllowed;     // -1: the host's memory never fails
  } cases[] = {
      {"another program holds the clipboard", "doc.pdf", "host clipboard-held 1\n", -1, -1},
      {"no global memory for the block", "doc.pdf", "", 0, -1},
      {"no host memory for the text", "doc.pdf", "", -1, 0},
      {"the text cannot grow", "long.pdf", "", -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutOnClipboard("old text");
    ASSERT_EQ(RunSession("open \"" + Path(c.file) + "\"\nselect-text 1 0 800 612 0\n" + c.hostSetting)
                  .status,
              0);
    platform::FailGlobalAllocsAfter(c.globalAllocsAllowed);
    vw::FailAllocationsAfter(c.hostAllocsAllowed);
    EXPECT_TRUE(RunMenuItem("Extensions/Ombra/Citelet"));
    platform::FailGlobalAllocsAfter(-1);
    vw::FailAllocationsAfter(-1);
    ASSERT_EQ(RunSession("host clipboard-held 0\nclose\n").status, 0);
    EXPECT_EQ(platform::ClipboardText(), "old text");
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    EXPECT_EQ(CurrentHostBalance(), HostBalance{});
  }
  EXPECT_TRUE(ShownLines().empty());
  // Nothing failing: the long text is copied whole.
  ASSERT_EQ(RunSession("open \"" + Path("long.pdf") + "\"\nselect-text 1 0 800 612 0\n").status, 0);
  EXPECT_TRUE(RunMenuItem("Extensions/Ombra/Citelet"));
  EXPECT_GT(platform::ClipboardText().size(), 2400u);
}

// A host error in the middle of the command gives back the text's block,
// closes the clipboard and brings the cursor back; the clipboard keeps what
// it had, and the next copy works.
TEST_F(CitationTest, AHostErrorLeavesNothingHeldAndTheClipboardFree) {
  const char* const operations[] = {
      "PDModel.GetTextSelectionPage=1",  // the page to cite
      "PDModel.GetDocInfo=1",            // the citation's first entry
      "AcroView.GetCursor=1",            // the cursor to set back, the clipboard open
      "AcroView.GetStockCursor=1",       // the wait cursor
      "AcroView.SetCursor=1",
  };
  for (const char* operation : operations) {
    SCOPED_TRACE(operation);
    WriteQuotePdf(Path("doc.pdf"), {{"Author", "A"}});
    PutOnClipboard("old text");
    const SessionRun run = RunSession("open \"" + Path("doc.pdf") + "\"\nselect-text 1 " + kSelectAbc +
                                      "\ndump cursor\nhost fail " + operation +
                                      "\nmenu Extensions/Ombra/Citelet\ndump cursor\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ShownLines().size(), 1u) << testing::PrintToString(ShownLines());
    EXPECT_EQ(CurrentHostBalance(), HostBalance{});
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr) << "the clipboard is closed";
    EXPECT_NE(run.out.find("cursor: none\n"), std::string::npos);
    EXPECT_EQ(run.out.find("cursor: stock 1112"), std::string::npos) << "no wait cursor left: " << run.out;
    EXPECT_EQ(platform::ClipboardText(), "old text") << "the user's clipboard is not emptied for nothing";

    EXPECT_EQ(CopyAbc(Path("doc.pdf")).rfind("\"abc\"\r\n\r\n", 0), 0u) << "the next copy works";
    EXPECT_EQ(ShownLines().size(), 1u);
    TearDown();
    SetUp();
  }
}

TEST_F(CitationTest, WithoutATextSelectionTheItemIsDisabledQuietly) {
  WriteQuotePdf(Path("doc.pdf"), {{"Author", "A"}});
  const SessionRun run = RunSession("open \"" + Path("doc.pdf") + "\"\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_FALSE(MenuItemEnabled("Extensions/Ombra/Citelet"));
  EXPECT_FALSE(RunMenuItem("Extensions/Ombra/Citelet"));
  const ViewDoc doc = vw::FrontDocument();
  ASSERT_EQ(RunSession("select-text 1 " + std::string(kSelectAbc) + "\n").status, 0);
  EXPECT_TRUE(MenuItemEnabled("Extensions/Ombra/Citelet"));
  vw::ClearCurrentSelection(doc);
  EXPECT_FALSE(MenuItemEnabled("Extensions/Ombra/Citelet"));
  EXPECT_TRUE(ShownLines().empty());
  EXPECT_FALSE(platform::ClipboardHasText());
}

TEST_F(CitationTest, TheButtonFollowsTheSelectionNotifications) {
  ViewerTest::TearDown();
  ViewerTest::SetUp();
  WriteSettingsFile("[Citelet 1.2]\nbutton=1\n");
  ASSERT_EQ(LoadPlugIn("citelet32").status, vw::PlugInStatus::kLoaded);
  WriteQuotePdf(Path("doc.pdf"), {{"Author", "A"}});
  const SessionRun run = RunSession("open \"" + Path("doc.pdf") + "\"\n"
                                    "button-state VELK:citelet\n"
                                    "select-text 1 " + kSelectAbc + "\n"
                                    "button-state VELK:citelet\n"
                                    "select-text 1 300 300 310 290\n"
                                    "button-state VELK:citelet\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> states;
  for (std::size_t at = run.out.find("VELK:citelet: "); at != std::string::npos;
       at = run.out.find("VELK:citelet: ", at + 1)) {
    states.push_back(run.out.substr(at, run.out.find(',', at) - at));
  }
  EXPECT_EQ(states, (std::vector<std::string>{"VELK:citelet: disabled", "VELK:citelet: enabled",
                                              "VELK:citelet: disabled"}));
}

}  // namespace
}  // namespace ombra::test
