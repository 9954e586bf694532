/*
 * Baseline walks over a PDF with qpdf and poppler, each returning a count (pages, annotations or
 * words) for the benchmarks to set beside the viewer. The qpdf walks only look up dictionary keys
 * and never decode page contents. Both word listings take a zero-based first page and a count,
 * where a negative count runs to the last page.
 */
#include "bench/support/baselines.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <poppler-document.h>
#include <poppler-page.h>

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <TextOutputDev.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ombra::bench {

std::int64_t QpdfPageWalk(const std::string& path) {
  QPDF pdf;
  pdf.processFile(path.c_str());
  std::int64_t pages = 0;
  // Only the MediaBox and each content stream's Length are looked up, so the walk costs the file's
  // structure, not its drawing.
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    QPDFObjectHandle object = page.getObjectHandle();
    object.getKey("/MediaBox");
    for (QPDFObjectHandle& content : page.getPageContents()) content.getDict().getKey("/Length");
    ++pages;
  }
  return pages;
}

std::int64_t QpdfAnnotsWalk(const std::string& path) {
  QPDF pdf;
  pdf.processFile(path.c_str());
  // Opens the file, then counts with the overload that walks an already opened document.
  return QpdfAnnotsWalk(pdf);
}

std::int64_t QpdfAnnotsWalk(QPDF& pdf) {
  std::int64_t annots = 0;
  for (QPDFObjectHandle page : pdf.getAllPages()) {
    QPDFObjectHandle list = page.getKey("/Annots");
    // A page without an /Annots array, or an item that is not a dictionary, adds nothing to the
    // count.
    if (!list.isArray()) continue;
    const int n = list.getArrayNItems();
    for (int i = 0; i < n; ++i) {
      QPDFObjectHandle annot = list.getArrayItem(i);
      if (!annot.isDictionary()) continue;
      annot.getKey("/Subtype");
      annot.getKey("/Rect");
      ++annots;
    }
  }
  return annots;
}

std::int64_t PopplerWordListing(const std::string& path, int first, int count) {
  std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(path));
  if (!doc) throw std::runtime_error("poppler cannot open " + path);
  const int pages = doc->pages();
  // The end is clamped to the page count: 10 pages, first 8 and count 5 give last 10, so pages 8
  // and 9 are listed.
  const int last = count < 0 ? pages : std::min(pages, first + count);
  std::int64_t words = 0;
  for (int p = first; p < last; ++p) {
    std::unique_ptr<poppler::page> page(doc->create_page(p));
    // A page poppler cannot create is skipped.
    if (page) words += static_cast<std::int64_t>(page->text_list().size());
  }
  return words;
}

std::int64_t PdftotextWordListing(const std::string& path, int first, int count) {
  // poppler's settings: the viewer or poppler-cpp may have made them (poppler-cpp
  // drops its own with its last document).
  if (!globalParams) globalParams = std::make_unique<GlobalParams>();
  PDFDoc doc(std::make_unique<GooString>(path));
  if (!doc.isOk()) throw std::runtime_error("poppler cannot open " + path);
  TextOutputDev device(nullptr, false, 0, false, false);
  const int pages = doc.getNumPages();
  const int last = count < 0 ? pages : std::min(pages, first + count);
  std::int64_t words = 0;
  for (int p = first; p < last; ++p) {
    // poppler numbers pages from 1, hence p + 1.
    doc.displayPage(&device, p + 1, 72, 72, 0, /*useMediaBox=*/true, /*crop=*/false, /*printing=*/false);
    const std::unique_ptr<TextWordList> list = device.makeWordList();
    for (int i = 0; i < list->getLength(); ++i) {
      const TextWord* word = list->get(i);
      double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
      word->getBBox(&xMin, &yMin, &xMax, &yMax);
      const std::unique_ptr<GooString> text(word->getText());
      // A word counts only with non-empty text and a box whose right edge is not left of its left
      // edge.
      if (text->getLength() > 0 && xMax >= xMin) ++words;
    }
  }
  return words;
}

}  // namespace ombra::bench
