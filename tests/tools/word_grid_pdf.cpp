/*
 * Builds the word-grid fixture. GridWord names each word, GridWordsBox gives the device rectangle
 * over a span of one line, and WriteWordGridPdf writes a two-page PDF placing each word at its
 * grid position. Both pages share one content stream, and only the first page lists the square
 * annotation.
 */
#include "tests/tools/word_grid_pdf.h"

#include "tests/fixtures/raw_pdf.h"

#include <stdexcept>
#include <vector>

namespace ombra::test {

std::string GridWord(int index) {
  const int column = index % kGridColumns;
  std::string word(1, static_cast<char>('a' + index / kGridColumns));
  word += static_cast<char>('0' + column / 10);
  word += static_cast<char>('0' + column % 10);
  return word;
}

// GridWordsBox(0, 2) gives baseline 700. That is left 36, top 792 - 716 = 76, right 128 + 30 =
// 158, bottom 792 - 692 = 100. A span over two lines or with last before first throws.
DeviceBox GridWordsBox(int first, int last) {
  const int line = first / kGridColumns;
  if (last / kGridColumns != line || last < first) throw std::logic_error("one line only");
  const int baseline = GridBaselineY(line);
  // From just left of the first word to past the end of the last one (no
  // word is wider than 22 points), from above the ascenders to below the
  // descenders; the next word starts 44 points after the last one's start.
  return DeviceBox{GridWordX(first % kGridColumns) - 4, kGridPageHeight - (baseline + 16),
                   GridWordX(last % kGridColumns) + 30, kGridPageHeight - (baseline - 8)};
}

void WriteWordGridPdf(const std::string& path) {
  std::string content;
  // Each word is its own text object with an absolute Td position, so no word's placement depends
  // on another.
  for (int w = 0; w < kGridWords; ++w) {
    content += "BT /F1 12 Tf " + std::to_string(GridWordX(w % kGridColumns)) + " " +
               std::to_string(GridBaselineY(w / kGridColumns)) + " Td (" + GridWord(w) +
               ") Tj ET\n";
  }
  const std::string rect = std::to_string(kGridAnnotRect[0]) + " " +
                           std::to_string(kGridAnnotRect[1]) + " " +
                           std::to_string(kGridAnnotRect[2]) + " " +
                           std::to_string(kGridAnnotRect[3]);
  // The references name objects by their place in this list, counted from 1. Pages is second, the
  // two pages are third and seventh, and both share font 4 and content stream 5. Annotation 6 sits
  // on the first page only.
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 7 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R "
      ">> >> /Contents 5 0 R /Annots [6 0 R] >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
      fixtures::StreamObject(content),
      "<< /Type /Annot /Subtype /Square /Rect [" + rect +
          "] /C [1 0 0] /T (Fixture) /Contents (A square) /P 3 0 R >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R "
      ">> >> /Contents 5 0 R >>",
  };
  fixtures::WriteRawPdf(objects, path);
}

}  // namespace ombra::test
