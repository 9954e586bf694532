/*
 * Writes the four-page PDF laid out in view_fixture_pdf.h as raw objects: a catalog and page tree,
 * four pages, three fonts and a font descriptor, two content streams per text page set, and three
 * annotations on page 1. WriteRawPdf numbers the objects by their place in the list, so every "N 0
 * R" reference here must name the element at position N - 1.
 */
#include "tests/viewer_view/view_fixture_pdf.h"

#include "tests/fixtures/raw_pdf.h"

#include <stdexcept>
#include <vector>

namespace ombra::test {

namespace {

// A PDF array of `count` equal widths, blanks between them: Widths(3, 500) gives "[500 500 500]"
// and a count of 0 gives "[]".
std::string Widths(int count, int width) {
  std::string w = "[";
  for (int i = 0; i < count; ++i) w += (i ? " " : "") + std::to_string(width);
  return w + "]";
}

}  // namespace

void WriteViewFixturePdf(const std::string& path) {
  // Each text object sets its font and size, moves to x 72 on its baseline and shows one line;
  // these baselines and fonts fix the word boxes the tests check.
  const std::string page1 =
      "BT /F1 12 Tf 72 700 Td (Alpha beta gamma) Tj ET\n"
      "BT /F1 12 Tf 72 680 Td (delta epsilon) Tj ET\n"
      "BT /F2 14 Tf 72 640 Td (Zeta eta) Tj ET\n"
      "BT /F3 10 Tf 72 600 Td (Theta) Tj ET\n";
  const std::string page2 = "BT /F1 12 Tf 72 700 Td (Second page words) Tj ET\n";
  const std::string page4 = "BT /F1 12 Tf 100 700 Td (Turned) Tj ET\n";
  // Every page with text shares these resources, so /F1, /F2 and /F3 name objects 6, 7 and 8 on
  // any of them.
  const std::string resources =
      "/Resources << /Font << /F1 6 0 R /F2 7 0 R /F3 8 0 R >> >>";
  // The order of /Kids, not the object numbers, makes the page order: object 15, listed last, is
  // page 4. Object 5 has neither resources nor contents, so page 3 has no words. Object 8's
  // /Widths needs 126 - 32 + 1 = 95 entries to cover /FirstChar to /LastChar.
  const std::vector<std::string> objects = {
      /* 1 */ "<< /Type /Catalog /Pages 2 0 R >>",
      /* 2 */ "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 15 0 R] /Count 4 >>",
      /* 3 */ "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /CropBox [36 18 576 756] " +
          resources + " /Contents 10 0 R /Annots [12 0 R 13 0 R 14 0 R] >>",
      /* 4 */ "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] " + resources +
          " /Contents 11 0 R >>",
      /* 5 */ "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
      /* 6 */ "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
      /* 7 */ "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Bold /Encoding /WinAnsiEncoding >>",
      /* 8 */ "<< /Type /Font /Subtype /TrueType /BaseFont /OmbraSans /FirstChar 32 /LastChar 126 "
              "/Widths " + Widths(95, 500) +
          " /Encoding /WinAnsiEncoding /FontDescriptor 9 0 R >>",
      /* 9 */ "<< /Type /FontDescriptor /FontName /OmbraSans /Flags 32 "
              "/FontBBox [-100 -250 1100 950] /ItalicAngle 0 /Ascent 905 /Descent -212 "
              "/CapHeight 716 /XHeight 519 /StemV 80 >>",
      /* 10 */ fixtures::StreamObject(page1),
      /* 11 */ fixtures::StreamObject(page2),
      /* 12 */ "<< /Type /Annot /Subtype /Square /Rect [300 300 400 400] /T (Lower) >>",
      /* 13 */ "<< /Type /Annot /Subtype /Square /Rect [350 350 450 450] /T (Upper) >>",
      /* 14 */ "<< /Type /Annot /Subtype /Popup /Rect [100 100 200 200] /Open false >>",
      /* 15 */ "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /CropBox [50 40 562 752] "
               "/Rotate 90 " + resources + " /Contents 16 0 R >>",
      /* 16 */ fixtures::StreamObject(page4),
  };
  fixtures::WriteRawPdf(objects, path);
}

}  // namespace ombra::test
