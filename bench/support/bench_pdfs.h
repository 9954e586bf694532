// Generated PDF files for benchmarks, made once per run with the project's
// fixture builder (tests/fixtures) and kept in a temporary folder that is
// removed when the benchmark program ends.
//
//   const std::string& path = ombra::bench::PdfOfPages(1000);   // 1,000 pages
//   const std::string& notes = ombra::bench::PdfOfAnnots(5000); // one page, 5,000 notes
//
// Asking twice for the same shape answers the same file.
#pragma once

#include <string>

namespace ombra::bench {

struct PdfShape {
  int pages = 1;
  int annotsPerPage = 0;  // text notes with a title, contents and a date
  int linesPerPage = 0;   // lines of text (a few words each)
  friend bool operator<(const PdfShape& a, const PdfShape& b) {
    if (a.pages != b.pages) return a.pages < b.pages;
    if (a.annotsPerPage != b.annotsPerPage) return a.annotsPerPage < b.annotsPerPage;
    return a.linesPerPage < b.linesPerPage;
  }
};

// The path of a generated PDF of that shape (made on first use).
const std::string& GeneratedPdf(const PdfShape& shape);

// N pages with 10 annotations and 20 lines of text each.
const std::string& PdfOfPages(int pages);

// One page with N annotations (and 20 lines of text).
const std::string& PdfOfAnnots(int annots);

// The temporary folder of this run (for files a benchmark writes).
const std::string& BenchFolder();

// Debian's valgrind manual (397 pages of dense text, 803 links),
// uncompressed into the bench folder on first use; "" when the package is
// not installed (a benchmark then skips itself with that message).
const std::string& ValgrindManualPdf();

// The manual's first N pages as a file of their own (qpdf copies the
// pages; the outline and the document's other parts stay behind); the
// whole manual when N is its page count or more; "" without the manual.
const std::string& ValgrindManualPages(int pages);

}  // namespace ombra::bench
