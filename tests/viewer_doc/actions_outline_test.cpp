// Links, actions, destinations and file specifications; the outline, built
// as the outline plug-in builds it, through a save; damaged outlines and
// name trees.
#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tests/viewer_doc/doc_test.h"
#include "viewer/core/host_error.h"
#include "viewer/doc/documents.h"

namespace ombra::test {
namespace {

using fixtures::AnnotSpec;

AnnotSpec Link(const std::string& extra, int goToPage = -1, int destPage = -1) {
  AnnotSpec a;
  a.subtype = "Link";
  a.extra = extra;
  a.goToPage = goToPage;
  a.destPage = destPage;
  return a;
}

class ActionsTest : public DocTest {};

TEST_F(ActionsTest, LinksAnswerTheirActionsDestinationsAndFiles) {
  fixtures::DocSpec spec = fixtures::ManyPages(5);
  spec.namedDests = {{"chapter2", 1}};
  spec.pages[0].annots = {
      Link("", 2),
      Link("", -1, 4),
      Link("/A << /S /GoToR /F (docs/manual.pdf) /D [3 /FitH 700] >>"),
      Link("/A << /S /Launch /F << /Type /Filespec /F (/Disk/docs/manual.pdf) >> >>"),
      Link("/A << /S /URI /URI (https://example.org/x) >>"),
      Link("/A << /S /GoTo /D (chapter2) >>"),
      Link("/A << /S /GoTo /D (nowhere) >>"),
      Link("/A << /S /Named /N /NextPage >>"),
      Link(""),
  };
  const Doc doc = OpenSpec(spec);
  const Page page = viewer::PageOf(doc, 0);
  struct Case {
    const char* kind;
    bool destValid;
    Int32 destPage;
    const char* file;
  };
  const Case cases[] = {{"GoTo", true, 2, ""},          {"GoTo", true, 4, ""},
                        {"GoToR", true, 3, "docs/manual.pdf"},
                        {"Launch", true, 0, "/Disk/docs/manual.pdf"},
                        {"URI", false, -1, ""},         {"GoTo", true, 1, ""},
                        {"GoTo", false, -1, ""},        {"Named", false, -1, ""}};
  for (Int32 i = 0; i < static_cast<Int32>(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    const Action action = PDModel::GetLinkAction(PDModel::GetAnnot(page, i));
    ASSERT_TRUE(PDModel::IsActionValid(action));
    EXPECT_STREQ(Core::StringFromAtom(PDModel::GetActionSubtype(action)), c.kind);
    const Dest dest = PDModel::GetActionDest(action);
    EXPECT_EQ(PDModel::IsDestValid(dest) != 0, c.destValid);
    Int32 number = 99;
    Atom fit = 0;
    FixedRect rect{};
    Fixed zoom = 5;
    PDModel::GetDestAttributes(dest, &number, &fit, &rect, &zoom);
    EXPECT_EQ(number, c.destPage);
    char file[254];
    PDModel::FileSpecToString(PDModel::GetActionFileSpec(action), file, sizeof file);
    EXPECT_STREQ(file, c.file);
    EXPECT_EQ(PDModel::GetLinkAction(PDModel::GetAnnot(page, i)), action);  // same words again
  }
  const Action uri = PDModel::GetLinkAction(PDModel::GetAnnot(page, 4));
  Int32 length = 0;
  const char* text = Cos::GetStringValue(Cos::GetDictValue(PDModel::GetActionCosObject(uri), A("URI")), &length);
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "https://example.org/x");
  // A link without an action.
  const Action none = PDModel::GetLinkAction(PDModel::GetAnnot(page, 8));
  EXPECT_FALSE(PDModel::IsActionValid(none));
  EXPECT_EQ(PDModel::GetActionSubtype(none), 0);
  EXPECT_FALSE(PDModel::IsDestValid(PDModel::GetActionDest(none)));
  EXPECT_TRUE(Cos::ObjectsEqual(PDModel::GetActionCosObject(none), Cos::NewNull()));
}

// A GoTo leads within its own document: a page number in its destination
// (where a page object belongs) is a page index there, valid up to the last
// page; a GoToR's page number is a page of another file, never checked here.
TEST_F(ActionsTest, AGoToToAPageNumberPastTheLastPageHasNoValidDestination) {
  fixtures::DocSpec spec = fixtures::ManyPages(5);
  const struct {
    const char* name;
    const char* extra;
    bool destValid;
    Int32 destPage;
  } cases[] = {
      {"GoTo the last page by number", "/A << /S /GoTo /D [4 /Fit] >>", true, 4},
      {"GoTo one past the last page", "/A << /S /GoTo /D [5 /Fit] >>", false, -1},
      {"GoTo page number 99", "/A << /S /GoTo /D [99 /XYZ 0 792 1] >>", false, -1},
      {"a link's /Dest past the last page", "/Dest [5 /Fit]", false, -1},
      {"GoToR page number 99 of another file", "/A << /S /GoToR /F (other.pdf) /D [99 /Fit] >>", true, 99},
  };
  for (const auto& c : cases) spec.pages[0].annots.push_back(Link(c.extra));
  const Doc doc = OpenSpec(spec);
  const Page page = viewer::PageOf(doc, 0);
  for (Int32 i = 0; i < static_cast<Int32>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Dest dest = PDModel::GetActionDest(PDModel::GetLinkAction(PDModel::GetAnnot(page, i)));
    EXPECT_EQ(PDModel::IsDestValid(dest) != 0, cases[i].destValid);
    Int32 number = 12345;
    PDModel::GetDestAttributes(dest, &number, nullptr, nullptr, nullptr);
    EXPECT_EQ(number, cases[i].destPage);
  }
}

TEST_F(ActionsTest, NewDestinationsKeepTheirFitRectangleAndZoom) {
  const Doc doc = OpenSpec(fixtures::ManyPages(3));
  const Page page = PDModel::AcquirePage(doc, 2);
  const FixedRect rect = Rect(10, 700, 300, 100);
  struct Case {
    const char* fit;
    FixedRect read;
    Fixed zoom;
  };
  for (const Case& c : {Case{"XYZ", Rect(10, 700, 0, 0), F(1.5)}, Case{"Fit", Rect(0, 0, 0, 0), 0},
                        Case{"FitH", Rect(0, 700, 0, 0), 0}, Case{"FitV", Rect(10, 0, 0, 0), 0},
                        Case{"FitBH", Rect(0, 700, 0, 0), 0}, Case{"FitR", rect, 0}}) {
    SCOPED_TRACE(c.fit);
    const Dest dest = PDModel::NewDest(doc, page, A(c.fit), &rect, F(1.5), 2);
    ASSERT_TRUE(PDModel::IsDestValid(dest));
    Int32 number = -1;
    Atom fit = 0;
    FixedRect read{};
    Fixed zoom = 0;
    PDModel::GetDestAttributes(dest, &number, &fit, &read, &zoom);
    EXPECT_EQ(number, 2);
    EXPECT_STREQ(Core::StringFromAtom(fit), c.fit);
    EXPECT_EQ(read.left, c.read.left);
    EXPECT_EQ(read.top, c.read.top);
    EXPECT_EQ(read.right, c.read.right);
    EXPECT_EQ(read.bottom, c.read.bottom);
    EXPECT_EQ(zoom, c.zoom);
    EXPECT_TRUE(PDModel::IsActionValid(PDModel::NewGoToAction(doc, dest, doc)));
  }
  EXPECT_FALSE(PDModel::IsDestValid(PDModel::NewDest(doc, page, A("Sideways"), &rect, 0, 2)));
  // Without a page handle the page number counts.
  const Dest byNumber = PDModel::NewDest(doc, nullptr, A("Fit"), nullptr, 0, 1);
  Int32 number = -1;
  PDModel::GetDestAttributes(byNumber, &number, nullptr, nullptr, nullptr);
  EXPECT_EQ(number, 1);
  EXPECT_THROW(PDModel::NewDest(doc, nullptr, A("Fit"), nullptr, 0, 3), viewer::HostError);
  EXPECT_THROW(PDModel::NewGoToAction(doc, Dest{0, 0}, doc), viewer::HostError);
  PDModel::ReleasePage(page);
}

TEST_F(ActionsTest, ANewLinkLeadsToItsPageAfterASave) {
  const Doc doc = OpenSpec(fixtures::ManyPages(3));
  const Page page = PDModel::AcquirePage(doc, 0);
  const FixedRect rect = Rect(72, 700, 200, 680);
  const Annot link = PDModel::AddNewAnnot(page, PDModel::GetAnnotCount(page) - 1, A("Link"), &rect);
  const Dest dest = PDModel::NewDest(doc, viewer::PageOf(doc, 2), A("XYZ"), &rect, 0, 2);
  PDModel::SetLinkAction(link, PDModel::NewGoToAction(doc, dest, doc));
  PDModel::ReleasePage(page);
  SaveAndReopen();
  EXPECT_NE(Dump("annotations").find("0 Link rect=72,700,200,680 title=- date=- flags=0 -> page 3"),
            std::string::npos)
      << Dump("annotations");
}

// The outline plug-in's placement of entries of the given levels.
void BuildOutline(Doc doc, const std::vector<std::pair<std::string, int>>& entries) {
  std::vector<int> levels;
  Bookmark last{};
  for (const auto& [title, level] : entries) {
    Bookmark made{};
    if (level == 1 || levels.empty()) {
      made = PDModel::AddNewChildBookmark(PDModel::GetRootBookmark(doc), title.c_str());
    } else if (level == levels.back()) {
      made = PDModel::AddNewSiblingBookmark(last, title.c_str());
    } else if (level > levels.back()) {
      made = PDModel::AddNewChildBookmark(last, title.c_str());
    } else {
      Bookmark up = last;
      for (int i = 0; i < levels.back() - level; ++i) up = PDModel::GetParentBookmark(up);
      made = PDModel::AddNewSiblingBookmark(up, title.c_str());
    }
    ASSERT_TRUE(PDModel::IsBookmarkValid(made));
    const Dest dest = PDModel::NewDest(doc, nullptr, A("Fit"), nullptr, 0, static_cast<Int32>(levels.size() % 3));
    PDModel::SetBookmarkAction(made, PDModel::NewGoToAction(doc, dest, doc));
    levels.push_back(level);
    last = made;
  }
}

TEST_F(ActionsTest, AnOutlineOfLevels12213IsNestedAndSaved) {
  const Doc doc = OpenSpec(fixtures::ManyPages(3));
  EXPECT_EQ(Dump("outline"), "outline: none\n");
  const Bookmark root = PDModel::GetRootBookmark(doc);
  EXPECT_TRUE(PDModel::IsBookmarkValid(root));
  EXPECT_FALSE(PDModel::IsBookmarkValid(PDModel::GetParentBookmark(root)));
  EXPECT_FALSE(PDModel::IsBookmarkValid(PDModel::AddNewSiblingBookmark(root, "sibling of the root")));
  BuildOutline(doc, {{"One", 1}, {"One.a", 2}, {"One.b", 2}, {"Two", 1}, {"Two.x", 3}});
  const std::string expected =
      "outline:\n"
      "  \"One\" -> page 1\n"
      "    \"One.a\" -> page 2\n"
      "    \"One.b\" -> page 3\n"
      "  \"Two\" -> page 1\n"
      "    \"Two.x\" -> page 2\n";
  EXPECT_EQ(Dump("outline"), expected);
  // The parent of a top-level entry is the root.
  const Bookmark first = PDModel::AddNewChildBookmark(root, "Three \xE9t\xE9");
  EXPECT_EQ(PDModel::GetParentBookmark(first), root);

  SaveAndReopen();
  EXPECT_EQ(Dump("outline"), expected + "  \"Three été\"\n");
  std::string check;
  EXPECT_EQ(RunTool("qpdf --check '" + PathOf("saved.pdf") + "'", &check), 0) << check;
  std::string json;
  ASSERT_EQ(RunTool("qpdf --json --json-key=outlines '" + PathOf("saved.pdf") + "'", &json), 0);
  EXPECT_NE(json.find("\"title\": \"Two.x\""), std::string::npos) << json;
  std::string counts;
  ASSERT_EQ(RunTool("qpdf --qdf --object-streams=disable '" + PathOf("saved.pdf") + "' - | grep -a '/Count'", &counts), 0);
  // Root 6 visible entries; "One" 2; "Two" 1.
  EXPECT_NE(counts.find("/Count 6"), std::string::npos) << counts;
  EXPECT_NE(counts.find("/Count 2"), std::string::npos) << counts;
  EXPECT_NE(counts.find("/Count 1"), std::string::npos) << counts;
}

TEST_F(ActionsTest, LoopingOutlinesAndNameTreesEnd) {
  fixtures::DocSpec spec = fixtures::ManyPages(2);
  spec.outline = {{"First", 0, {}}, {"Second", 1, {}}};
  spec.namedDests = {{"real", 1}};
  spec.pages[0].annots = {Link("/A << /S /GoTo /D (missing) >>")};
  spec.tamper = [](QPDF& pdf) {
    QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
    // Second's /Next leads back to First; First's /First to itself.
    QPDFObjectHandle first = outlines.getKey("/First");
    outlines.getKey("/Last").replaceKey("/Next", first);
    first.replaceKey("/First", first);
    // A name tree whose kid is itself.
    QPDFObjectHandle tree = pdf.getRoot().getKey("/Names").getKey("/Dests");
    tree.replaceKey("/Kids", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{tree}));
  };
  const Doc doc = OpenSpec(spec);
  const std::string outline = Dump("outline");
  EXPECT_NE(outline.find("loops"), std::string::npos) << outline;
  const Action action = PDModel::GetLinkAction(PDModel::GetAnnot(viewer::PageOf(doc, 0), 0));
  EXPECT_FALSE(PDModel::IsDestValid(PDModel::GetActionDest(action)));
  // New entries still go in.
  EXPECT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(PDModel::GetRootBookmark(doc), "Third")));
}

