// The viewer's open documents: the internal API of viewer/doc for the rest
// of the viewer (views, session, core).
//
// A document is opened from a PDF file on disk, in a window of its own
// titled with the file name. The handles that plug-ins see are all the
// viewer's own records:
//   ViewDoc  the document as the viewer shows it (one per open file)
//   Doc      its model (one per ViewDoc)
//   Page     one per page of a Doc, made when first asked for and valid until
//            the document closes (AcquirePage/ReleasePage only count uses)
//   FileHandle, HostWindow: one each per document.
// Every function here raises a HostError (kErrBadArgument) for a handle
// that is not of an open document, unless it says otherwise.
//
// The model operations (PDModel, Cos) are the functions of
// viewer/core/op_impls.h, e.g. impl::PDModel::GetAnnotCount,
// impl::PDModel::GetAnnot and impl::PDModel::GetAnnotRect.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// ---------------------------------------------------------------------------
// Opening, closing, the front document
// ---------------------------------------------------------------------------

struct OpenOptions {
  bool readOnly = false;  // GetDocPermissions then denies changes
};

// Opens the PDF file at `path` and makes it the front document (the front
// change hook of viewer/view runs, then notification 2). Only the file's
// structure is read, never its page contents. A missing file raises
// kErrFileNotFound, a file that is not a PDF or is damaged kErrBadFile, with
// a text that names the file and says why; nothing changes then.
ViewDoc OpenDocument(const std::string& path, const OpenOptions& options = {});

// Closes a document: first ViewsOnDocumentClosing(doc) runs while the
// document is still whole, then its pages, annotations and objects become
// invalid. When it was the front document, the last opened of the remaining
// ones becomes the front document (hook, then notification 2; null when none
// is left).
void CloseDocument(ViewDoc doc);
void CloseAllDocuments();

// The open documents in the order they were opened (`front N` and `close N`
// count 1-based in this list).
std::vector<ViewDoc> OpenDocuments();

// The front document, or null when no document is open.
ViewDoc FrontDocument();

// Makes an open document the front one; when that changes the front, the
// hook of viewer/view runs, then notification 2.
void SetFrontDocument(ViewDoc doc);

// Raises notification 39 for every annotation of the document that has no
// date (done when a document opens; the `raise-undated` command asks again).
void RaiseUndatedAnnotations(Doc doc);

// ---------------------------------------------------------------------------
// Hooks into viewer/view, defined there (viewer/doc holds no-op fallbacks)
// ---------------------------------------------------------------------------

// The document is about to close: drop its page view and selection. The
// document and its pages are still valid during the call.
void ViewsOnDocumentClosing(ViewDoc doc);

// The front document changed (null when the last document closed). Runs
// before notification 2 goes to the plug-ins.
void ViewsOnFrontDocumentChanged(ViewDoc front);

// An annotation of the document covers or covered `rect` (page space) and
// that area has changed: PDModel.SetAnnotRect calls it with the old and the
// new rectangle, PDModel.RemoveAnnot with the rectangle before the removal.
// A page view that shows the annotation's page invalidates the area.
void ViewsOnAnnotAreaChanged(Doc doc, Annot annot, const FixedRect& rect);

// ---------------------------------------------------------------------------
// Handles
// ---------------------------------------------------------------------------

// True for a handle of an open document / a page of one (never raises).
bool IsOpenDocument(ViewDoc doc);
bool IsOpenDocument(Doc doc);
bool IsLivePage(Page page);

Doc ModelOf(ViewDoc doc);
ViewDoc ViewOf(Doc doc);

// The page with a 0-based number, without counting a use (the same handle
// that AcquirePage answers). kErrBadPage outside the document.
Page PageOf(Doc doc, Int32 pageNumber);
Int32 PageNumberOf(Page page);
Doc DocOfPage(Page page);
Int32 PageCountOf(Doc doc);

// Page boxes in PDF units, y upward, normalised (left < right, bottom < top).
struct PageRect {
  double left;
  double bottom;
  double right;
  double top;
};
// The crop box (clipped to the media box), else the media box.
PageRect PageCropBox(Page page);
PageRect PageMediaBox(Page page);
// The page's /Rotate (0, 90, 180 or 270).
int PageRotation(Page page);

// Uses of pages acquired with AcquirePage and not yet released (per document;
// tests use it to see a leak).
Int32 AcquiredPageCount(Doc doc);
// The same summed over every open document.
Int32 OutstandingPageUses();

// ---------------------------------------------------------------------------
// Files and windows
// ---------------------------------------------------------------------------

// The path of the PDF file on disk whose pages the document shows. It is an
// absolute path. After `save` over the input file it is still the file the
// document was opened from.
const std::string& DocFilePath(Doc doc);

// The bytes of that file as the document was opened (qpdf reads the objects
// from them, poppler the words). They stay in place, unchanged, until the
// document closes.
std::string_view DocFileBytes(Doc doc);

// The path text of a FileHandle answered by PDModel::GetDocFile, or null
// when the handle is not one of an open document (never raises).
// AcroSupport::AcquireFilePath makes its path from it.
const char* FileHandlePath(FileHandle file);

// The document's window and its title (the file name, e.g. "sample.pdf").
HostWindow DocWindowOf(ViewDoc doc);
ViewDoc DocOfWindow(HostWindow window);  // null when not a document window
const std::string& DocTitle(ViewDoc doc);

// Permission bits answered by GetDocPermissions.
inline constexpr Int32 kPermitPrint = 0x04;
inline constexpr Int32 kPermitChange = 0x08;
inline constexpr Int32 kPermitCopy = 0x10;
inline constexpr Int32 kPermitAnnotate = 0x20;

// True when the document was opened read-only or its encryption forbids
// changes (GetDocPermissions then lacks kPermitChange).
bool IsReadOnly(Doc doc);

}  // namespace ombra::viewer
