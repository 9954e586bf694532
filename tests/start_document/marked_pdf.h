// Small documents for the start-document tests: pages whose annotations
// have the subtypes given, in order.
#pragma once

#include <string>
#include <vector>

namespace ombra::test {

struct AnnotOnPage {
  std::string subtype;
  std::string title;  // "" : none
};

// Writes a document of `pages.size()` pages (at least 5 when fewer are
// given, so that page 5 exists) with the annotations of each page.
void WriteMarkedPdf(const std::string& path, const std::vector<std::vector<AnnotOnPage>>& pages);

}  // namespace ombra::test
