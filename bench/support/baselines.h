// Baselines: what the PDF tools users already trust do for the same work,
// measured in-process in the same run as the viewer's benchmark beside them.
//
//   QpdfPageWalk       qpdf opens the file and visits every page's
//                      dictionary and content streams' headers (what
//                      `qpdf --json=2 --json-key=pages` reads)
//   QpdfAnnotsWalk     qpdf reads /Subtype and /Rect of every entry of
//                      every page's /Annots array (of a file it opens, or
//                      of one already open, to compare with a pass over
//                      an open document)
//   PopplerWordListing poppler lists the words with their boxes of pages
//                      [first, first + count) through its C++ interface
//                      (a text output device per page)
//   PdftotextWordListing the same as pdftotext -bbox does it, without the
//                      process and the printing: poppler's core library,
//                      one text output device for every page, each word's
//                      box and UTF-8 text
// Each answers what it counted (pages, annotations, words), so that the
// work cannot be optimised away and a benchmark can set items processed.
#pragma once

#include <cstdint>
#include <string>

class QPDF;

namespace ombra::bench {

std::int64_t QpdfPageWalk(const std::string& path);
std::int64_t QpdfAnnotsWalk(const std::string& path);
std::int64_t QpdfAnnotsWalk(QPDF& pdf);
std::int64_t PopplerWordListing(const std::string& path, int first = 0, int count = -1);
std::int64_t PdftotextWordListing(const std::string& path, int first = 0, int count = -1);

}  // namespace ombra::bench
