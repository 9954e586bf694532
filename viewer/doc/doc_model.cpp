// PDModel operations on documents and pages, and the AcroView operations
// that answer documents and their windows.
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <cstring>

#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/doc_state.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/doc/real_numbers.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

// Levels of /Parent followed for inherited page attributes.
constexpr int kMaxInheritDepth = 64;

// A box array as a normalised rectangle; false for anything else.
bool ReadBox(QPDFObjectHandle box, PageRect& out) {
  // Accepts only a four-element array of numbers, integer or real.
  if (!box.isArray() || box.getArrayNItems() != 4) return false;
  double v[4];
  for (int i = 0; i < 4; ++i) {
    QPDFObjectHandle item = box.getArrayItem(i);
    if (!item.isNumber()) return false;
    v[i] = item.getNumericValue();
  }
  // Corners may be given in any order: [612 792 0 0] becomes left 0, bottom 0, right 612, top 792.
  // `out` is written even when the check below then fails.
  out = PageRect{std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
  return out.right > out.left && out.top > out.bottom;
}

// A box of the page or of its page tree nodes; an array it is read from is
// remembered, so that a Cos write into it drops the page's boxes.
bool ReadPageBox(PageObj& page, const char* key, PageRect& out) {
  // Inherited lookup, so a box set on a Pages node applies to every page beneath it.
  QPDFObjectHandle box = InheritedKey(page.page, key);
  // Registering the array lets NoteArrayWrite bump boxEdits when one of its elements is rewritten,
  // which makes every page read its boxes again.
  if (box.isArray()) page.doc->boxArrays.insert(box.getObjectPtr());
  return ReadBox(box, out);
}

PageRect ReadMediaBox(PageObj& page) {
  PageRect box;
  if (ReadPageBox(page, "/MediaBox", box)) return box;
  return PageRect{0, 0, 612, 792};  // US Letter, what readers assume
}

PageRect ReadCropBox(PageObj& page, const PageRect& media) {
  PageRect crop;
  if (!ReadPageBox(page, "/CropBox", crop)) return media;
  // The crop box is intersected with the media box. When the two do not overlap at all, the media
  // box is used instead.
  PageRect clipped{std::max(crop.left, media.left), std::max(crop.bottom, media.bottom),
                   std::min(crop.right, media.right), std::min(crop.top, media.top)};
  if (clipped.right <= clipped.left || clipped.top <= clipped.bottom) return media;
  return clipped;
}

const PageBoxes& BoxesOf(PageObj& page) {
  PageBoxes& boxes = page.boxes;
  // `edits` starts at -1 and boxEdits at 0, so the first call always reads. Afterwards, any
  // counted change bumps boxEdits and the next call reads both boxes again.
  if (boxes.edits != page.doc->boxEdits) {
    boxes.media = ReadMediaBox(page);
    boxes.crop = ReadCropBox(page, boxes.media);
    boxes.edits = page.doc->boxEdits;
  }
  return boxes;
}

PageRect MediaBoxOf(PageObj& page) { return BoxesOf(page).media; }
PageRect CropBoxOf(PageObj& page) { return BoxesOf(page).crop; }

}  // namespace

QPDFObjectHandle InheritedKey(QPDFObjectHandle page, const std::string& key) {
  QPDFObjectHandle node = page;
  // The depth bound ends the walk on a /Parent cycle, after 64 levels at most.
  for (int depth = 0; depth < kMaxInheritDepth && node.isDictionary(); ++depth) {
    QPDFObjectHandle value = node.getKey(key);
    if (!value.isNull()) return value;
    node = node.getKey("/Parent");
  }
  return QPDFObjectHandle::newNull();
}

bool IsPageBoxKey(const std::string& key) {
  // /Parent is included because moving a page under another node can change the boxes it inherits.
  return key == "/MediaBox" || key == "/CropBox" || key == "/Parent";
}

void NoteArrayWrite(Document& doc, QPDFObjectHandle array) {
  if (doc.boxArrays.count(array.getObjectPtr()) != 0) ++doc.boxEdits;
}

// These handle-based accessors go through PageOfHandle, so a Page handle of a closed document
// raises kErrBadPage.
PageRect PageCropBox(Page page) { return CropBoxOf(PageOfHandle(page)); }
PageRect PageMediaBox(Page page) { return MediaBoxOf(PageOfHandle(page)); }

int PageRotation(Page page) {
  QPDFObjectHandle rotate = InheritedKey(PageOfHandle(page).page, "/Rotate");
  if (!rotate.isInteger()) return 0;
  // C++ % keeps the sign, so negative values are shifted up and then rounded down to a multiple of
  // 90. For example, -450 gives -90, then 270; and 100 gives 90.
  long long r = rotate.getIntValue() % 360;
  if (r < 0) r += 360;
  return static_cast<int>(r - r % 90);
}

