/*
 * Makes the benchmark PDFs on demand and caches their paths in function-local static maps, so each
 * shape or page count is written once per run. Every file lands in one temporary folder, made on
 * the first call to BenchFolder and removed by its static Folder when the program exits. Generated
 * files come from the fixture builder, the valgrind manual is unpacked with gzip, and qpdf copies
 * its leading pages out. The returned references point into static maps or strings, which keep
 * them valid for the rest of the run.
 */
#include "bench/support/bench_pdfs.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "tests/fixtures/pdf_fixtures.h"

namespace ombra::bench {

namespace {

namespace fs = std::filesystem;

// The folder and everything in it go away when the program ends.
struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "ombra-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the string's own buffer, so after it succeeds `pattern`
    // holds the folder it created.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal at exit from throwing.
    fs::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& BenchFolder() {
  static Folder folder;
  return folder.path;
}

const std::string& GeneratedPdf(const PdfShape& shape) {
  static std::map<PdfShape, std::string> made;
  auto found = made.find(shape);
  if (found != made.end()) return found->second;
  const fixtures::DocSpec spec = fixtures::NotedPages(shape.pages, shape.annotsPerPage, shape.linesPerPage);
  // The name carries all three fields: {1000, 10, 20} gives pages1000-annots10-lines20.pdf.
  const std::string path = BenchFolder() + "/pages" + std::to_string(shape.pages) + "-annots" +
                           std::to_string(shape.annotsPerPage) + "-lines" +
                           std::to_string(shape.linesPerPage) + ".pdf";
  fixtures::WritePdf(spec, path);
  return made.emplace(shape, path).first->second;
}

const std::string& PdfOfPages(int pages) { return GeneratedPdf({pages, 10, 20}); }

const std::string& PdfOfAnnots(int annots) { return GeneratedPdf({1, annots, 20}); }

const std::string& ValgrindManualPdf() {
  static const std::string path = [] {
    const std::string packed = "/usr/share/doc/valgrind/valgrind_manual.pdf.gz";
    const std::string made = BenchFolder() + "/valgrind_manual.pdf";
    // The lambda runs once, so a missing package or a failed gzip stays "" for the whole run.
    if (!fs::exists(packed)) return std::string();
    if (std::system(("gzip -dc '" + packed + "' > '" + made + "'").c_str()) != 0) return std::string();
    return made;
  }();
  return path;
}

const std::string& ValgrindManualPages(int pages) {
  static std::map<int, std::string> made;
  auto found = made.find(pages);
  if (found != made.end()) return found->second;
  const std::string& whole = ValgrindManualPdf();
  // The empty path is passed through and not cached, so a later call looks again.
  if (whole.empty()) return whole;
  QPDF in;
  in.processFile(whole.c_str());
  const std::vector<QPDFPageObjectHelper> all = QPDFPageDocumentHelper(in).getAllPages();
  // Asking for as many pages as the manual has, or more, caches the whole file's path.
  if (pages >= static_cast<int>(all.size())) return made.emplace(pages, whole).first->second;
  QPDF out;
  out.emptyPDF();
  QPDFPageDocumentHelper outPages(out);
  // The copied pages refer to `in`, which stays alive until after the write below.
  for (int i = 0; i < pages; ++i) outPages.addPage(all[static_cast<std::size_t>(i)], false);
  const std::string path = BenchFolder() + "/valgrind_manual-" + std::to_string(pages) + ".pdf";
  QPDFWriter writer(out, path.c_str());
  writer.write();
  return made.emplace(pages, path).first->second;
}

}  // namespace ombra::bench