using Titles = std::vector<std::string>;

// Two new last entries go after the last entry of the chain that /First and
// /Next make, whatever /Last says, and cut no entry off: not after a stale
// /Last (which would drop what follows it), not inside a loop of /Next, not
// after a /Last that ends a chain /First never leads to. In the saved file
// the chain holds each new entry once, at its end; /Last names its last
// entry and the root's /Count counts what the chain shows.
TEST_F(ActionsTest, ANewLastEntryKeepsEveryEntryOfADamagedChain) {
  constexpr int kL = 3;  // the last entry of a second chain P, L beside A, B, C
  struct Case {
    const char* name;
    int lastNames;  // the entry root's /Last names (0 A, 1 B, 2 C, kL L)
    int loopFrom;   // the entry whose /Next leads back (-1 none)
    int loopTo;     // the entry it leads back to
    Titles shown;   // the chain readers walk before the new entries
  } cases[] = {
      {"/Last names the first entry", 0, -1, -1, {"A", "B", "C"}},
      {"/Last names the middle entry", 1, -1, -1, {"A", "B", "C"}},
      {"C leads back to B, /Last names B", 1, 2, 1, {"A", "B", "C"}},
      {"C leads back to A, /Last names C", 2, 2, 0, {"A", "B", "C"}},
      {"A leads to itself, /Last names C", 2, 0, 0, {"A"}},
      {"/Last names L of a chain P, L that /First does not lead to", kL, -1, -1, {"A", "B", "C"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string number = std::to_string(++n);
    fixtures::DocSpec spec = fixtures::ManyPages(3);
    spec.outline = {{"A", 0, {}}, {"B", 1, {}}, {"C", 2, {}}};
    spec.tamper = [c](QPDF& pdf) {
      QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
      QPDFObjectHandle a = outlines.getKey("/First");
      QPDFObjectHandle b = a.getKey("/Next");
      QPDFObjectHandle p = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Title (P) >>"));
      QPDFObjectHandle l = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Title (L) >>"));
      p.replaceKey("/Parent", outlines);
      p.replaceKey("/Next", l);
      l.replaceKey("/Parent", outlines);
      l.replaceKey("/Prev", p);
      QPDFObjectHandle entries[] = {a, b, b.getKey("/Next"), l};
      outlines.replaceKey("/Last", entries[c.lastNames]);
      if (c.loopFrom >= 0) entries[c.loopFrom].replaceKey("/Next", entries[c.loopTo]);
      outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(c.shown.size())));
    };
    const Doc doc = OpenSpec(spec, "chain" + number + ".pdf");
    ASSERT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(PDModel::GetRootBookmark(doc), "New")));
    ASSERT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(PDModel::GetRootBookmark(doc), "Newer")));
    SaveAndReopen("saved" + number + ".pdf");
    Titles expected = c.shown;
    expected.insert(expected.end(), {"New", "Newer"});
    std::string outline = "outline:\n";
    for (const std::string& title : c.shown) {
      outline += "  \"" + title + "\" -> page " + std::to_string(title[0] - 'A' + 1) + "\n";
    }
    EXPECT_EQ(Dump("outline"), outline + "  \"New\"\n  \"Newer\"\n");
    const SavedChain saved = ReadSavedChain(PathOf("saved" + number + ".pdf"));
    EXPECT_EQ(saved.titles, expected);
    EXPECT_TRUE(saved.lastIsEnd);
    EXPECT_EQ(saved.count, static_cast<long long>(expected.size()));
  }
}

