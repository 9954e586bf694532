// Opening a document announces every annotation without a date
// (notification 39). The dates are read from the file's own bytes where
// they are plain, and from qpdf where they are not: the answer is the same
// for every way PDF can write a date, a damaged cross-reference table, and
// a change made by a handler before the scan.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/viewer_doc/doc_test.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/file_keys.h"

namespace ombra::test {
namespace {

// A PDF written by hand, byte for byte: one page whose /Annots lists the
// objects from 10 on, in order, then `direct` (PDF syntax) when not empty.
// `misplaced` points an object's cross-reference entry at another object.
struct HandPdf {
  std::vector<std::string> annots;  // the text after "N 0 obj\n", before "\nendobj"
  std::string direct;
  std::map<int, int> misplaced;     // object number -> the object whose offset it gets
  std::map<int, std::string> more;  // other objects by number

  std::string Bytes() const {
    std::map<int, std::string> objects = more;
    std::string list;
    for (std::size_t i = 0; i < annots.size(); ++i) {
      objects[10 + static_cast<int>(i)] = annots[i];
      list += std::to_string(10 + i) + " 0 R ";
    }
    objects[1] = "<< /Type /Catalog /Pages 2 0 R >>";
    objects[2] = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
    objects[3] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [ " + list + direct + "] >>";
    std::string out = "%PDF-1.4\n";
    std::map<int, std::size_t> offsets;
    for (const auto& [number, body] : objects) {
      offsets[number] = out.size();
      out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    const int size = objects.rbegin()->first + 1;
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
    for (int n = 1; n < size; ++n) {
      char line[32];
      auto found = offsets.find(misplaced.count(n) ? misplaced.at(n) : n);
      if (offsets.count(n) == 0) {
        std::snprintf(line, sizeof line, "0000000000 65535 f \n");
      } else {
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", found->second);
      }
      out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(size) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
  }
};

std::string Note(const std::string& title, const std::string& keys) {
  return "<< /Type /Annot /Subtype /Text /Rect [10 10 20 20] /T (" + title + ") " + keys + " >>";
}

class UndatedScanTest : public DocTest {
 protected:
  // Opens the file with the recorder listening; answers the titles of the
  // annotations announced as undated, in order.
  std::vector<std::string> OpenAndListUndated(const HandPdf& pdf) {
    const std::string path = PathOf("hand.pdf");
    std::ofstream(path, std::ios::binary) << pdf.Bytes();
    RecordNotifications();
    doc_ = viewer::ModelOf(viewer::OpenDocument(path));
    return Undated();
  }
  static std::vector<std::string> Undated() {
    std::vector<std::string> titles;
    for (const std::string& line : Notified()) {
      if (line.rfind("39 ", 0) == 0) titles.push_back(line.substr(3));
    }
    return titles;
  }
  // The titles of the page's annotations whose date qpdf cannot give.
  std::vector<std::string> UndatedByQpdf() {
    std::vector<std::string> titles;
    const Page page = PDModel::AcquirePage(doc_, 0);
    for (Int32 i = 0; i < PDModel::GetAnnotCount(page); ++i) {
      const Annot annot = PDModel::GetAnnot(page, i);
      char title[64];
      PDModel::GetAnnotTitle(annot, title, sizeof title);
      DateRecord date{};
      if (!PDModel::GetAnnotDate(annot, &date)) titles.push_back(title);
    }
    PDModel::ReleasePage(page);
    return titles;
  }
  Doc doc_ = nullptr;
};

TEST_F(UndatedScanTest, EveryWayOfWritingADateGivesTheSameAnswerAsQpdf) {
  HandPdf pdf;
  pdf.annots = {
      Note("plain", "/M (D:20240105093000)"),
      Note("none", ""),
      Note("hex", "/M <443A3230323430313035>"),
      Note("escaped", "/M (D:202401\\060\\065)"),
      Note("utf-16", "/M <FEFF0044003A00320030003200340030003100300035>"),
      Note("reference", "/M 40 0 R"),
      Note("not a date", "/M (soon)"),
      Note("null", "/M null"),
      Note("number", "/M 20240105"),
      Note("name escape", "/#4D (D:20240105)"),
      Note("comment", "% a remark (\n/M (D:20240105)"),
      Note("commented out", "% /M (D:20240105)\n"),
      Note("nested", "/MK << /M (D:20240105) >> /A [1 0 R (x\\)) <41>]"),
      "<< /Type /Annot /Subtype /Text /T (stream) /Length 0 >>\nstream\n\nendstream",
      Note("reference to a page", "/P 3 0 R"),
      Note("twice, the last no date", "/M (D:20240105) /M (soon)"),
      Note("twice, the last a date", "/M (soon) /M (D:20240105)"),
      Note("after a warning, dated", "/M (D:20240105)"),
      Note("after a warning, undated", ""),
  };
  pdf.direct = "<< /Type /Annot /Subtype /Text /Rect [1 1 2 2] /T (direct) >>";
  pdf.more[40] = "(D:20240105)";
  const std::vector<std::string> expected = {"none",    "not a date", "null", "number",
                                             "commented out", "nested", "reference to a page",
                                             "twice, the last no date", "after a warning, undated",
                                             "direct"};
  EXPECT_EQ(OpenAndListUndated(pdf), expected);
  // A stream is no annotation: it has no index.
  EXPECT_EQ(UndatedByQpdf(), expected);
  const Page page = PDModel::AcquirePage(doc_, 0);
  EXPECT_EQ(PDModel::GetAnnotCount(page), 19);
  PDModel::ReleasePage(page);
  Notified().clear();
  viewer::RaiseUndatedAnnotations(doc_);
  EXPECT_EQ(Undated(), expected);
}

// Object 10's entry points at object 11, which has a date: the bytes there
// are not object 10's, and qpdf, which rebuilds the table, finds it undated.
TEST_F(UndatedScanTest, AWrongCrossReferenceEntryIsLeftToQpdf) {
  HandPdf pdf;
  pdf.annots = {Note("undated, its entry wrong", ""), Note("dated", "/M (D:20240105)"),
                Note("undated", "")};
  pdf.misplaced[10] = 11;
  const std::vector<std::string> expected = {"undated, its entry wrong", "undated"};
  EXPECT_EQ(OpenAndListUndated(pdf), expected);
  EXPECT_EQ(UndatedByQpdf(), expected);
}

// A handler of the front-document notification, which comes before the
// scan, takes the date off the first annotation of the page.
void TakeTheFirstDateOff(ViewDoc front, void*) {
  if (front == nullptr) return;
  const Page page = PDModel::AcquirePage(AcroView::GetDocModel(front), 0);
  const CosObj dict = PDModel::GetAnnotDict(PDModel::GetAnnot(page, 0));
  Cos::PutDictValue(dict, Core::AtomFromString("M"), Cos::NewNull());
  PDModel::ReleasePage(page);
}

TEST_F(UndatedScanTest, AChangeBeforeTheScanIsSeen) {
  AcroView::RegisterNotification(kNotifyFrontDocChanged, extension_, Wrap(&TakeTheFirstDateOff), nullptr);
  HandPdf pdf;
  pdf.annots = {Note("first", "/M (D:20240105)"), Note("second", "/M (D:20240105)")};
  EXPECT_EQ(OpenAndListUndated(pdf), std::vector<std::string>{"first"});
}

// The reader's own answers, on the bytes of one object.
TEST(FileKeysTest, AnswersOnlyWhatTheBytesSayBeyondDoubt) {
  using Kind = viewer::FileKeys::Kind;
  struct Case {
    const char* name;
    std::string object;  // from "7 0 obj"
    Kind kind;
    const char* text;
  };
  const Case cases[] = {
      {"a plain date", "7 0 obj << /M (D:2024) /T (x) >> endobj", Kind::kText, "D:2024"},
      {"no date", "7 0 obj\r\n<</T(x)/P 3 0 R/Rect[1 2 3 4]>>\nendobj", Kind::kAbsent, ""},
      {"an empty string", "7 0 obj << /M () >> endobj", Kind::kText, ""},
      {"nested keys only", "7 0 obj << /A << /M (D:2024) >> /B [/M (D:2024)] >> endobj", Kind::kAbsent, ""},
      {"another object's header", "8 0 obj << /M (D:2024) >> endobj", Kind::kUnknown, ""},
      {"another generation", "7 1 obj << /M (D:2024) >> endobj", Kind::kUnknown, ""},
      {"a stream", "7 0 obj << /M (D:2024) /Length 0 >> stream\n\nendstream endobj", Kind::kUnknown, ""},
      {"not a dictionary", "7 0 obj [/M (D:2024)] endobj", Kind::kUnknown, ""},
      {"a hex date", "7 0 obj << /M <443A> >> endobj", Kind::kUnknown, ""},
      {"an escape", "7 0 obj << /M (D:20\\24) >> endobj", Kind::kUnknown, ""},
      {"a reference", "7 0 obj << /M 9 0 R >> endobj", Kind::kUnknown, ""},
      {"twice", "7 0 obj << /M (D:2024) /M (D:2025) >> endobj", Kind::kUnknown, ""},
      {"a name escape", "7 0 obj << /#4D (D:2024) >> endobj", Kind::kUnknown, ""},
      {"a comment", "7 0 obj << /T (x) % /M (D:2024)\n >> endobj", Kind::kUnknown, ""},
      {"a key without a value", "7 0 obj << /T >> endobj", Kind::kUnknown, ""},
      {"a bad number", "7 0 obj << /T 1.2.3 >> endobj", Kind::kUnknown, ""},
      {"no endobj", "7 0 obj << /M (D:2024) >> 8 0 obj", Kind::kUnknown, ""},
      {"cut short", "7 0 obj << /M (D:2024", Kind::kUnknown, ""},
      {"cut after a backslash", "7 0 obj << /T (x\\", Kind::kUnknown, ""},
      {"too deep", "7 0 obj << /A " + std::string(40, '[') + std::string(40, ']') + " >> endobj",
       Kind::kUnknown, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = "%PDF-1.4\n" + c.object;
    const viewer::FileKeys::Answer answer = viewer::TextKeyAt(bytes, 9, QPDFObjGen(7, 0), "/M");
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.text, c.text);
  }
}

// What the reader tells of each key asked for in one reading.
TEST(FileKeysTest, TellsWhatEachAskedKeyHolds) {
  using Kind = viewer::FileKeys::Kind;
  struct Case {
    const char* name;
    std::string dictionary;  // the object's own
    bool read;               // false: the bytes do not say
    Kind kids, type;
    const char* typeText;
  };
  const Case cases[] = {
      {"a page", "<< /Type /Page /Parent 2 0 R /Resources << /Kids [] >> >>", true, Kind::kAbsent, Kind::kName, "Page"},
      {"a node", "<</Kids[5 0 R 6 0 R]/Type/Pages/Count 2>>", true, Kind::kArray, Kind::kName, "Pages"},
      {"neither", "<< /Subtype /Link >>", true, Kind::kAbsent, Kind::kAbsent, ""},
      {"other values", "<< /Kids 7 0 R /Type 12 >>", true, Kind::kOther, Kind::kOther, ""},
      {"a string", "<< /Type (Page) >>", true, Kind::kAbsent, Kind::kText, "Page"},
      {"null is a value here", "<< /Kids null /Type 1 >>", true, Kind::kOther, Kind::kOther, ""},
      {"a string with an escape", "<< /Type (P\\age) >>", true, Kind::kAbsent, Kind::kOther, ""},
      {"a name with an escape", "<< /Type /Pag#65 >>", false, Kind::kUnknown, Kind::kUnknown, ""},
      {"a key twice", "<< /Type /Page /Type /Page >>", false, Kind::kUnknown, Kind::kUnknown, ""},
      {"an array cut short", "<< /Kids [5 0 R >>", false, Kind::kUnknown, Kind::kUnknown, ""},
  };
  const std::string_view keys[] = {"/Kids", "/Type"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = "%PDF-1.4\n7 0 obj " + c.dictionary + " endobj";
    viewer::FileKeys::Answer answers[2];
    ASSERT_EQ(viewer::KeysAt(bytes, 9, QPDFObjGen(7, 0), keys, answers), c.read);
    if (!c.read) continue;
    EXPECT_EQ(answers[0].kind, c.kids);
    EXPECT_EQ(answers[1].kind, c.type);
    EXPECT_EQ(answers[1].text, c.typeText);
  }
}

}  // namespace
}  // namespace ombra::test
