// Row texts: the four tab-separated columns of one annotation (type, page,
// information, date), made from the document each time a row is drawn or
// exported, so they always show the annotation's current state.
#pragma once

#include <string>

#include "annotation_list/list_module.h"
#include "frame/host/host_api.h"

namespace ombra::glintlist {

// The row text of `annotation`, which lies on the 0-based page `page`, into
// `out` (at least 256 bytes; cut to 255 characters). Control characters of
// a title, subtype, file name or URI show as spaces.
void FormatRowText(char* out, Annot annotation, Int32 page);

// The row text of a row's annotation in the front document, into `out` (at
// least 256 bytes). The text is made from the row's own page and index (the
// key keeps only 16 bits of each). A row naming a page or an annotation the
// front document does not have (or no front document) gives the empty text
// and false; no page is acquired for it.
bool FormatRowTextForRow(const ListRow& row, char* out);

// Appends the information text of a link: "To page N", Launch "file",
// Go to "file", a URI, "No URL found" or "No information".
void DescribeLinkAction(std::string& out, Annot annotation);

// True when Cos.GetObjectType of the object is non-zero and equal to type.
bool IsCosObjectOfType(CosObj object, Int32 type);

// Copies a Cos string's bytes: at most size - 1, then a zero byte.
void CopyCosString(char* out, CosObj object, Int32 size);

}  // namespace ombra::glintlist