// The entry at `path` below the root: {1} is the root's second entry, {1, 0}
// that entry's first child; read through /First and /Next as a plug-in
// reads them.
Bookmark EntryAt(Doc doc, const std::vector<int>& path) {
  const Bookmark root = PDModel::GetRootBookmark(doc);
  CosObj node{root.id, root.tag};
  for (int index : path) {
    node = Cos::GetDictValue(node, A("First"));
    for (int i = 0; i < index; ++i) node = Cos::GetDictValue(node, A("Next"));
  }
  return Bookmark{node.id, node.tag};
}

// Counts past what a document can hold (the smallest and the largest 64-bit
// integer) are taken at the 32-bit bound when a new entry is counted: no sum
// overflows, and each count keeps its sign (open or closed).
TEST_F(ActionsTest, ANewEntryUnderAbsurdCountsKeepsThemBounded) {
  fixtures::DocSpec spec = fixtures::ManyPages(2);
  spec.outline = {{"Open", 0, {{"Open.a", 1, {}}}}, {"Closed", 1, {{"Closed.a", 0, {}}}}};
  spec.tamper = [](QPDF& pdf) {
    QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(std::numeric_limits<long long>::min()));
    QPDFObjectHandle open = outlines.getKey("/First");
    open.replaceKey("/Count", QPDFObjectHandle::newInteger(std::numeric_limits<long long>::max()));
    open.getKey("/Next").replaceKey("/Count", QPDFObjectHandle::newInteger(std::numeric_limits<long long>::min()));
  };
  const Doc doc = OpenSpec(spec);
  ASSERT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(EntryAt(doc, {0}), "Open.b")));
  ASSERT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(EntryAt(doc, {1}), "Closed.b")));
  SaveAndReopen();
  QPDF saved;
  saved.processFile(PathOf("saved.pdf").c_str());
  QPDFObjectHandle outlines = saved.getRoot().getKey("/Outlines");
  EXPECT_EQ(outlines.getKey("/Count").getIntValue(), 0x80000000LL);
  EXPECT_EQ(outlines.getKey("/First").getKey("/Count").getIntValue(), 0x80000000LL);
  EXPECT_EQ(outlines.getKey("/Last").getKey("/Count").getIntValue(), -0x80000000LL);
}

