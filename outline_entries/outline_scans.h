// tabsmith32's two scans of the selected text. Each finds the entries that
// carry a page number and makes one outline entry per entry: its words are
// the title, it leads to the numbered page plus the offset, and its level
// is the position of its style in the style table (level 1 when the style
// is not there). The scans drive the host's progress monitor and show
// alert 11 (no words on the page) or alert 10 (a page outside the document:
// the scan stops there, earlier entries stay).
//
// - ScanBookmarksStartOfLine: the number opens the entry ('12 Introduction');
//   a page number directly after it is skipped; the entry finishes where the
//   next line starts with a number or has another style.
// - ScanBookmarksEndOfLine: the number closes the line ('Introduction 12');
//   a title may run over several lines; a line without a number followed by
//   an indented line or a line in another style is a heading that leads to
//   the selection's own page. A number beyond the page count is title text.
//
// All state is the scan's own and runs on from one text range to the next.
#pragma once

#include "frame/host/host_api.h"
#include "outline_entries/style_levels.h"

namespace ombra::tabsmith {

void ScanBookmarksStartOfLine(ViewDoc viewDocument, WordFinder finder, TextSelection selection,
                              const StyleTable& styles);
void ScanBookmarksEndOfLine(ViewDoc viewDocument, WordFinder finder, TextSelection selection,
                            const StyleTable& styles);

}  // namespace ombra::tabsmith
