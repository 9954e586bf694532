/*
 * Builds a one-page PDF holding the annotations listed by OutlineCases, and turns a view's drawing
 * log into text lines that the tests compare. Each case becomes an annotation 30 points below the
 * one before it. A case with no subtype is first written as a titled Link, and a tamper pass then
 * strips it. Open writes that file, opens it in a page view and empties the log, so later takes
 * hold only new drawing.
 */
#include "tests/link_outlines/link_outlines_fixture.h"

#include <qpdf/QPDFPageDocumentHelper.hh>

#include <sstream>

#include "tests/fixtures/pdf_fixtures.h"

namespace ombra::test {

namespace {

// Divides the Fixed value by 65536 before printing, so 65536 prints as 1 and 32768 as 0.5.
std::string Number(Fixed v) {
  std::ostringstream s;
  s << static_cast<double>(v) / 65536.0;
  return s.str();
}

std::string Line(const viewer::DrawEntry& e) {
  std::ostringstream s;
  s << '(' << e.rect.left << ',' << e.rect.top << ")-(" << e.rect.right << ',' << e.rect.bottom << ')';
  // Only outline entries carry a width and a colour; redraw and fill entries print just their
  // rectangle.
  if (e.kind == viewer::DrawEntry::Kind::kOutline) {
    s << " width " << e.lineWidth << " rgb(" << Number(e.color.value[0]) << ','
      << Number(e.color.value[1]) << ',' << Number(e.color.value[2]) << ')';
  }
  return s.str();
}

}  // namespace

void WriteOutlineCasesPdf(const std::string& path) {
  fixtures::DocSpec spec;
  fixtures::PageSpec page;
  const auto& cases = OutlineCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    fixtures::AnnotSpec a;
    // An empty subtype cannot be written as such, so that case goes out as a Link with a marker
    // title and is stripped afterwards by the tamper pass.
    a.subtype = *cases[i].subtype != '\0' ? cases[i].subtype : "Link";
    // Case 0 spans y 700..720 and case 2 spans y 640..660, always at x 100..200.
    const double bottom = 700 - 30.0 * static_cast<double>(i);
    a.rect = {100, bottom, 200, bottom + 20};
    a.extra = cases[i].extra;
    if (*cases[i].subtype == '\0') a.title = "no subtype";
    page.annots.push_back(a);
  }
  spec.pages.push_back(page);
  // Runs on the written document; the "no subtype" title marks the one annotation to strip, and
  // the title itself is removed too.
  spec.tamper = [](QPDF& pdf) {
    for (QPDFObjectHandle p : pdf.getAllPages()) {
      QPDFObjectHandle annots = p.getKey("/Annots");
      for (int i = 0; i < annots.getArrayNItems(); ++i) {
        QPDFObjectHandle a = annots.getArrayItem(i);
        if (a.getKey("/T").isString() && a.getKey("/T").getUTF8Value() == "no subtype") {
          a.removeKey("/Subtype");
          a.removeKey("/T");
        }
      }
    }
  };
  fixtures::WritePdf(spec, path);
}

std::vector<std::string> OutlinesOf(const std::vector<viewer::DrawEntry>& log) {
  std::vector<std::string> lines;
  for (const viewer::DrawEntry& e : log) {
    if (e.kind == viewer::DrawEntry::Kind::kOutline) lines.push_back(Line(e));
  }
  return lines;
}

std::vector<std::string> LogLines(const std::vector<viewer::DrawEntry>& log) {
  std::vector<std::string> lines;
  for (const viewer::DrawEntry& e : log) {
    const char* kind = e.kind == viewer::DrawEntry::Kind::kOutline  ? "outline "
                       : e.kind == viewer::DrawEntry::Kind::kRedraw ? "redraw "
                                                                     : "fill ";
    lines.push_back(kind + Line(e));
  }
  return lines;
}

void OutlineCasesTest::Open() {
  const std::string path = SettingsFolder() + "/outlines.pdf";
  WriteOutlineCasesPdf(path);
  doc_ = viewer::OpenDocument(path);
  view_ = &viewer::PageViewFor(doc_);
  // Drops whatever the opening drew, so the first TakeDrawingLog a test makes holds only its own
  // drawing.
  viewer::TakeDrawingLog(*view_);
}

}  // namespace ombra::test
