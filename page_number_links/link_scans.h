// threadly32's three scans of the selected text. Each finds the entries
// that carry a page number and writes a link over each (WriteLink), drives
// the host's progress monitor and shows alert 11 (no words on the page) or
// alert 10 (a page number, or its page after the offset, outside the
// document: the scan stops there, earlier links stay).
//
// - ScanStartOfLine: the number opens the entry ('12 Introduction'); the
//   entry runs to the next line that starts with a number or a line in
//   another style, and a number directly followed by another number is a
//   link of its own.
// - ScanEndOfLine: the number closes the line ('Introduction ..... 12'); a
//   group of lines ends with a number, and a line whose next line is
//   indented or in another style starts the group afresh.
// - ScanAllNumbers: every page-number word is a link over itself.
//
// All state is the scan's own and runs on from one text range to the next;
// the look-aheads never read past the current range.
#pragma once

#include "frame/host/host_api.h"
#include "page_number_links/page_link_settings.h"

namespace ombra::threadly {

void ScanStartOfLine(ViewDoc viewDocument, WordFinder finder, TextSelection selection);
void ScanEndOfLine(ViewDoc viewDocument, WordFinder finder, TextSelection selection);
void ScanAllNumbers(ViewDoc viewDocument, WordFinder finder, TextSelection selection);

}  // namespace ombra::threadly