bool SameObject(QPDFObjectHandle a, QPDFObjectHandle b) {
  return a.isIndirect() && b.isIndirect() && a.getObjGen() == b.getObjGen();
}

// Checks the links of the entries below `parent` in a saved outline: each
// entry's /Parent, its /Prev and /Next, the parent's /First and /Last (none
// without entries), each entry's /Count (what shows below it when open,
// negative when closed, none without children). Answers what shows below
// `parent` when it is open.
long long CheckOutlineLinks(QPDFObjectHandle parent) {
  long long shows = 0;
  QPDFObjectHandle previous = QPDFObjectHandle::newNull();
  for (QPDFObjectHandle entry = parent.getKey("/First"); entry.isDictionary(); entry = entry.getKey("/Next")) {
    const std::string title = entry.getKey("/Title").getUTF8Value();
    EXPECT_TRUE(SameObject(entry.getKey("/Parent"), parent)) << title;
    if (previous.isDictionary()) {
      EXPECT_TRUE(SameObject(entry.getKey("/Prev"), previous)) << title;
    } else {
      EXPECT_FALSE(entry.hasKey("/Prev")) << title;
    }
    const long long below = CheckOutlineLinks(entry);
    if (below == 0) {
      EXPECT_FALSE(entry.hasKey("/Count")) << title;
      shows += 1;
    } else {
      const long long count = entry.getKey("/Count").getIntValue();
      EXPECT_EQ(count < 0 ? -count : count, below) << title;
      shows += 1 + (count > 0 ? below : 0);
    }
    previous = entry;
  }
  if (previous.isDictionary()) {
    EXPECT_TRUE(SameObject(parent.getKey("/Last"), previous));
  } else {
    EXPECT_FALSE(parent.hasKey("/First"));
    EXPECT_FALSE(parent.hasKey("/Last"));
  }
  return shows;
}

