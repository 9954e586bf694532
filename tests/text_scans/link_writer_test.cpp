// The link writer in the viewer, called as threadly32 calls it: for each
// combination of settings, the keys of the link it adds to the first page
// of an eight-page document (the view shows page 1 at zoom 1, its crop box
// 0 0 612 792).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "page_number_links/link_writer.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "tests/viewer_core/bound_tables.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"

// The cases name only the settings that matter; the others are 0.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ombra::test {
namespace {

constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536); }

// A PDF value in short form: numbers as %g, page objects as "page N".
std::string Show(viewer::Document& doc, QPDFObjectHandle value) {
  if (value.isNumber()) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value.getNumericValue());
    return text;
  }
  if (value.isName()) return value.getName();
  if (value.isNull()) return "null";
  if (value.isDictionary() && value.getKey("/Type").isName() && value.getKey("/Type").getName() == "/Page") {
    return "page " + std::to_string(viewer::PageNumberOfObject(doc, value) + 1);
  }
  if (value.isArray()) {
    std::string text = "[";
    for (int i = 0; i < value.getArrayNItems(); ++i) text += (i ? " " : "") + Show(doc, value.getArrayItem(i));
    return text + "]";
  }
  return value.unparse();
}

class LinkWriterTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    BindTablesForTest();
    const std::string pdf = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(fixtures::ManyPages(8), pdf);
    ASSERT_EQ(RunSession("open \"" + pdf + "\"\n").status, 0);
  }

  // Writes a link to printed page 5 (index 4) over a rectangle of page 1
  // and answers its keys: /Border, /C, the rectangle key and its name, /D.
  std::string WriteAndShow(threadly::PageLinkSettings& settings) {
    Doc document = AcroView::GetDocModel(AcroView::GetFrontDocument());
    threadly::WriteLink(document, 0, 4, FixedRect{F(72), F(664), F(140), F(653)}, settings);
    viewer::Document& doc = *viewer::FindDocument(viewer::FrontDocument());
    QPDFObjectHandle annots = doc.pageObjects[0].getKey("/Annots");
    QPDFObjectHandle link = annots.getArrayItem(annots.getArrayNItems() - 1);
    std::string rectKey = link.hasKey("/VisibleRect") ? "/VisibleRect" : "/InvisibleRect";
    return "/Border " + Show(doc, link.getKey("/Border")) + " /C " + Show(doc, link.getKey("/C")) + " " +
           rectKey + " " + Show(doc, link.getKey(rectKey)) + " /D " +
           Show(doc, link.getKey("/A").getKey("/D"));
  }
};

TEST_F(LinkWriterTest, SettingsGiveBorderColourHighlightAndDestination) {
  struct Case {
    const char* name;
    threadly::PageLinkSettings settings;  // only the appearance and destination keys matter
    const char* keys;
  } cases[] = {
      {"defaults: invisible, black, the current view",
       {.destType = 0, .fitType = 0},
       "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /XYZ 0 792 1]"},
      {"thick, dotted, visible, outline, blue",
       {.visible = 1, .highlight = 2, .color = 1, .width = 3, .style = 1, .blue = 65536},
       "/Border [0 0 3 [3]] /C [0 0 1] /VisibleRect /O /D [page 5 /XYZ 0 792 1]"},
      {"visible with width 0 gets width 1", {.visible = 1, .width = 0},
       "/Border [0 0 1] /C [0 0 0] /VisibleRect /N /D [page 5 /XYZ 0 792 1]"},
      {"invisible ignores the width, dotted stays", {.visible = 0, .width = 2, .style = 1},
       "/Border [0 0 0 [3]] /C [0 0 0] /InvisibleRect /N /D [page 5 /XYZ 0 792 1]"},
      {"inset", {.visible = 1, .highlight = 3, .width = 1},
       "/Border [0 0 1] /C [0 0 0] /VisibleRect /P /D [page 5 /XYZ 0 792 1]"},
      {"invert, invisible", {.highlight = 1},
       "/Border [0 0 0] /C [0 0 0] /InvisibleRect /I /D [page 5 /XYZ 0 792 1]"},
      {"a highlight outside the list is none", {.highlight = 7},
       "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /XYZ 0 792 1]"},
      {"custom colour components", {.red = 65280, .green = 32768},
       "/Border [0 0 0] /C [0.996094 0.5 0] /InvisibleRect /N /D [page 5 /XYZ 0 792 1]"},
      {"Fit View", {.fitType = 1}, "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /XYZ 0 792 1]"},
      {"Fit Page", {.fitType = 2}, "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /Fit]"},
      {"Fit Width", {.fitType = 3}, "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /FitH 792]"},
      {"Fit Heigth", {.fitType = 4}, "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /FitV 0]"},
      {"Fit Visible", {.fitType = 5}, "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /FitBH 792]"},
      {"Inherit Zoom: the crop box's corner less 5/65536, zoom kept", {.fitType = 6},
       "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /XYZ -7.62939e-05 792 null]"},
      {"a magnification outside the list fits the page", {.fitType = 9},
       "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 5 /Fit]"},
      {"None: the selection's own page", {.destType = 1, .fitType = 2},
       "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 1 /Fit]"},
      {"offset -2: printed page 5 leads to the third page", {.offset = -2},
       "/Border [0 0 0] /C [0 0 0] /InvisibleRect /N /D [page 3 /XYZ 0 792 1]"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteAndShow(c.settings), c.keys);
  }
}

}  // namespace
}  // namespace ombra::test
