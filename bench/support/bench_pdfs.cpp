#include "bench/support/bench_pdfs.h"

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
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

fixtures::PageSpec PageOf(int number, const PdfShape& shape) {
  fixtures::PageSpec page;
  for (int line = 0; line < shape.linesPerPage; ++line) {
    page.lines.push_back({"Page " + std::to_string(number + 1) + " line " + std::to_string(line + 1) +
                              " holds a few plain words of text",
                          72, 740.0 - 30 * line, "Helvetica", 10});
  }
  for (int a = 0; a < shape.annotsPerPage; ++a) {
    fixtures::AnnotSpec note;
    const double x = 20 + (a % 50) * 11;
    const double y = 20 + (a / 50 % 70) * 11;
    note.rect = {x, y, x + 10, y + 10};
    note.title = "Bench";
    note.contents = "Note " + std::to_string(a + 1);
    note.date = "D:20240105093000";
    page.annots.push_back(note);
  }
  return page;
}

}  // namespace

const std::string& BenchFolder() {
  static Folder folder;
  return folder.path;
}

const std::string& GeneratedPdf(const PdfShape& shape) {
  static std::map<PdfShape, std::string> made;
  auto found = made.find(shape);
  if (found != made.end()) return found->second;
  fixtures::DocSpec spec;
  spec.pages.reserve(static_cast<std::size_t>(shape.pages));
  for (int p = 0; p < shape.pages; ++p) spec.pages.push_back(PageOf(p, shape));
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
    if (!fs::exists(packed)) return std::string();
    if (std::system(("gzip -dc '" + packed + "' > '" + made + "'").c_str()) != 0) return std::string();
    return made;
  }();
  return path;
}

}  // namespace ombra::bench