// Checks the saved file's outline links and the root's count.
void CheckSavedOutline(const std::string& path) {
  QPDF pdf;
  pdf.processFile(path.c_str());
  QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
  ASSERT_TRUE(outlines.isDictionary());
  const long long shows = CheckOutlineLinks(outlines);
  EXPECT_EQ(outlines.getKey("/Count").getIntValue(), shows);
  std::string check;
  EXPECT_EQ(RunTool("qpdf --check '" + path + "'", &check), 0) << check;
}

// PDModel.DestroyBookmark takes an entry and the entries below it out of the
// outline: its neighbours close up, its parent's /First, /Last and the counts
// above it follow, its handles and those below it are no longer valid, and
// the rest of the outline is as it was, through a save.
TEST_F(ActionsTest, DestroyingAnEntryTakesItAndItsChildrenOutAndMendsTheLinks) {
  struct Case {
    const char* name;
    std::vector<int> path;  // the entry taken out
    bool closedB;           // B closed (/Count -2)
    const char* outline;    // `dump outline` after a save, without its first line
  } cases[] = {
      {"the first entry", {0}, false,
       "  \"B\" -> page 2\n    \"B1\" -> page 2\n    \"B2\" -> page 3\n  \"C\" -> page 3\n    \"C1\" -> page 1\n"},
      {"a middle entry with children", {1}, false, "  \"A\" -> page 1\n  \"C\" -> page 3\n    \"C1\" -> page 1\n"},
      {"the last entry, with a child", {2}, false,
       "  \"A\" -> page 1\n  \"B\" -> page 2\n    \"B1\" -> page 2\n    \"B2\" -> page 3\n"},
      {"an only child", {2, 0}, false,
       "  \"A\" -> page 1\n  \"B\" -> page 2\n    \"B1\" -> page 2\n    \"B2\" -> page 3\n  \"C\" -> page 3\n"},
      {"a first child", {1, 0}, false,
       "  \"A\" -> page 1\n  \"B\" -> page 2\n    \"B2\" -> page 3\n  \"C\" -> page 3\n    \"C1\" -> page 1\n"},
      {"a last child", {1, 1}, false,
       "  \"A\" -> page 1\n  \"B\" -> page 2\n    \"B1\" -> page 2\n  \"C\" -> page 3\n    \"C1\" -> page 1\n"},
      {"a last child of a closed entry", {1, 1}, true,
       "  \"A\" -> page 1\n  \"B\" -> page 2\n    \"B1\" -> page 2\n  \"C\" -> page 3\n    \"C1\" -> page 1\n"},
      {"a closed entry", {1}, true, "  \"A\" -> page 1\n  \"C\" -> page 3\n    \"C1\" -> page 1\n"},
  };
  const std::vector<std::vector<int>> all = {{0}, {1}, {1, 0}, {1, 1}, {2}, {2, 0}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string number = std::to_string(++n);
    fixtures::DocSpec spec = fixtures::ManyPages(3);
    spec.outline = {{"A", 0, {}}, {"B", 1, {{"B1", 1, {}}, {"B2", 2, {}}}}, {"C", 2, {{"C1", 0, {}}}}};
    if (c.closedB) {
      spec.tamper = [](QPDF& pdf) {
        QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
        outlines.getKey("/First").getKey("/Next").replaceKey("/Count", QPDFObjectHandle::newInteger(-2));
        outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(4));
      };
    }
    const Doc doc = OpenSpec(spec, "tree" + number + ".pdf");
    std::vector<Bookmark> entries;
    for (const auto& path : all) entries.push_back(EntryAt(doc, path));
    PDModel::DestroyBookmark(EntryAt(doc, c.path));
    for (std::size_t i = 0; i < all.size(); ++i) {
      // Taken out: the entry and those whose path starts with its path.
      const bool taken = all[i].size() >= c.path.size() && std::equal(c.path.begin(), c.path.end(), all[i].begin());
      EXPECT_EQ(PDModel::IsBookmarkValid(entries[i]) != 0, !taken) << "entry " << i;
      if (all[i] == c.path) {
        EXPECT_THROW(PDModel::DestroyBookmark(entries[i]), viewer::HostError) << "taken out already";
      }
    }
    SaveAndReopen("saved" + number + ".pdf");
    EXPECT_EQ(Dump("outline"), std::string("outline:\n") + c.outline);
    CheckSavedOutline(PathOf("saved" + number + ".pdf"));
  }
}

