// Opening, closing and the front document; the handles of open documents.
#include "viewer/doc/documents.h"

#include <qpdf/QPDFExc.hh>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/file_bytes.h"
#include "viewer/core/host_error.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/annotations.h"
#include "viewer/doc/cos_table.h"
#include "viewer/doc/doc_state.h"
#include "viewer/doc/document.h"
#include "viewer/doc/file_keys.h"
#include "viewer/doc/page_tree.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/ui/notifications.h"

namespace ombra::viewer {

DocState::DocState() = default;
// Object handles go before the documents that own their objects.
DocState::~DocState() {
  // Cos entries refer into documents' objects, so they are released while those documents still
  // exist.
  cos.clear();
  documents.clear();
}

void MakePdfLibraryStatics() {
  // A document with one object, taken apart: qpdf makes its stand-in for
  // destroyed objects now.
  QPDF pdf;
  // emptyPDF gives the QPDF an object table, and makeIndirectObject then puts one object in it, so
  // destroying `pdf` at scope end takes apart an object.
  pdf.emptyPDF();
  pdf.makeIndirectObject(QPDFObjectHandle::newInteger(0));
}

// Fallbacks for the hooks that viewer/view defines.
[[gnu::weak]] void ViewsOnDocumentClosing(ViewDoc) {}
// Weak definitions: a strong definition linked in elsewhere replaces these empty ones.
[[gnu::weak]] void ViewsOnFrontDocumentChanged(ViewDoc) {}
[[gnu::weak]] void ViewsOnAnnotAreaChanged(Doc, Annot, const FixedRect&) {}

namespace {

template <class Handle>
Document* FindByPart(Handle handle, DocPart Document::*part) {
  // Scans the open documents linearly and matches the handle against the address of the given part
  // only. A Doc handle passed where a ViewDoc is expected therefore finds nothing, since the parts
  // have different addresses.
  if (handle == nullptr) return nullptr;
  for (auto& doc : Docs().documents) {
    if (reinterpret_cast<const void*>(handle) == static_cast<const void*>(&((*doc).*part))) {
      return doc.get();
    }
  }
  return nullptr;
}

template <class Handle>
Document& RequireByPart(Handle handle, DocPart Document::*part, const char* what) {
  Document* doc = FindByPart(handle, part);
  if (doc == nullptr) {
    RaiseHostError(kErrBadArgument, std::string(what) + ": not a document that is open");
  }
  return *doc;
}

// The first bytes of a file tell a PDF file from anything else.
bool LooksLikePdf(std::string_view bytes) {
  // The signature may appear anywhere in the first 1024 bytes, so leading bytes before it are
  // tolerated. A shorter file is searched whole.
  return bytes.substr(0, 1024).find("%PDF-") != std::string_view::npos;
}

std::unique_ptr<Document> LoadDocument(const std::string& requested, const OpenOptions& options) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path given(requested);
  const auto status = fs::status(given, ec);
  // The checks run from cheap to costly: the file exists, it is not a folder, it canonicalises,
  // its bytes read, and it carries the PDF signature. Only then is qpdf involved.
  if (requested.empty() || ec || !fs::exists(status)) {
    RaiseHostError(kErrFileNotFound, "cannot open \"" + requested + "\": no such file");
  }
  if (fs::is_directory(status)) {
    RaiseHostError(kErrBadFile, "cannot open \"" + requested + "\": it is a folder");
  }
  const fs::path path = fs::canonical(given, ec);
  if (ec) RaiseHostError(kErrFileNotFound, "cannot open \"" + requested + "\": " + ec.message());
  auto doc = std::make_unique<Document>();
  std::string why;
  if (!platform::HoldFileBytes(path.string(), &doc->bytes, &why)) {
    RaiseHostError(kErrBadFile, "cannot open \"" + requested + "\": cannot read it (" + why + ")");
  }
  if (!LooksLikePdf(doc->bytes.View())) {
    RaiseHostError(kErrBadFile, "cannot open \"" + requested + "\": not a PDF file");
  }