namespace impl::PDModel {

Int32 GetPageCount(Doc doc) { return PageCountOf(doc); }

Page AcquirePage(Doc doc, Int32 pageNumber) {
  // Each acquisition counts both on the page and on its document. AcquiredPageCount and
  // OutstandingPageUses read these counts.
  PageObj& page = PageRecord(DocumentOf(doc, "AcquirePage"), pageNumber);
  ++page.uses;
  ++page.doc->pageUses;
  return AsPage(page);
}

void ReleasePage(Page pageHandle) {
  PageObj& page = PageOfHandle(pageHandle);
  // A release beyond the acquisitions is ignored, so neither count goes below zero.
  if (page.uses > 0) {
    --page.uses;
    --page.doc->pageUses;
  }
}

Int32 GetPageNumber(Page page) { return PageOfHandle(page).number; }

Doc GetPageDoc(Page page) { return PageOfHandle(page).doc->AsDoc(); }

void GetPageBox(Page page, FixedRect* out) {
  const PageRect box = CropBoxOf(PageOfHandle(page));
  if (out == nullptr) return;
  *out = FixedRect{ToFixed(box.left), ToFixed(box.top), ToFixed(box.right), ToFixed(box.bottom)};
}

void SetPageBox(Page pageHandle, Fixed left, Fixed top, Fixed right, Fixed bottom) {
  PageObj& page = PageOfHandle(pageHandle);
  // Only degenerate sides are rejected. Reversed corners are stored as given, and ReadBox
  // normalises them when the box is read.
  if (left == right || top == bottom) RaiseHostError(kErrBadArgument, "SetPageBox: the box is empty");
  page.page.replaceKey("/CropBox", FixedRectArray(FixedRect{left, top, right, bottom}));
  // One bump makes every page of the document re-read its boxes, not only this one, because pages
  // may share inherited arrays.
  ++page.doc->boxEdits;
  page.doc->MarkModified();
}

CosDoc GetCosDoc(Doc doc) { return DocumentOf(doc, "GetCosDoc").AsCosDoc(); }

FileHandle GetDocFile(Doc doc) { return DocumentOf(doc, "GetDocFile").AsFile(); }

Int32 GetDocFlags(Doc doc) { return DocumentOf(doc, "GetDocFlags").flags; }

void ClearDocFlags(Doc doc, Int32 flags) { DocumentOf(doc, "ClearDocFlags").flags &= ~flags; }

Int32 GetDocPermissions(Doc doc) {
  Document& d = DocumentOf(doc, "GetDocPermissions");
  // Starts from all four rights. For an encrypted file, each right qpdf denies is then cleared;
  // low-resolution printing is enough for kPermitPrint.
  Int32 bits = kPermitPrint | kPermitChange | kPermitCopy | kPermitAnnotate;
  if (d.pdf->isEncrypted()) {
    if (!d.pdf->allowPrintLowRes()) bits &= ~kPermitPrint;
    if (!d.pdf->allowModifyOther()) bits &= ~kPermitChange;
    if (!d.pdf->allowExtractAll()) bits &= ~kPermitCopy;
    if (!d.pdf->allowModifyAnnotation()) bits &= ~kPermitAnnotate;
  }
  // A document opened read-only loses change and annotate whatever its encryption allows.
  if (d.openedReadOnly) bits &= ~(kPermitChange | kPermitAnnotate);
  return bits;
}

Int32 GetDocInfo(Doc doc, const char* key, char* buffer, Int32 size) {
  Document& d = DocumentOf(doc, "GetDocInfo");
  // The buffer is emptied first, so every return of 0 leaves an empty string behind.
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  if (key == nullptr || *key == '\0') return 0;
  QPDFObjectHandle info = d.pdf->getTrailer().getKey("/Info");
  if (!info.isDictionary()) return 0;
  // The key is given in Windows-1252 and turned into a UTF-8 name such as "/Title".
  QPDFObjectHandle value = info.getKey(std::string("/") + QUtil::win_ansi_to_utf8(key));
  std::string text;
  if (value.isString()) {
    text = TextStringTo1252(value);
  } else if (value.isName()) {
    // Strips the name's leading slash.
    text = Utf8To1252(value.getName().substr(1));
  } else if (value.isNumber()) {
    text = value.unparse();
  }
  // An empty entry reads as a missing one.
  if (text.empty()) return 0;
  CopyBounded(text, buffer, size);
  // The result is the length of the whole text, whatever `size` was.
  return static_cast<Int32>(text.size());
}

void Op116(const char* in, char* out, Int32 length) {
  // Titles are Windows-1252 on both sides: the text is taken as it is.
  if (in == nullptr || out == nullptr || length <= 0 || in == out) return;
  // memmove allows the two buffers to overlap.
  std::memmove(out, in, static_cast<std::size_t>(length));
}

}  // namespace impl::PDModel

namespace impl::AcroView {

ViewDoc GetFrontDocument() { return FrontDocument(); }

Doc GetDocModel(ViewDoc doc) { return DocumentOf(doc, "GetDocModel").AsDoc(); }

HostWindow GetDocWindow(ViewDoc doc) { return DocumentOf(doc, "GetDocWindow").AsWindow(); }

Bool16 GetWindowTitle(HostWindow window, char* buffer, Int32 size) {
  // Emptied before the lookup, so a window that is not of an open document answers 0 with an empty
  // buffer.
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  Document* doc = FindDocument(window);
  if (doc == nullptr || buffer == nullptr || size <= 0) return 0;
  CopyBounded(doc->title, buffer, size);
  return 1;
}

ViewDoc OpenDocumentFromPath(PathHandle path, FileSystem fs, Int32) {
  // The trailing Int32 argument is not used.
  const char* text = impl::AcroSupport::PathToString(fs, path, 0);
  if (text == nullptr || *text == '\0') RaiseHostError(kErrBadArgument, "OpenDocumentFromPath: no path");
  return OpenDocument(std::string(text));
}

ViewDoc Op158(Int32) { return nullptr; }

}  // namespace impl::AcroView

}  // namespace ombra::viewer