TEST_F(ActionsTest, DestroyingTheOnlyNewEntryLeavesAnEmptyOutlineAndTheRootStays) {
  const Doc doc = OpenSpec(fixtures::ManyPages(2));
  const Bookmark root = PDModel::GetRootBookmark(doc);
  const Bookmark made = PDModel::AddNewChildBookmark(root, "New");
  PDModel::DestroyBookmark(made);
  EXPECT_FALSE(PDModel::IsBookmarkValid(made));
  EXPECT_TRUE(PDModel::IsBookmarkValid(root));
  EXPECT_THROW(PDModel::DestroyBookmark(root), viewer::HostError);
  EXPECT_EQ(Dump("outline"), "outline: none\n");
  // The next entries go in as if none had been there.
  PDModel::AddNewChildBookmark(root, "Again");
  PDModel::DestroyBookmark(PDModel::AddNewChildBookmark(root, "Gone"));
  SaveAndReopen();
  EXPECT_EQ(Dump("outline"), "outline:\n  \"Again\"\n");
  CheckSavedOutline(PathOf("saved.pdf"));
}

// /Last is taken for the last entry only when the entry it names says so
// (a child of this parent, without a /Next, the /Next of the entry before it
// or else the parent's /First); a /Last that fails any of these is passed
// over for the chain's own last entry, and the next entry goes after the
// new one.
TEST_F(ActionsTest, ANewLastEntryGoesAfterTheLastOfTheChainWhateverLastNames) {
  enum class Last { Consistent, ChildOfA, AfterCNotLinked, AloneNotFirst };
  const struct {
    const char* name;
    Last last;
  } cases[] = {
      {"/Last names C", Last::Consistent},
      {"/Last names A's last child", Last::ChildOfA},
      {"/Last names an entry after C that C does not lead to", Last::AfterCNotLinked},
      {"/Last names an entry with none before it that is not the first", Last::AloneNotFirst},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string number = std::to_string(++n);
    fixtures::DocSpec spec = fixtures::ManyPages(3);
    spec.outline = {{"A", 0, {{"A1", 1, {}}, {"A2", 2, {}}}}, {"B", 1, {}}, {"C", 2, {}}};
    spec.tamper = [c](QPDF& pdf) {
      QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
      QPDFObjectHandle a = outlines.getKey("/First");
      QPDFObjectHandle stray = QPDFObjectHandle::newDictionary();
      stray.replaceKey("/Title", QPDFObjectHandle::newString("Stray"));
      stray.replaceKey("/Parent", outlines);
      switch (c.last) {
        case Last::Consistent:
          break;
        case Last::ChildOfA:
          outlines.replaceKey("/Last", a.getKey("/Last"));
          break;
        case Last::AfterCNotLinked:
          stray.replaceKey("/Prev", outlines.getKey("/Last"));
          outlines.replaceKey("/Last", pdf.makeIndirectObject(stray));
          break;
        case Last::AloneNotFirst:
          outlines.replaceKey("/Last", pdf.makeIndirectObject(stray));
          break;
      }
    };
    const Doc doc = OpenSpec(spec, "last" + number + ".pdf");
    const Bookmark root = PDModel::GetRootBookmark(doc);
    ASSERT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(root, "New")));
    ASSERT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(root, "Newer")));
    SaveAndReopen("saved" + number + ".pdf");
    EXPECT_EQ(Dump("outline"),
              "outline:\n  \"A\" -> page 1\n    \"A1\" -> page 2\n    \"A2\" -> page 3\n"
              "  \"B\" -> page 2\n  \"C\" -> page 3\n  \"New\"\n  \"Newer\"\n");
    CheckSavedOutline(PathOf("saved" + number + ".pdf"));
  }
}

}  // namespace
}  // namespace ombra::test