  doc->path = path.string();
  doc->title = Utf8To1252(path.filename().string());
  doc->openedReadOnly = options.readOnly;
  doc->pdf = std::make_unique<QPDF>();
  try {
    doc->pdf->setSuppressWarnings(true);
    // qpdf parses from the held bytes, which must outlive it. Document declares `bytes` before
    // `pdf` for that reason.
    doc->pdf->processMemoryFile(doc->path.c_str(), doc->bytes.data(), doc->bytes.size());
    FileKeysOf(*doc);  // before qpdf reads any more of the file
    QPDFObjectHandle root = doc->pdf->getRoot();
    if (!root.isDictionary() || !root.getKey("/Pages").isDictionary()) {
      RaiseHostError(kErrBadFile, "cannot open \"" + requested + "\": damaged (no page tree)");
    }
    ListPages(*doc);
  } catch (const HostError&) {
    throw;
  } catch (const QPDFExc& e) {
    // A password-protected file is reported as such; any other qpdf failure is reported as damage
    // with qpdf's detail.
    const bool password = e.getErrorCode() == qpdf_e_password;
    RaiseHostError(kErrBadFile, "cannot open \"" + requested + "\": " +
                                    (password ? std::string("it needs a password")
                                              : "damaged (" + e.getMessageDetail() + ")"));
  } catch (const std::exception& e) {
    RaiseHostError(kErrBadFile, "cannot open \"" + requested + "\": damaged (" + e.what() + ")");
  }
  if (doc->pageObjects.empty()) {
    RaiseHostError(kErrBadFile, "cannot open \"" + requested + "\": damaged (no pages)");
  }
  // One empty slot per page; PageRecord fills a slot on first use.
  doc->pages.resize(doc->pageObjects.size());
  if (doc->pdf->isEncrypted() && !doc->pdf->allowModifyOther()) {
    doc->encryptionForbidsChanges = true;
  }
  return doc;
}

void ChangeFront(Document* front, bool force = false) {
  // Unless forced, a change to the same document notifies nobody. When forced, the views hook runs
  // first, then the notification.
  if (Docs().front == front && !force) return;
  Docs().front = front;
  const ViewDoc handle = front != nullptr ? front->AsViewDoc() : nullptr;
  ViewsOnFrontDocumentChanged(handle);
  RaiseFrontDocChanged(handle);
}

}  // namespace

Document* FindDocument(ViewDoc doc) { return FindByPart(doc, &Document::view); }
Document* FindDocument(Doc doc) { return FindByPart(doc, &Document::model); }
Document* FindDocument(CosDoc doc) { return FindByPart(doc, &Document::cosDoc); }
Document* FindDocument(FileHandle file) { return FindByPart(file, &Document::file); }
Document* FindDocument(HostWindow window) { return FindByPart(window, &Document::window); }

Document& DocumentOf(ViewDoc doc, const char* what) { return RequireByPart(doc, &Document::view, what); }
Document& DocumentOf(Doc doc, const char* what) { return RequireByPart(doc, &Document::model, what); }
Document& DocumentOf(CosDoc doc, const char* what) { return RequireByPart(doc, &Document::cosDoc, what); }

PageObj& PageOfHandle(Page page) {
  if (page == nullptr || Docs().livePages.count(page) == 0) {
    RaiseHostError(kErrBadPage, "not a page of a document that is open");
  }
  return *reinterpret_cast<PageObj*>(page);
}

PageObj& PageRecord(Document& doc, Int32 number) {
  if (number < 0 || number >= static_cast<Int32>(doc.pages.size())) {
    RaiseHostError(kErrBadPage, "page " + std::to_string(number) + " is not in \"" +
                                    Cp1252ToUtf8(doc.title) + "\" (" +
                                    std::to_string(doc.pages.size()) + " pages, counted from 0)");
  }
  auto& slot = doc.pages[static_cast<std::size_t>(number)];
  if (!slot) {
    slot = std::make_unique<PageObj>();
    slot->doc = &doc;
    slot->number = number;
    slot->page = doc.pageObjects[static_cast<std::size_t>(number)];
    Docs().livePages.insert(slot.get());
  }
  return *slot;
}

Int32 PageNumberOfObject(Document& doc, QPDFObjectHandle page) {
  // Pages are keyed by object and generation, so a direct object can never be a page here.
  if (!page.isInitialized() || !page.isIndirect()) return -1;
  auto it = doc.pageNumbers.find(page.getObjGen());
  return it != doc.pageNumbers.end() ? it->second : -1;
}

bool IsPageDictionary(Document& doc, QPDFObjectHandle obj) {
  return doc.pagesAreDictionaries && PageNumberOfObject(doc, obj) >= 0;
}

ViewDoc OpenDocument(const std::string& path, const OpenOptions& options) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path canonical = fs::canonical(path, ec);
  // If the path does not canonicalise (for example, a missing file), the match is skipped and
  // LoadDocument raises the proper error.
  if (!ec) {
    for (auto& open : Docs().documents) {
      // A document already open is only brought to the front; `options` are ignored for it.
      if (open->path == canonical.string()) {
        ChangeFront(open.get());
        return open->AsViewDoc();
      }
    }
  }
  std::unique_ptr<Document> loaded = LoadDocument(path, options);
  Document* doc = loaded.get();
  const ViewDoc handle = doc->AsViewDoc();
  const Doc model = doc->AsDoc();
  Docs().documents.push_back(std::move(loaded));
  // The document is in the list and at the front before any notification runs, so handlers can
  // find it.
  ChangeFront(doc);
  // Handlers of the notifications may close the document again.
  if (IsOpenDocument(handle)) RaiseUndatedAnnotations(model);
  return IsOpenDocument(handle) ? handle : nullptr;
}

