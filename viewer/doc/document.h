// An open document and its pages, as viewer/doc keeps them.
//
// Every one-word handle of a document (ViewDoc, Doc, CosDoc, FileHandle,
// HostWindow) is the address of one of the small part records below, each a
// member of its Document; handles are only ever compared against the open
// documents before they are followed.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frame/host/host_api.h"
#include "platform/file_bytes.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/file_keys.h"

namespace ombra::viewer {

struct Document;

struct DocPart {
  Document* doc;
};

// One annotation of a page: its dictionary and its place in /Annots.
// Entries of /Annots that are not dictionaries are skipped, so an
// annotation's index counts dictionaries only.
struct AnnotSlot {
  int position;
  QPDFObjectHandle dict;
};

// A page's annotation slots as last read from its /Annots array, kept so
// that GetAnnot, GetAnnotCount and a pass over a page cost O(1) an
// annotation. viewer/doc/annotations.cpp keeps it current on insertion and
// removal; a change of /Annots through Cos (cos_ops.cpp) drops it.
struct AnnotSlotList {
  bool valid = false;
  QPDFObjectHandle array;                  // the /Annots array read
  std::vector<AnnotSlot> slots;
  bool indexed = false;                    // indexOf is current
  int reads = 0;                           // times /Annots was read (tests look)
  std::map<QPDFObjGen, int> indexOf;       // indirect dictionaries -> first index
};

// A page's media and crop boxes as last read (doc_model.cpp), kept so that
// the point conversions of a page view cost O(1) a point. They hold while
// `edits` equals the document's boxEdits.
struct PageBoxes {
  long long edits = -1;
  PageRect media{};
  PageRect crop{};
};

// One page of a document: the record behind a Page handle. Made when first
// asked for; lives until the document closes.
struct PageObj {
  Document* doc;
  Int32 number;
  QPDFObjectHandle page;
  Int32 uses = 0;  // AcquirePage minus ReleasePage
  AnnotSlotList annots;
  PageBoxes boxes;
};

// Document flag bits (PDModel::GetDocFlags).
constexpr Int32 kDocModified = 1;

struct Document {
  DocPart view{this};
  DocPart model{this};
  DocPart cosDoc{this};
  DocPart file{this};
  DocPart window{this};

  std::string path;   // absolute path of the file the document was opened from
  std::string title;  // the window title: the file name, Windows-1252
  bool openedReadOnly = false;
  bool encryptionForbidsChanges = false;
  Int32 flags = 0;
  bool changedSinceOpen = false;  // unlike kDocModified, which a save or ClearDocFlags clears

  platform::HeldFileBytes bytes;  // the file as it was opened; qpdf and poppler read from here
  std::unique_ptr<QPDF> pdf;      // (declared after bytes: destroyed before them)
  std::unique_ptr<FileKeys> fileKeys;  // FileKeysOf: made as the file is opened
  std::vector<QPDFObjectHandle> pageObjects;   // in page order
  std::map<QPDFObjGen, Int32> pageNumbers;     // page object -> 0-based number
  // Every page object is a dictionary (a damaged tree may list others):
  // then a page object is known not to be null, an integer or the like
  // without qpdf parsing it.
  bool pagesAreDictionaries = false;
  std::vector<std::unique_ptr<PageObj>> pages; // made on demand, by number
  Int32 pageUses = 0;

  // The pages whose annotation lists were read from each /Annots array (by
  // object identity): the lists to drop when an array changes. In a sound
  // file each array has one page; a page that read another array since
  // stays listed, and is checked against its current array.
  std::unordered_map<const void*, std::vector<Int32>> annotsReaders;

  // Interning of the document's objects in the Cos table.
  std::map<QPDFObjGen, UInt32> indirectIds;
  std::unordered_map<const void*, UInt32> directIds;

  // The outline root answered by GetRootBookmark for a file without an
  // outline; it joins the catalog when its first entry is added.
  QPDFObjectHandle pendingOutlineRoot;

  // Per outline parent, the entry its last append (bookmarks.cpp) put at the
  // end of the chain readers walk from its /First: the parent's /Last is
  // taken for that end only while it names this entry. Taking an entry out
  // of the parent forgets the parent's; a Cos write of /First or /Next,
  // which may reroute any chain, forgets them all.
  std::map<QPDFObjGen, QPDFObjGen> outlineEnds;

  // The number NewIndirectObject gives next; 0 until its first call, -1
  // when qpdf numbers the new objects.
  int nextObjectNumber = 0;

  // Counts the changes that may move a page box: SetPageBox, a Cos write of
  // /MediaBox, /CropBox or /Parent into any dictionary, or of an element of
  // an array that a page's box was read from (`boxArrays`, by object
  // identity). A change makes every page read its boxes again.
  long long boxEdits = 0;
  std::unordered_set<const void*> boxArrays;

  ViewDoc AsViewDoc() { return reinterpret_cast<ViewDoc>(&view); }
  Doc AsDoc() { return reinterpret_cast<Doc>(&model); }
  CosDoc AsCosDoc() { return reinterpret_cast<CosDoc>(&cosDoc); }
  FileHandle AsFile() { return reinterpret_cast<FileHandle>(&file); }
  HostWindow AsWindow() { return reinterpret_cast<HostWindow>(&window); }

  void MarkModified() {
    flags |= kDocModified;
    changedSinceOpen = true;
  }
};

// The open document behind a handle; null for anything else (never raises).
Document* FindDocument(ViewDoc doc);
Document* FindDocument(Doc doc);
Document* FindDocument(CosDoc doc);
Document* FindDocument(FileHandle file);
Document* FindDocument(HostWindow window);

// The same, raising kErrBadArgument with a text naming `what` for a handle
// that is not of an open document.
Document& DocumentOf(ViewDoc doc, const char* what);
Document& DocumentOf(Doc doc, const char* what);
Document& DocumentOf(CosDoc doc, const char* what);

// The page record behind a Page handle; raises kErrBadPage for a handle
// that is not a page of an open document.
PageObj& PageOfHandle(Page page);
// The page record of a 0-based number; raises kErrBadPage outside.
PageObj& PageRecord(Document& doc, Int32 number);
inline Page AsPage(PageObj& page) { return reinterpret_cast<Page>(&page); }

// A page attribute, from the page or inherited from its page tree nodes
// (/Resources, /MediaBox, /CropBox, /Rotate); null when none has it.
QPDFObjectHandle InheritedKey(QPDFObjectHandle page, const std::string& key);

// Whether a Cos write of `key` into a dictionary, or of an element into
// `array`, may change a page box; such a write is counted in boxEdits.
bool IsPageBoxKey(const std::string& key);
void NoteArrayWrite(Document& doc, QPDFObjectHandle array);

// Makes `obj` (a direct object) a new indirect object of the document and
// answers the reference to it. Its number is one no object of the document
// has and the file names nowhere (new_objects.h): in a plain file the next
// above the highest the file names (its table, /Size, its bytes and its
// object streams' data, read once at the first call); in a file qpdf
// warned of (its page tree mended, its table rebuilt) or an encrypted one,
// the number qpdf's makeIndirectObject gives, which first parses the whole
// file.
QPDFObjectHandle NewIndirectObject(Document& doc, QPDFObjectHandle obj);

// The 0-based number of a page object of the document, or -1.
Int32 PageNumberOfObject(Document& doc, QPDFObjectHandle page);

// True when `obj` is a page object of the document known to be a
// dictionary (pagesAreDictionaries); asks qpdf nothing.
bool IsPageDictionary(Document& doc, QPDFObjectHandle obj);

}  // namespace ombra::viewer
