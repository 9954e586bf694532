#include "bench/support/baselines.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <poppler-document.h>
#include <poppler-page.h>

#include <memory>
#include <stdexcept>

namespace ombra::bench {

std::int64_t QpdfPageWalk(const std::string& path) {
  QPDF pdf;
  pdf.processFile(path.c_str());
  std::int64_t pages = 0;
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
  return QpdfAnnotsWalk(pdf);
}

std::int64_t QpdfAnnotsWalk(QPDF& pdf) {
  std::int64_t annots = 0;
  for (QPDFObjectHandle page : pdf.getAllPages()) {
    QPDFObjectHandle list = page.getKey("/Annots");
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
  const int last = count < 0 ? pages : std::min(pages, first + count);
  std::int64_t words = 0;
  for (int p = first; p < last; ++p) {
    std::unique_ptr<poppler::page> page(doc->create_page(p));
    if (page) words += static_cast<std::int64_t>(page->text_list().size());
  }
  return words;
}

}  // namespace ombra::bench
