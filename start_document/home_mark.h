// The start-document mark, as both start-document deliverables see it:
// hearthset32 writes and removes it, hearthway32 looks for it.
//
// An annotation is a mark when the text of its subtype contains "Hearthway"
// anywhere, compared case-sensitively; its title, rectangle, flags and date
// are not looked at. An annotation without a subtype (the null atom) is no
// mark, and its text is never asked for.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::start_document {

// The subtype hearthset32 gives the marks it makes (no VELK prefix).
inline constexpr const char kHomeMarkSubtype[] = "Hearthway";

bool IsHomeMark(Annot annotation);

// Whether any annotation of the page is a mark: the count is read once, the
// annotations are looked at in order up to the first mark.
bool PageHasHomeMark(Page page);

// PageHasHomeMark of the document's first page, held while it is looked at.
bool FirstPageHasHomeMark(Doc document);

}  // namespace ombra::start_document