void CloseDocument(ViewDoc handle) {
  Document& doc = DocumentOf(handle, "close");
  // The view hook runs while the document is still fully open.
  ViewsOnDocumentClosing(handle);
  // A hook may have closed it already.
  Document* still = FindDocument(handle);
  if (still == nullptr) return;
  auto& state = Docs();
  for (auto& page : doc.pages) {
    // Removing the pages from livePages makes every Page handle of this document fail in
    // PageOfHandle from now on.
    if (page) state.livePages.erase(page.get());
  }
  // Cos table entries are dropped before the document goes, matching the order of ~DocState.
  DropEntries(doc);
  const bool wasFront = state.front == &doc;
  // The front pointer is cleared before destruction, so it never points at a document being taken
  // apart.
  if (wasFront) state.front = nullptr;
  auto it = std::find_if(state.documents.begin(), state.documents.end(),
                         [&](const auto& d) { return d.get() == &doc; });
  std::unique_ptr<Document> closing = std::move(*it);
  state.documents.erase(it);
  closing.reset();
  if (wasFront) {
    // The new front is the most recently opened document still open.
    Document* next = state.documents.empty() ? nullptr : state.documents.back().get();
    // Forced because state.front is already null. Closing the last document must still report that
    // there is no front document.
    ChangeFront(next, true);
  }
}

void CloseAllDocuments() {
  while (!Docs().documents.empty()) CloseDocument(Docs().documents.back()->AsViewDoc());
}

std::vector<ViewDoc> OpenDocuments() {
  std::vector<ViewDoc> list;
  for (auto& doc : Docs().documents) list.push_back(doc->AsViewDoc());
  return list;
}

ViewDoc FrontDocument() {
  Document* front = Docs().front;
  return front != nullptr ? front->AsViewDoc() : nullptr;
}

void SetFrontDocument(ViewDoc handle) { ChangeFront(&DocumentOf(handle, "front document")); }

bool IsOpenDocument(ViewDoc doc) { return FindDocument(doc) != nullptr; }
bool IsOpenDocument(Doc doc) { return FindDocument(doc) != nullptr; }
bool IsLivePage(Page page) { return page != nullptr && Docs().livePages.count(page) != 0; }

Doc ModelOf(ViewDoc doc) { return DocumentOf(doc, "document").AsDoc(); }
ViewDoc ViewOf(Doc doc) { return DocumentOf(doc, "document").AsViewDoc(); }

Page PageOf(Doc doc, Int32 pageNumber) {
  return AsPage(PageRecord(DocumentOf(doc, "page of a document"), pageNumber));
}
Int32 PageNumberOf(Page page) { return PageOfHandle(page).number; }
Doc DocOfPage(Page page) { return PageOfHandle(page).doc->AsDoc(); }
Int32 PageCountOf(Doc doc) {
  return static_cast<Int32>(DocumentOf(doc, "page count").pageObjects.size());
}

Int32 AcquiredPageCount(Doc doc) { return DocumentOf(doc, "page uses").pageUses; }

Int32 OutstandingPageUses() {
  Int32 uses = 0;
  for (const auto& doc : Docs().documents) uses += doc->pageUses;
  return uses;
}

const std::string& DocFilePath(Doc doc) { return DocumentOf(doc, "file path").path; }
std::string_view DocFileBytes(Doc doc) { return DocumentOf(doc, "file bytes").bytes.View(); }

const char* FileHandlePath(FileHandle file) {
  Document* doc = FindDocument(file);
  return doc != nullptr ? doc->path.c_str() : nullptr;
}

HostWindow DocWindowOf(ViewDoc doc) { return DocumentOf(doc, "document window").AsWindow(); }

ViewDoc DocOfWindow(HostWindow window) {
  Document* doc = FindDocument(window);
  return doc != nullptr ? doc->AsViewDoc() : nullptr;
}

const std::string& DocTitle(ViewDoc doc) { return DocumentOf(doc, "document title").title; }

bool IsReadOnly(Doc doc) {
  Document& d = DocumentOf(doc, "document");
  // Read-only either by request at opening or because encryption forbids changes.
  return d.openedReadOnly || d.encryptionForbidsChanges;
}

}  // namespace ombra::viewer
