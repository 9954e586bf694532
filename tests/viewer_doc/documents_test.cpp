// Documents: opening, the front document and its notification, bad files,
// permissions, pages and their counting, boxes, flags, document information.
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include <sys/stat.h>

#include "tests/support/ordinary_user.h"
#include "tests/viewer_doc/doc_test.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/cos_table.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"

namespace ombra::test {
namespace {

using fixtures::AnnotSpec;
using fixtures::DocSpec;
using fixtures::PageSpec;

// Unless a case sets its own, every page gets the media box [0 0 612 792], as the expected boxes
// below show.
DocSpec Pages(int n) { return fixtures::ManyPages(n); }

class DocumentsTest : public DocTest {};

TEST_F(DocumentsTest, OpeningSwitchingAndClosingMoveTheFrontDocument) {
  RecordNotifications();
  EXPECT_EQ(AcroView::GetFrontDocument(), nullptr);
  const ViewDoc a = viewer::OpenDocument(Write(Pages(1), "a.pdf"));
  const ViewDoc b = viewer::OpenDocument(Write(Pages(2), "b.pdf"));
  EXPECT_EQ(AcroView::GetFrontDocument(), b);
  viewer::SetFrontDocument(a);
  viewer::SetFrontDocument(a);  // no change: no notification
  EXPECT_EQ(AcroView::GetFrontDocument(), a);
  EXPECT_EQ(PDModel::GetPageCount(AcroView::GetDocModel(a)), 1);
  EXPECT_EQ(PDModel::GetPageCount(AcroView::GetDocModel(b)), 2);

  char title[64];
  ASSERT_TRUE(AcroView::GetWindowTitle(AcroView::GetDocWindow(b), title, sizeof title));
  EXPECT_STREQ(title, "b.pdf");
  EXPECT_NE(AcroView::GetDocWindow(a), AcroView::GetDocWindow(b));

  viewer::CloseDocument(a);
  EXPECT_EQ(AcroView::GetFrontDocument(), b);
  viewer::CloseDocument(b);
  EXPECT_EQ(AcroView::GetFrontDocument(), nullptr);
  // The five front changes come in order: opening a, opening b, switching to a, closing a (b comes
  // forward) and closing b (none is left); the repeated switch to a adds nothing.
  EXPECT_EQ(Notified(), (std::vector<std::string>{"2 front a.pdf", "2 front b.pdf", "2 front a.pdf",
                                                  "2 front b.pdf", "2 front none"}));
  // Handles of closed documents are refused, not followed.
  EXPECT_THROW(AcroView::GetDocModel(a), viewer::HostError);
  // A pointer to a local int is no window the viewer made, so GetWindowTitle returns false and
  // writes an empty string over the "b.pdf" left in title.
  int notAWindow = 0;
  EXPECT_FALSE(AcroView::GetWindowTitle(reinterpret_cast<HostWindow>(&notAWindow), title, sizeof title));
  EXPECT_STREQ(title, "");
}

// The front may be none, hence the null check; only the document titled closeme.pdf is closed, so
// kept.pdf survives every call.
void CloseWhatComesToTheFront(ViewDoc front, void*) {
  if (front != nullptr && viewer::DocTitle(front) == "closeme.pdf") viewer::CloseDocument(front);
}

TEST_F(DocumentsTest, AHandlerMayCloseTheDocumentThatIsOpening) {
  // The handler is registered before recording starts, and the expected list shows the order: when
  // closeme.pdf comes to the front the handler closes it, kept.pdf comes forward and is recorded
  // first, and the recorder then gets the closeme notification for a document already closed.
  AcroView::RegisterNotification(kNotifyFrontDocChanged, extension_, Wrap(&CloseWhatComesToTheFront), nullptr);
  RecordNotifications();
  const ViewDoc kept = viewer::OpenDocument(Write(Pages(1), "kept.pdf"));
  fixtures::DocSpec undated = Pages(1);
  // The default AnnotSpec gives closeme.pdf an annotation that opening would announce, as the last
  // test shows; the expected list has no such entry, so nothing is announced for a document the
  // handler has closed.
  undated.pages[0].annots = {AnnotSpec{}};
  // OpenDocument returns null when the document it opened is closed during the open.
  EXPECT_EQ(viewer::OpenDocument(Write(undated, "closeme.pdf")), nullptr);
  EXPECT_EQ(viewer::OpenDocuments(), std::vector<ViewDoc>{kept});
  EXPECT_EQ(viewer::FrontDocument(), kept);
  EXPECT_EQ(Notified(), (std::vector<std::string>{"2 front kept.pdf", "2 front kept.pdf", "2 front (closed)"}));
}

TEST_F(DocumentsTest, OpeningTheSameFileAgainBringsItToTheFront) {
  const std::string path = Write(Pages(1), "same.pdf");
  const ViewDoc first = viewer::OpenDocument(path);
  viewer::OpenDocument(Write(Pages(1), "other.pdf"));
  // A second open of the same path returns the first handle, adds no document and brings it in
  // front of other.pdf.
  EXPECT_EQ(viewer::OpenDocument(path), first);
  EXPECT_EQ(viewer::OpenDocuments().size(), 2u);
  EXPECT_EQ(viewer::FrontDocument(), first);
}

TEST_F(DocumentsTest, BadFilesGetAClearErrorAndChangeNothing) {
  const ViewDoc good = viewer::OpenDocument(Write(Pages(1), "good.pdf"));
  std::ofstream(PathOf("text.pdf")) << "just some text\n";
  // An empty file and a text file both count as not a PDF file.
  std::ofstream(PathOf("empty.pdf"));
  std::ofstream(PathOf("damaged.pdf")) << "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >>\n"
                                          "endobj\ngarbage garbage\n%%EOF\n";
  // A directory with a .pdf name is refused with a message that mentions a folder.
  std::filesystem::create_directory(PathOf("folder.pdf"));
  DocSpec looping = Pages(2);
  // The root of the page tree is appended to its own /Kids, so a walk of the tree would loop; this
  // case expects the file to be reported as damaged.
  looping.tamper = [](QPDF& pdf) {
    QPDFObjectHandle pages = pdf.getRoot().getKey("/Pages");
    pages.getKey("/Kids").appendItem(pages);
  };
  Write(looping, "loop.pdf");
  struct Case {
    std::string file;
    std::int32_t code;
    std::string says;
  };
  // Each message must name the file and a phrase for its kind; only the missing file has a code of
  // its own, and every other case is kErrBadFile.
  for (const Case& c : {Case{"missing.pdf", viewer::kErrFileNotFound, "no such file"},
                        Case{"text.pdf", viewer::kErrBadFile, "not a PDF file"},
                        Case{"empty.pdf", viewer::kErrBadFile, "not a PDF file"},
                        Case{"damaged.pdf", viewer::kErrBadFile, "damaged"},
                        Case{"folder.pdf", viewer::kErrBadFile, "folder"},
                        Case{"loop.pdf", viewer::kErrBadFile, "damaged"}}) {
    SCOPED_TRACE(c.file);
    try {
      viewer::OpenDocument(PathOf(c.file));
      ADD_FAILURE() << "opened";
    } catch (const viewer::HostError& e) {
      EXPECT_EQ(e.code(), c.code);
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    // After every failure the one good document is still the only one open, and it stays in front.
    EXPECT_EQ(viewer::OpenDocuments(), std::vector<ViewDoc>{good});
    EXPECT_EQ(viewer::FrontDocument(), good);
  }
}

// A file the user may not read is not called "not a PDF file": the error
// says it cannot be read, with the system's reason.
TEST_F(DocumentsTest, AFileThatCannotBeReadSaysWhy) {
  const std::string path = Write(Pages(1), "secret.pdf");
  ::chmod(path.c_str(), 0);
  // The folder is opened to everyone for the child run, so the refusal comes from the file's own
  // mode 0 and not from the folder; it is set back to 0700 afterwards.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  ::chmod(folder.c_str(), 0777);
  // Root is not held back by permission bits, so the open is tried as an ordinary user; the lambda
  // returns true only for kErrBadFile with the quoted name, the phrase and the system's reason,
  // and false if the file opened.
  const ChildResult result = AsOrdinaryUser([&] {
    try {
      viewer::OpenDocument(path);
    } catch (const viewer::HostError& e) {
      const std::string says = e.what();
      return e.code() == viewer::kErrBadFile &&
             says.find("secret.pdf\": cannot read it (Permission denied)") != std::string::npos;
    }
    return false;
  });
  ::chmod(folder.c_str(), 0700);
  EXPECT_EQ(result, ChildResult::kTrue);
}

TEST_F(DocumentsTest, ThePermissionToChangeFollowsReadOnlyAndEncryption) {
  const std::string plain = Write(Pages(1), "plain.pdf");
  // Empty user password, owner password "owner", 256-bit key and --modify=none: the file opens
  // without a password but forbids changes.
  ASSERT_EQ(RunTool("qpdf --encrypt '' owner 256 --modify=none -- '" + plain + "' '" +
                    PathOf("locked.pdf") + "'"),
            0);
  const Doc open = viewer::ModelOf(viewer::OpenDocument(plain));
  // Bit 8 of the permissions is the one this test ties to the right to change; a plain file opened
  // normally has it.
  EXPECT_TRUE(PDModel::GetDocPermissions(open) & 8);
  // Closing first is needed, because opening the same path again would return the document already
  // open (see the same-file test) instead of a read-only one.
  viewer::CloseAllDocuments();
  const Doc readOnly = viewer::ModelOf(viewer::OpenDocument(plain, {.readOnly = true}));
  EXPECT_FALSE(PDModel::GetDocPermissions(readOnly) & 8);
  const Doc locked = viewer::ModelOf(viewer::OpenDocument(PathOf("locked.pdf")));
  EXPECT_FALSE(PDModel::GetDocPermissions(locked) & 8);
  // The locked file counts as read-only as well, though it was opened without the readOnly option.
  EXPECT_TRUE(viewer::IsReadOnly(locked));
  // A file that needs a password to open is refused with a clear error.
  ASSERT_EQ(RunTool("qpdf --encrypt secret owner 256 -- '" + plain + "' '" + PathOf("secret.pdf") + "'"), 0);
  try {
    viewer::OpenDocument(PathOf("secret.pdf"));
    ADD_FAILURE() << "opened";
  } catch (const viewer::HostError& e) {
    EXPECT_EQ(e.code(), viewer::kErrBadFile);
    EXPECT_NE(std::string(e.what()).find("needs a password"), std::string::npos) << e.what();
  }
}

TEST_F(DocumentsTest, PagesAreOneHandleEachAndTheirUsesAreCounted) {
  const Doc doc = OpenSpec(Pages(3));
  const Page p0 = PDModel::AcquirePage(doc, 0);
  const Page p2 = PDModel::AcquirePage(doc, 2);
  // A second acquire of page 0 returns the same handle and adds a use, so the count is 3: two uses
  // of p0 and one of p2.
  EXPECT_EQ(PDModel::AcquirePage(doc, 0), p0);
  EXPECT_EQ(viewer::AcquiredPageCount(doc), 3);
  EXPECT_EQ(PDModel::GetPageNumber(p2), 2);
  EXPECT_EQ(PDModel::GetPageDoc(p2), doc);
  EXPECT_EQ(viewer::PageOf(doc, 2), p2);
  // Two releases bring p0 to zero uses, the third has no use left to take, and p2's release leaves
  // the total at 0.
  PDModel::ReleasePage(p0);
  PDModel::ReleasePage(p0);
  PDModel::ReleasePage(p0);  // one release too many is not counted
  PDModel::ReleasePage(p2);
  EXPECT_EQ(viewer::AcquiredPageCount(doc), 0);
  // Valid numbers run from 0 to 2, so -1, the page count 3 and 1000 are all refused with
  // kErrBadPage.
  for (Int32 bad : {-1, 3, 1000}) {
    try {
      PDModel::AcquirePage(doc, bad);
      ADD_FAILURE() << bad;
    } catch (const viewer::HostError& e) {
      EXPECT_EQ(e.code(), viewer::kErrBadPage);
    }
  }
  int notAPage = 0;
  // A pointer that is no page of any document throws rather than being read as one.
  EXPECT_THROW(PDModel::GetPageNumber(reinterpret_cast<Page>(&notAPage)), viewer::HostError);
}

TEST_F(DocumentsTest, PageBoxIsTheCropBoxClippedToTheInheritedMediaBox) {
  DocSpec spec = Pages(3);
  // Page 1's crop box lies inside its media box and is kept as it is; page 2's reaches past it on
  // every side and is cut back to [0 0 612 792].
  spec.pages[1].cropBox = fixtures::Box{50, 60, 300, 400};
  spec.pages[2].cropBox = fixtures::Box{-100, -100, 5000, 5000};
  spec.tamper = [](QPDF& pdf) {
    // Page 0 inherits its media box from the page tree.
    QPDFObjectHandle first = pdf.getAllPages()[0];
    first.removeKey("/MediaBox");
    pdf.getRoot().getKey("/Pages").replaceKey(
        "/MediaBox", QPDFObjectHandle::parse("[0 0 595 842]"));
  };
  const Doc doc = OpenSpec(spec);
  struct Case {
    Int32 page;
    FixedRect box;
  };
  // Rect takes left, top, right, bottom, so [50 60 300 400] reads as Rect(50, 400, 300, 60) and
  // page 0's inherited [0 0 595 842] as Rect(0, 842, 595, 0).
  for (const Case& c : {Case{0, Rect(0, 842, 595, 0)}, Case{1, Rect(50, 400, 300, 60)},
                        Case{2, Rect(0, 792, 612, 0)}}) {
    FixedRect box{};
    PDModel::GetPageBox(viewer::PageOf(doc, c.page), &box);
    EXPECT_EQ(box.left, c.box.left) << c.page;
    EXPECT_EQ(box.top, c.box.top) << c.page;
    EXPECT_EQ(box.right, c.box.right) << c.page;
    EXPECT_EQ(box.bottom, c.box.bottom) << c.page;
  }
  // Flag bit 1 is clear after opening, SetPageBox sets it, and ClearDocFlags clears it again.
  EXPECT_EQ(PDModel::GetDocFlags(doc) & 1, 0);
  const Page page = viewer::PageOf(doc, 0);
  // Arguments are left, top, right, bottom, so the box becomes [10 5 110 20]; the media box is not
  // touched, and its top is still 842 below.
  PDModel::SetPageBox(page, F(10), F(20), F(110), F(5));
  FixedRect box{};
  PDModel::GetPageBox(page, &box);
  EXPECT_EQ(box.left, F(10));
  EXPECT_EQ(box.top, F(20));
  EXPECT_EQ(box.bottom, F(5));
  EXPECT_EQ(PDModel::GetDocFlags(doc) & 1, 1);
  PDModel::ClearDocFlags(doc, 1);
  EXPECT_EQ(PDModel::GetDocFlags(doc) & 1, 0);
  const viewer::PageRect media = viewer::PageMediaBox(page);
  EXPECT_EQ(media.top, 842);
}

// The boxes are kept per page, so every write that can move a box must be
// seen: one through the page's own entries, one through the page tree's,
// one into an array a box was read from (shared by the pages that inherit
// it), and SetPageBox.
TEST_F(DocumentsTest, PageBoxFollowsEveryWriteThatMovesIt) {
  struct Case {
    const char* name;
    std::function<void(Doc)> change;
    Int32 page;
    FixedRect before;
    FixedRect after;
  };
  // Wraps a qpdf handle of this document as the Cos object that the host calls take.
  auto cosOf = [](Doc doc, QPDFObjectHandle obj) { return viewer::WordsOf(*viewer::FindDocument(doc), obj); };
  auto pageDict = [&](Doc doc, Int32 page) { return cosOf(doc, viewer::PageOfHandle(viewer::PageOf(doc, page)).page); };
  // Page 0 inherits its media box from its /Parent, so that node holds the [0 0 595 842] the
  // tamper put there.
  auto treeRoot = [&](Doc doc) { return Cos::GetDictValue(pageDict(doc, 0), A("Parent")); };
  // Builds a PDF rectangle [l b r t] by appending each element at the array's current length.
  auto box = [&](Doc doc, double l, double b, double r, double t) {
    const CosDoc cos = PDModel::GetCosDoc(doc);
    const CosObj array = Cos::NewArray(cos, 0, 4);
    for (double v : {l, b, r, t}) Cos::PutArrayElement(array, Cos::GetArrayLength(array), Cos::NewFixed(cos, 0, F(v)));
    return array;
  };
  const Case cases[] = {
      {"a crop box put into the page",
       [&](Doc doc) { Cos::PutDictValue(pageDict(doc, 1), A("CropBox"), box(doc, 10, 20, 110, 220)); }, 1,
       Rect(0, 792, 612, 0), Rect(10, 220, 110, 20)},
      {"a media box put into the page tree",
       [&](Doc doc) { Cos::PutDictValue(treeRoot(doc), A("MediaBox"), box(doc, 0, 0, 300, 400)); }, 0,
       Rect(0, 842, 595, 0), Rect(0, 400, 300, 0)},
      {"an element of the inherited media box",
       [&](Doc doc) {
         // The inherited array is changed in place rather than replaced: index 2 is the right
         // edge, so 595 becomes 500 for every page that inherits the array.
         Cos::PutArrayElement(Cos::GetDictValue(treeRoot(doc), A("MediaBox")), 2, Cos::NewFixed(nullptr, 0, F(500)));
       },
       0, Rect(0, 842, 595, 0), Rect(0, 842, 500, 0)},
      {"the page's media box removed: the page tree's holds",
       [&](Doc doc) { Cos::PutDictValue(pageDict(doc, 1), A("MediaBox"), Cos::NewNull()); }, 1,
       Rect(0, 792, 612, 0), Rect(0, 842, 595, 0)},
      {"SetPageBox",
       [&](Doc doc) { PDModel::SetPageBox(viewer::PageOf(doc, 1), F(10), F(20), F(110), F(5)); }, 1,
       Rect(0, 792, 612, 0), Rect(10, 20, 110, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh two-page document in which page 0 inherits [0 0 595 842] from
    // the tree and page 1 keeps its own [0 0 612 792].
    DocSpec spec = Pages(2);
    spec.tamper = [](QPDF& pdf) {
      QPDFObjectHandle first = pdf.getAllPages()[0];
      first.removeKey("/MediaBox");
      pdf.getRoot().getKey("/Pages").replaceKey("/MediaBox", QPDFObjectHandle::parse("[0 0 595 842]"));
    };
    // The file is named after the case, and every document is closed at the end of each pass, so
    // no case reopens the document of the case before it.
    const Doc doc = OpenSpec(spec, std::string(c.name) + ".pdf");
    const Page page = viewer::PageOf(doc, c.page);
    FixedRect read{};
    // The first pass reads the box before the change, so the box kept for the page is already
    // filled; the second read must then show what the change did.
    for (const auto& [change, expected] : {std::pair<bool, FixedRect>{false, c.before}, {true, c.after}}) {
      if (change) c.change(doc);
      PDModel::GetPageBox(page, &read);
      EXPECT_EQ(read.left, expected.left) << "changed " << change;
      EXPECT_EQ(read.top, expected.top) << "changed " << change;
      EXPECT_EQ(read.right, expected.right) << "changed " << change;
      EXPECT_EQ(read.bottom, expected.bottom) << "changed " << change;
    }
    viewer::CloseAllDocuments();
  }
}

// New objects take the numbers qpdf's makeIndirectObject would give them in
// a sound file, one after the other.
TEST_F(DocumentsTest, NewObjectsAreNumberedOnFromTheFilesLast) {
  DocSpec spec = Pages(3);
  spec.pages[1].annots.push_back(AnnotSpec{});
  const std::string path = Write(spec);
  QPDF reference;
  reference.processFile(path.c_str());
  // The number qpdf itself gives the first new object in this file, which is the number the viewer
  // must also use first.
  const int qpdfFirst = reference.makeIndirectObject(QPDFObjectHandle::newNull()).getObjectID();

  const Doc doc = viewer::ModelOf(viewer::OpenDocument(path));
  const CosDoc cos = PDModel::GetCosDoc(doc);
  viewer::Document& held = *viewer::FindDocument(doc);
  auto numberOf = [&](CosObj obj) { return viewer::EntryOf(obj)->obj.getObjectID(); };
  // The array, the fixed number and the new annotation take three numbers in a row from that
  // point, and the document's counter ends one past the last of them.
  EXPECT_EQ(numberOf(Cos::NewArray(cos, 1, 0)), qpdfFirst);
  EXPECT_EQ(numberOf(Cos::NewFixed(cos, 1, F(2))), qpdfFirst + 1);
  const FixedRect rect = Rect(1, 2, 3, 0);
  const Annot added = PDModel::AddNewAnnot(viewer::PageOf(doc, 0), 0, A("Square"), &rect);
  EXPECT_EQ(numberOf(PDModel::GetAnnotCosObject(added)), qpdfFirst + 2);
  EXPECT_EQ(held.nextObjectNumber, qpdfFirst + 3);
}

TEST_F(DocumentsTest, DocInfoIsCopiedBoundedInWindows1252) {
  DocSpec spec = Pages(1);
  // Author holds letters outside ASCII, and Subject is present but empty.
  spec.info = {{"Title", "Ombra Sample"}, {"Author", "Zoë Müller"}, {"Subject", ""}};
  const Doc doc = OpenSpec(spec);
  char buffer[80];
  // The return is the full length of the value, 12 for "Ombra Sample".
  EXPECT_EQ(PDModel::GetDocInfo(doc, "Title", buffer, sizeof buffer), 12);
  EXPECT_STREQ(buffer, "Ombra Sample");
  // With room for 5 bytes, 4 characters and the terminating zero are written, and the return is
  // still 12.
  EXPECT_EQ(PDModel::GetDocInfo(doc, "Title", buffer, 5), 12);
  EXPECT_STREQ(buffer, "Ombr");
  // In Windows-1252 each of ë and ü takes one byte, so the 10 characters give 10 bytes.
  EXPECT_EQ(PDModel::GetDocInfo(doc, "Author", buffer, sizeof buffer), 10);
  EXPECT_STREQ(buffer, "Zo\xEB M\xFCller");
  // A missing key returns 0 and leaves an empty string in the buffer.
  EXPECT_EQ(PDModel::GetDocInfo(doc, "Keywords", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(PDModel::GetDocInfo(doc, "Subject", buffer, sizeof buffer), 0);
  // A null buffer of size 0 still returns the length, so a caller can size its buffer first.
  EXPECT_EQ(PDModel::GetDocInfo(doc, "Title", nullptr, 0), 12);
}

TEST_F(DocumentsTest, UndatedAnnotationsAreAnnouncedWhenTheDocumentOpens) {
  RecordNotifications();
  DocSpec spec = Pages(2);
  // dated has a well-formed date, undated has none, and other has a date that is not in the PDF
  // "D:" form; the last two count as undated.
  AnnotSpec dated, undated, other;
  dated.title = "dated";
  dated.date = "D:20010305140709";
  undated.title = "undated";
  other.title = "broken date";
  other.date = "yesterday";
  spec.pages[0].annots = {dated, undated};
  spec.pages[1].annots = {other};
  const Doc doc = OpenSpec(spec, "notes.pdf");
  // They are announced after the front change, in page order.
  EXPECT_EQ(Notified(), (std::vector<std::string>{"2 front notes.pdf", "39 undated", "39 broken date"}));
  Notified().clear();
  // RaiseUndatedAnnotations announces the same two again, in the same order.
  viewer::RaiseUndatedAnnotations(doc);
  EXPECT_EQ(Notified(), (std::vector<std::string>{"39 undated", "39 broken date"}));
}

TEST_F(DocumentsTest, OpenDocumentFromPathOpensThePathsFile) {
  const std::string path = Write(Pages(2), "home.pdf");
  const PathHandle handle = AcroSupport::PathFromString(AcroSupport::GetDefaultFileSystem(), path.c_str(), 0);
  const ViewDoc doc = AcroView::OpenDocumentFromPath(handle, AcroSupport::GetDefaultFileSystem(), 0);
  // The path handle is released straight after the open; the document's own path is read later
  // through GetDocFile.
  AcroSupport::ReleasePath(AcroSupport::GetDefaultFileSystem(), handle);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(AcroView::GetFrontDocument(), doc);
  const PathHandle file = AcroSupport::AcquireFilePath(PDModel::GetDocFile(AcroView::GetDocModel(doc)));
  // The document keeps the canonical form of the path it was opened from.
  EXPECT_EQ(std::string(AcroSupport::PathToString(AcroSupport::GetDefaultFileSystem(), file, 0)),
            std::filesystem::canonical(path).string());
  AcroSupport::ReleasePath(AcroSupport::GetDefaultFileSystem(), file);
  EXPECT_EQ(AcroView::Op158(0), nullptr);
}

}  // namespace
}  // namespace ombra::test
