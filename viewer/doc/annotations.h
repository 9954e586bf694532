// Annotations as viewer/doc keeps them: Cos dictionaries listed in a page's
// /Annots array, whose two words are those of the dictionary.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <optional>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/doc/cos_table.h"
#include "viewer/doc/document.h"

namespace ombra::viewer {

struct AnnotRef {
  Document* doc;
  CosEntry* entry;
  QPDFObjectHandle dict;
  Annot words;
};

// The annotation slots of a page (document.h), read from /Annots on first
// use and kept while /Annots is unchanged.
const std::vector<AnnotSlot>& AnnotSlots(PageObj& page);

// /Annots may have changed behind the kept lists: through a Cos write into
// `container` (a page dictionary or an array). Drops the kept list of every
// page that could be affected.
void AnnotsMayHaveChanged(Document& doc, QPDFObjectHandle container);

// The annotation behind two words while it is valid (made by NewAnnot and
// not removed, or on a page of an open document).
std::optional<AnnotRef> FindAnnot(Annot annot);
// The same; raises kErrBadAnnot naming `what` when it is not valid.
AnnotRef RequireAnnot(Annot annot, const char* what);

// The words of an annotation dictionary found on a page of the document
// (an entry of its annotation slots, known to be a dictionary).
Annot PlacedAnnotWords(Document& doc, QPDFObjectHandle dict);

// True when the dictionary's /M is a date.
bool HasDate(QPDFObjectHandle dict);

// Raises notification 41 for the annotation with the key's atom.
void NotifyKeyChanged(const AnnotRef& annot, const char* key);

}  // namespace ombra::viewer
