// The outline entry of one finished entry: a GoTo action built as for a
// link (the current view and the magnification setting), placed in the
// outline by its level (OutlineNesting).
#pragma once

#include "frame/host/host_api.h"
#include "outline_entries/outline_nesting.h"

namespace ombra::tabsmith {

// document: the front view's document; sourcePage: the selection's 0-based
// page; targetPage: the 0-based page the entry leads to, offset applied,
// which the scan has checked; title: the converted title; level: 1 or more.
// With `destType` 1 the destination lies on the selection's page. When the
// host reports the destination or action invalid, or makes no entry, the
// nesting stays as it was. A host error raised once the entry is in the
// outline (checking it, setting its action) takes it out again before it
// passes on; one raised while the writer climbs to the entry's place leaves
// the outline as it was.
void WriteBookmark(Doc document, OutlineNesting* nesting, Int32 sourcePage, Int32 targetPage,
                   const char* title, Int16 level);

}  // namespace ombra::tabsmith
