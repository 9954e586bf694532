/*
 * Turns per-page lists of annotation subtypes and titles into a fixture document spec and writes
 * it with fixtures::WritePdf.
 */
#include "tests/start_document/marked_pdf.h"

#include "tests/fixtures/pdf_fixtures.h"

namespace ombra::test {

void WriteMarkedPdf(const std::string& path, const std::vector<std::vector<AnnotOnPage>>& pages) {
  fixtures::DocSpec spec;
  // For example, two given pages give five pages, and the last three hold only their "Page N" text
  // line.
  const std::size_t count = std::max<std::size_t>(pages.size(), 5);
  for (std::size_t p = 0; p < count; ++p) {
    fixtures::PageSpec page;
    page.lines.push_back({"Page " + std::to_string(p + 1)});
    if (p < pages.size()) {
      double x = 100;
      for (const AnnotOnPage& a : pages[p]) {
        fixtures::AnnotSpec spec;
        spec.subtype = a.subtype;
        // Each annotation is a 20 by 20 box at height 600 to 620, each one 30 further right: 100,
        // 130, 160.
        spec.rect = {x, 600, x + 20, 620};
        if (!a.title.empty()) spec.title = a.title;
        page.annots.push_back(spec);
        x += 30;
      }
    }
    spec.pages.push_back(page);
  }
  fixtures::WritePdf(spec, path);
}

}  // namespace ombra::test
