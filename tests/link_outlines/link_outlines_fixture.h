// The page wirelamp32's tests draw: one link or annotation of every kind
// the outline pass tells apart, each 20 points high at its own height, so
// that an outline names the annotation it belongs to.
#pragma once

#include <string>
#include <vector>

#include "tests/support/viewer_test.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"

namespace ombra::test {

struct OutlineCase {
  const char* name;
  const char* subtype;  // "" : no /Subtype at all
  const char* extra;    // border entries in PDF syntax
  bool outlined;
};

// In page order; annotation i lies at x 100..200, y 700 - 30 i .. 720 - 30 i.
inline const std::vector<OutlineCase>& OutlineCases() {
  static const std::vector<OutlineCase> cases = {
      {"Border000", "Link", "/Border [0 0 0]", true},
      {"Border100", "Link", "/Border [1 0 0]", true},
      {"Border001", "Link", "/Border [0 0 1]", false},
      {"NoBorderIsWidth1", "Link", "", false},
      {"BsWidth0", "Link", "/BS << /W 0 >>", true},
      // A border style dictionary overrides /Border, either way.
      {"BsWidth2OverBorder0", "Link", "/BS << /W 2 >> /Border [0 0 0]", false},
      {"BsWidth0OverBorder2", "Link", "/BS << /W 0 >> /Border [0 0 2]", true},
      {"LowerCaseLink", "link", "/Border [0 0 0]", false},
      {"TextAnnotation", "Text", "/Border [0 0 0]", false},
      {"NoSubtype", "", "/Border [0 0 0]", false},
      {"AfterTheOneWithoutSubtype", "Link", "/Border [0 0 0]", true},
  };
  return cases;
}

// Writes the page (one page, 612 x 792) to `path`.
void WriteOutlineCasesPdf(const std::string& path);

// The outlines of a drawing log as "(l,t)-(r,b) width W rgb(r,g,b)".
std::vector<std::string> OutlinesOf(const std::vector<viewer::DrawEntry>& log);
// The whole log, one line an entry ("redraw ...", "outline ...").
std::vector<std::string> LogLines(const std::vector<viewer::DrawEntry>& log);

// A viewer test that opens the page in a page view.
class OutlineCasesTest : public ViewerTest {
 protected:
  // Writes the page into the test's folder, opens it and empties the
  // view's drawing log.
  void Open();

  ViewDoc doc_ = nullptr;
  viewer::PageViewObject* view_ = nullptr;
};

}  // namespace ombra::test
