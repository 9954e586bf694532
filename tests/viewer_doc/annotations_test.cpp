// Annotations: insertion positions, notifications with their arguments and
// order, validity, and their keys through a save and a fresh open.
#include "tests/viewer_doc/doc_test.h"
#include "viewer/core/host_error.h"
#include "viewer/doc/documents.h"
#include "viewer/ui/notifications.h"

namespace ombra::test {
namespace {

using fixtures::AnnotSpec;

// Tests that need the open document after building the page read doc_, which PageWithThreeNotes
// sets.
class AnnotationsTest : public DocTest {
 protected:
  // A page with the notes "A", "B", "C".
  Page PageWithThreeNotes() {
    // Two pages, with the three dated notes on the second. That page is taken with AcquirePage, so
    // tests pair it with ReleasePage before closing or reopening.
    fixtures::DocSpec spec = fixtures::ManyPages(2);
    for (const char* title : {"A", "B", "C"}) {
      AnnotSpec note;
      note.title = title;
      note.date = "D:20010305140709";
      spec.pages[1].annots.push_back(note);
    }
    doc_ = OpenSpec(spec);
    return PDModel::AcquirePage(doc_, 1);
  }
  // Concatenates the page's titles in index order, with "?" for an untitled annotation. Each title
  // here is one letter, well inside the 16-byte buffer.
  static std::string Titles(Page page) {
    std::string titles;
    for (Int32 i = 0; i < PDModel::GetAnnotCount(page); ++i) {
      char title[16];
      PDModel::GetAnnotTitle(PDModel::GetAnnot(page, i), title, sizeof title);
      titles += title[0] != '\0' ? title : "?";
    }
    return titles;
  }
  Doc doc_ = nullptr;
};

// The new annotation goes after the given index: -1 puts it in front and -2 at the end. 0 puts it
// after A, and 2 after C, which is the end. Indices past the last go to the end, and those below
// -2, such as -7, go to the front.
TEST_F(AnnotationsTest, NewAnnotationsGoAfterTheGivenIndex) {
  struct Case {
    Int32 index;
    const char* order;
  };
  for (const Case& c : {Case{-1, "NABC"}, Case{-2, "ABCN"}, Case{2, "ABCN"}, Case{0, "ANBC"},
                        Case{1, "ABNC"}, Case{9, "ABCN"}, Case{-7, "NABC"}}) {
    SCOPED_TRACE(c.index);
    // Each case runs once through AddNewAnnot and once through NewAnnot then InsertAnnot, and both
    // must place the annotation alike.
    for (bool insert : {false, true}) {
      // Closing everything first makes each run start from a fresh copy of the three notes.
      viewer::CloseAllDocuments();
      const Page page = PageWithThreeNotes();
      const FixedRect rect = Rect(10, 30, 20, 10);
      Annot annot;
      if (insert) {
        // NewAnnot makes a valid annotation that is not yet on the page: its index is -1, and the
        // count stays 3 until InsertAnnot.
        annot = PDModel::NewAnnot(page, A("Text"), &rect);
        EXPECT_TRUE(PDModel::IsAnnotValid(annot));
        EXPECT_EQ(PDModel::GetAnnotIndex(page, annot), -1);
        EXPECT_EQ(PDModel::GetAnnotCount(page), 3);
        PDModel::InsertAnnot(page, c.index, annot);
      } else {
        annot = PDModel::AddNewAnnot(page, c.index, A("Text"), &rect);
      }
      PDModel::SetAnnotTitle(annot, "N", 1);
      EXPECT_EQ(Titles(page), c.order);
      // Placed once only.
      EXPECT_THROW(PDModel::InsertAnnot(page, -2, annot), viewer::HostError);
      PDModel::ReleasePage(page);
    }
  }
}

// Each call leaves records. AddNewAnnot at count - 1 = 2 lands after C, so its record says index
// 3. Each setter after it yields one record naming its key, and removing index 1 yields one more.
TEST_F(AnnotationsTest, NotificationsCarryTheirArgumentsInOrder) {
  const Page page = PageWithThreeNotes();
  RecordNotifications();
  const FixedRect rect = Rect(10, 30, 20, 10);
  const Annot link = PDModel::AddNewAnnot(page, PDModel::GetAnnotCount(page) - 1, A("Link"), &rect);
  // This rectangle is the one the link already has, yet the setter still records a change of Rect.
  PDModel::SetAnnotRect(link, &rect);
  const Color red{kColorSpaceRGB, {kFixedOne, 0, 0, 0}};
  PDModel::SetAnnotColor(link, &red);
  PDModel::SetAnnotTitle(link, "T", 1);
  const DateRecord date{101, 3, 5, 14, 7, 9, 0, 2, 0};
  PDModel::SetAnnotDate(link, &date);
  PDModel::SetAnnotFlags(link, 4);
  const BorderRecord border{0, 0, 2, 0, {}};
  PDModel::SetLinkBorder(link, &border);
  const FixedRect destRect{};
  const Dest dest = PDModel::NewDest(doc_, viewer::PageOf(doc_, 0), A("Fit"), &destRect, 0, 0);
  PDModel::SetLinkAction(link, PDModel::NewGoToAction(doc_, dest, doc_));
  // A change made straight through Cos on the annotation's dictionary is recorded too, as key
  // Contents.
  Cos::PutDictValue(PDModel::GetAnnotDict(link), A("Contents"), Cos::NewNull());
  // The code set here shows up only in the removal's record. Setting it back to 0 keeps it out of
  // later records.
  viewer::SetNotificationErrorCode(7);
  PDModel::RemoveAnnot(page, 1);
  viewer::SetNotificationErrorCode(0);
  EXPECT_EQ(Notified(), (std::vector<std::string>{
                            "36 page 1 index 3 error 0", "41 key Rect error 0", "41 key C error 0",
                            "41 key T error 0", "41 key M error 0", "41 key F error 0",
                            "41 key Border error 0", "41 key A error 0", "41 key Contents error 0",
                            "38 page 1 index 1 error 7"}));
  // B was removed, leaving A, C and the link titled T.
  EXPECT_EQ(Titles(page), "ACT");
}

// Handlers that change the document while they are notified.
void DateTheNewAnnotation(Page, Annot annot, Int32, void*) {
  const DateRecord date{124, 1, 2, 3, 4, 5, 0, 3, 0};
  PDModel::SetAnnotDate(annot, &date);
}
// Sees the count after the removal. Once only two annotations remain, it removes the one at index
// 0.
void RemoveTheFirstOnRemoval(Page page, Int32, Int32, void*) {
  if (PDModel::GetAnnotCount(page) == 2) PDModel::RemoveAnnot(page, 0);
}

TEST_F(AnnotationsTest, HandlersMayChangeTheDocumentInsideANotification) {
  const Page page = PageWithThreeNotes();
  AcroView::RegisterNotification(kNotifyAnnotAdded, extension_, Wrap(&DateTheNewAnnotation), nullptr);
  AcroView::RegisterNotification(kNotifyAnnotRemoved, extension_, Wrap(&RemoveTheFirstOnRemoval), nullptr);
  RecordNotifications();
  const FixedRect rect = Rect(1, 2, 3, 4);
  const Annot annot = PDModel::AddNewAnnot(page, -2, A("VELK_scribbet"), &rect);
  DateRecord date{};
  ASSERT_TRUE(PDModel::GetAnnotDate(annot, &date));
  EXPECT_EQ(date.year, 124);
  EXPECT_EQ(date.dayOfWeek, 3);  // 2 January 2024 was a Tuesday
  // Removes the new annotation. Three remain, so the handler does nothing.
  PDModel::RemoveAnnot(page, 3);
  PDModel::RemoveAnnot(page, 2);  // the handler removes "A" inside this one
  EXPECT_EQ(Titles(page), "B");
  // The nested removal of index 0 is recorded before the outer removal of index 2, since the
  // handler runs ahead of the recorder.
  EXPECT_EQ(Notified(), (std::vector<std::string>{"41 key M error 0", "36 page 1 index 3 error 0",
                                                  "38 page 1 index 3 error 0", "38 page 1 index 0 error 0",
                                                  "38 page 1 index 2 error 0"}));
}

TEST_F(AnnotationsTest, ARemovedAnnotationStaysInvalid) {
  const Page page = PageWithThreeNotes();
  const Annot b = PDModel::GetAnnot(page, 1);
  const Annot c = PDModel::GetAnnot(page, 2);
  PDModel::RemoveAnnot(page, 1);
  EXPECT_FALSE(PDModel::IsAnnotValid(b));
  EXPECT_EQ(PDModel::GetAnnotIndex(page, b), -1);
  EXPECT_EQ(PDModel::GetAnnotIndex(page, c), 1);  // same words, new index
  EXPECT_EQ(PDModel::GetAnnot(page, 1), c);
  // Any use of the removed handle throws HostError. So do removing index 2 when only two remain
  // and asking for index -1.
  EXPECT_THROW(PDModel::GetAnnotSubtype(b), viewer::HostError);
  EXPECT_THROW(PDModel::SetAnnotTitle(b, "x", 1), viewer::HostError);
  EXPECT_THROW(PDModel::InsertAnnot(page, -2, b), viewer::HostError);
  EXPECT_THROW(PDModel::RemoveAnnot(page, 2), viewer::HostError);
  EXPECT_THROW(PDModel::GetAnnot(page, -1), viewer::HostError);
  // Its Cos object reads back as null.
  EXPECT_TRUE(Cos::ObjectsEqual(PDModel::GetAnnotCosObject(b), Cos::NewNull()));
  const FixedRect rect = Rect(1, 2, 3, 4);
  // Adding an annotation does not bring the old handle back. The new one is untitled, hence the
  // "?" in front.
  PDModel::AddNewAnnot(page, -1, A("Text"), &rect);
  EXPECT_FALSE(PDModel::IsAnnotValid(b));
  EXPECT_EQ(Titles(page), "?AC");
  // A page of another document does not know the annotation.
  const Doc other = OpenSpec(fixtures::ManyPages(1), "other.pdf");
  // A page that does not hold the annotation answers -1 rather than throwing.
  EXPECT_EQ(PDModel::GetAnnotIndex(viewer::PageOf(other, 0), c), -1);
}

TEST_F(AnnotationsTest, KeysSurviveASaveAndAFreshOpen) {
  const Page page = PageWithThreeNotes();
  const FixedRect upsideDown = Rect(100, 50, 140, 80);  // top below bottom, as a device box gives it
  const Annot ink = PDModel::AddNewAnnot(page, -2, A("VELK_scribbet"), &upsideDown);
  const char title[] = "Zo\xEB \x96 caf\xE9 \x80";  // Zoë – café €
  // The length leaves out the terminating zero. The bytes are in the 1252 encoding and must
  // survive the save unchanged.
  PDModel::SetAnnotTitle(ink, title, static_cast<Int32>(sizeof title - 1));
  // Year 97 counts from 1900, the form GetAnnotDate returns. The file gets it as a full year, as
  // checked at the end.
  const DateRecord sinceNineteenHundred{97, 3, 5, 14, 7, 9, 0, 4, 0};
  PDModel::SetAnnotDate(ink, &sinceNineteenHundred);
  const Color color{kColorSpaceRGB, {kFixedOne / 2, F(0.25), kFixedOne, 0}};
  PDModel::SetAnnotColor(ink, &color);
  PDModel::SetAnnotFlags(ink, 1);
  // Width 3, with one dash of length 3.
  BorderRecord dotted{0, 0, 3, 1, {3 * kFixedOne}};
  PDModel::SetLinkBorder(ink, &dotted);
  const Annot b = PDModel::GetAnnot(page, 1);
  // A year given in full is accepted too. It reads back as 101, and the file holds the full year.
  const DateRecord fullYear{2001, 12, 31, 23, 59, 58, 0, 2, 0};
  PDModel::SetAnnotDate(b, &fullYear);
  PDModel::ReleasePage(page);

  const Doc saved = SaveAndReopen();
  const Page again = viewer::PageOf(saved, 1);
  ASSERT_EQ(PDModel::GetAnnotCount(again), 4);
  const Annot read = PDModel::GetAnnot(again, 3);
  EXPECT_STREQ(Core::StringFromAtom(PDModel::GetAnnotSubtype(read)), "VELK_scribbet");
  char text[64];
  // Returns the byte count, the same count that was set.
  EXPECT_EQ(PDModel::GetAnnotTitle(read, text, sizeof text), static_cast<Int32>(sizeof title - 1));
  EXPECT_STREQ(text, title);
  FixedRect rect{};
  PDModel::GetAnnotRect(read, &rect);
  // The corners come back ordered: top 80 is above bottom 50.
  EXPECT_EQ(rect.left, F(100));
  EXPECT_EQ(rect.top, F(80));
  EXPECT_EQ(rect.right, F(140));
  EXPECT_EQ(rect.bottom, F(50));
  DateRecord date{};
  ASSERT_TRUE(PDModel::GetAnnotDate(read, &date));
  EXPECT_EQ(date.year, 97);
  EXPECT_EQ(date.month, 3);
  EXPECT_EQ(date.day, 5);
  EXPECT_EQ(date.hour, 14);
  EXPECT_EQ(date.second, 9);
  EXPECT_EQ(date.dayOfWeek, 4);  // 5 March 1997 was a Wednesday
  ASSERT_TRUE(PDModel::GetAnnotDate(PDModel::GetAnnot(again, 1), &date));
  EXPECT_EQ(date.year, 101);
  EXPECT_EQ(date.month, 12);
  EXPECT_EQ(date.second, 58);
  Color c{};
  EXPECT_TRUE(PDModel::GetAnnotColor(read, &c));
  EXPECT_EQ(c.space, kColorSpaceRGB);
  EXPECT_EQ(c.value[0], kFixedOne / 2);
  EXPECT_EQ(c.value[1], F(0.25));
  EXPECT_EQ(c.value[2], kFixedOne);
  BorderRecord border{};
  PDModel::GetLinkBorder(read, &border);
  EXPECT_EQ(border.width, 3);
  EXPECT_EQ(border.dashCount, 1);
  EXPECT_EQ(border.dash[0], 3 * kFixedOne);
  // Flags 1 is stored as /F and reads back as the number 1 in Fixed.
  EXPECT_EQ(Cos::GetFixedValue(Cos::GetDictValue(PDModel::GetAnnotDict(read), A("F"))), kFixedOne);

  // The file itself holds full years.
  std::string dump;
  // --qdf with object streams off writes the file in readable form to standard output, so the /M
  // strings can be searched as text.
  ASSERT_EQ(RunTool("qpdf --qdf --object-streams=disable '" + PathOf("saved.pdf") + "' -", &dump), 0);
  EXPECT_NE(dump.find("/M (D:19970305140709)"), std::string::npos);
  EXPECT_NE(dump.find("/M (D:20011231235958)"), std::string::npos);
}

// File dates are read with years counted from 1900, and a missing month or day defaults to 1. The
// D: prefix may be left out, and a time-zone offset is dropped, leaving gmtOffset 0. A month of
// 13, text that is not a date and an empty string give no date. The day of the week is derived
// from the date itself.
TEST_F(AnnotationsTest, DatesOfTheFileReadWithYearsSince1900) {
  struct Case {
    const char* stored;
    bool dated;
    Int16 year, month, day, hour, dayOfWeek;
  };
  const Case cases[] = {
      {"D:19970305140709", true, 97, 3, 5, 14, 4},
      {"D:20000101", true, 100, 1, 1, 0, 7},
      {"D:2001", true, 101, 1, 1, 0, 2},
      {"D:20011231235959+01'00'", true, 101, 12, 31, 23, 2},
      {"19990704120000Z", true, 99, 7, 4, 12, 1},
      {"D:00970305140709", true, 97, 3, 5, 14, 4},  // a writer that stored years since 1900
      {"D:19971305", false, 0, 0, 0, 0, 0},
      {"yesterday", false, 0, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0, 0},
  };
  // One note per case, in order, so annotation i belongs to case i.
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  for (const Case& c : cases) {
    AnnotSpec note;
    note.date = c.stored;
    spec.pages[0].annots.push_back(note);
  }
  const Doc doc = OpenSpec(spec);
  const Page page = viewer::PageOf(doc, 0);
  for (Int32 i = 0; i < static_cast<Int32>(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.stored);
    DateRecord date{};
    EXPECT_EQ(PDModel::GetAnnotDate(PDModel::GetAnnot(page, i), &date) != 0, c.dated);
    if (!c.dated) continue;
    EXPECT_EQ(date.year, c.year);
    EXPECT_EQ(date.month, c.month);
    EXPECT_EQ(date.day, c.day);
    EXPECT_EQ(date.hour, c.hour);
    EXPECT_EQ(date.dayOfWeek, c.dayOfWeek);
    EXPECT_EQ(date.millisecond, 0);
    EXPECT_EQ(date.gmtOffset, 0);
  }
}

TEST_F(AnnotationsTest, TitlesAreCopiedBoundedAndConvertedTo1252) {
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  AnnotSpec greek, plain;
  greek.title = "Ωmega ü";
  plain.title = "Anna Karenina";
  spec.pages[0].annots = {greek, plain, AnnotSpec{}};
  const Doc doc = OpenSpec(spec);
  const Page page = viewer::PageOf(doc, 0);
  char buffer[32];
  // Ω has no byte in 1252 and becomes "?", while ü maps to the single byte 0xFC. That gives 7
  // bytes for 7 characters.
  EXPECT_EQ(PDModel::GetAnnotTitle(PDModel::GetAnnot(page, 0), buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "?mega \xFC");
  // A 5-byte buffer holds four letters and the terminator. The return counts what was copied, 4,
  // not the title's full length.
  EXPECT_EQ(PDModel::GetAnnotTitle(PDModel::GetAnnot(page, 1), buffer, 5), 4);
  EXPECT_STREQ(buffer, "Anna");
  // An untitled annotation returns 0 and leaves an empty string.
  EXPECT_EQ(PDModel::GetAnnotTitle(PDModel::GetAnnot(page, 2), buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  // With no buffer, nothing is copied and 0 is returned.
  EXPECT_EQ(PDModel::GetAnnotTitle(PDModel::GetAnnot(page, 1), nullptr, 0), 0);
}

TEST_F(AnnotationsTest, BordersAndColoursReadEveryFormOfTheFile) {
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  auto link = [](const std::string& extra) {
    AnnotSpec a;
    a.subtype = "Link";
    a.extra = extra;
    return a;
  };
  spec.pages[0].annots = {link(""), link("/Border [1 2 0]"), link("/Border [0 0 2 [4 2]] /C [0.5]"),
                          link("/BS << /W 3 /S /D >> /C [0 0 0 1]"), link("/BS << /S /D /D [5 1] >> /C []"),
                          // A border style dictionary overrides /Border whole.
                          link("/BS << /W 2 >> /Border [3 4 0 [2]]"), link("/BS << /W 0 >> /Border [0 0 2]"),
                          link("/BS << /S /D >> /Border [0 0 0]"), link("/BS 5 /Border [0 0 4]")};
  const Doc doc = OpenSpec(spec);
  const Page page = viewer::PageOf(doc, 0);
  struct Expect {
    Int32 h, v, width, dashes;
    Fixed dash0;
    bool colored;
    Fixed red;
  };
  // With no border keys the width is 1. /Border [1 2 0] gives corner radii 1 and 2 and width 0.
  // When /BS is a dictionary, /Border is ignored: radii are 0, the width comes from /W, and it is
  // 1 when /W is absent. /S /D without /D gives one dash of 3. A /BS that is not a dictionary,
  // here 5, leaves /Border in force, giving width 4.
  const Expect expect[] = {{0, 0, 1, 0, 0, false, 0},      {1, 2, 0, 0, 0, false, 0},
                           {0, 0, 2, 2, 4 * kFixedOne, true, kFixedOne / 2},
                           {0, 0, 3, 1, 3 * kFixedOne, true, 0},
                           {0, 0, 1, 2, 5 * kFixedOne, false, 0},
                           {0, 0, 2, 0, 0, false, 0},
                           {0, 0, 0, 0, 0, false, 0},
                           {0, 0, 1, 1, 3 * kFixedOne, false, 0},
                           {0, 0, 4, 0, 0, false, 0}};
  for (Int32 i = 0; i < static_cast<Int32>(std::size(expect)); ++i) {
    SCOPED_TRACE(i);
    BorderRecord b{};
    PDModel::GetLinkBorder(PDModel::GetAnnot(page, i), &b);
    EXPECT_EQ(b.hCornerRadius, expect[i].h);
    EXPECT_EQ(b.vCornerRadius, expect[i].v);
    EXPECT_EQ(b.width, expect[i].width);
    EXPECT_EQ(b.dashCount, expect[i].dashes);
    EXPECT_EQ(b.dash[0], expect[i].dash0);
    Color c{};
    EXPECT_EQ(PDModel::GetAnnotColor(PDModel::GetAnnot(page, i), &c) != 0, expect[i].colored);
    // /C with one component (0.5) or with four still reads as RGB, with red taken from the first
    // value. An empty /C counts as no colour.
    EXPECT_EQ(c.space, kColorSpaceRGB);
    EXPECT_EQ(c.value[0], expect[i].red);
  }
}

}  // namespace
}  // namespace ombra::test
