/*
 * Builds fixture documents for the scan tests and reads the session's printed output back into
 * comparable lines. Line and WriteLinesPdf put given text lines on page 1 of a many-page document.
 * OutputBlock cuts one dump out of the whole output. LinksAsWords takes two such blocks, the words
 * of page 1 and its annotations, and names each link by the words whose centres fall inside its
 * rectangle.
 */
#include "tests/text_scans/scan_session.h"

#include <regex>
#include <sstream>

namespace ombra::test {

// Callers give y before x so that x, font and size can default; TextLine itself is ordered text,
// x, y.
fixtures::TextLine Line(const std::string& text, double y, double x, const std::string& font, double size) {
  return fixtures::TextLine{text, x, y, font, size};
}

std::string WriteLinesPdf(const std::string& folder, const std::vector<fixtures::TextLine>& lines,
                          int pages) {
  fixtures::DocSpec spec = fixtures::ManyPages(pages);
  // Only page 1's lines are replaced. The file name is fixed, so a second call in the same folder
  // writes over the first.
  spec.pages.front().lines = lines;
  const std::string path = folder + "/lines.pdf";
  fixtures::WritePdf(spec, path);
  return path;
}

std::vector<std::string> OutputBlock(const std::string& out, const std::string& from) {
  std::vector<std::string> block;
  std::istringstream in(out);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // Blanks are trimmed only for the tests below; the pushed line keeps its indentation. For an
    // all-blank line, find_first_not_of gives npos, which is clamped to the size and yields an
    // empty string.
    const std::string trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    // The end test comes before the start test, so the starting line is always kept and the block
    // ends at the first command echo after it.
    if (inside && trimmed.rfind("> ", 0) == 0) break;
    if (!inside && trimmed.rfind(from, 0) == 0) inside = true;
    if (inside) block.push_back(line);
  }
  return block;
}

std::vector<std::string> LinksAsWords(const std::string& out) {
  struct Box {
    std::string text;
    double cx, cy;
  };
  std::vector<Box> words;
  static const std::regex kWord(R"re(^\s+\d+ "(.*)" \[([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)\])re");
  for (const std::string& line : OutputBlock(out, "words of page 1:")) {
    std::smatch m;
    if (!std::regex_search(line, m, kWord)) continue;
    // Each word is reduced to the centre of its box: the means of its two x and two y values.
    words.push_back({m[1], (std::stod(m[2]) + std::stod(m[4])) / 2, (std::stod(m[3]) + std::stod(m[5])) / 2});
  }
  std::vector<std::string> links;
  static const std::regex kLink(R"re(^\s+\d+ Link rect=([-\d.]+),([-\d.]+),([-\d.]+),([-\d.]+) .*-> (.*)$)re");
  bool onPage1 = false;
  for (const std::string& line : OutputBlock(out, "page 1:")) {
    // Page headers switch `onPage1`, so links listed under later pages are skipped.
    if (line.rfind("page ", 0) == 0) onPage1 = line.rfind("page 1:", 0) == 0;
    std::smatch m;
    if (!onPage1 || !std::regex_search(line, m, kLink)) continue;
    const double left = std::stod(m[1]), top = std::stod(m[2]), right = std::stod(m[3]),
                 bottom = std::stod(m[4]);
    std::string covered;
    for (const Box& w : words) {
      // A word is covered when its centre lies between left and right and between bottom and top,
      // where top is the larger y.
      if (w.cx < left || w.cx > right || w.cy < bottom || w.cy > top) continue;
      covered += (covered.empty() ? "" : " ") + w.text;
    }
    links.push_back(covered + " -> " + std::string(m[5]));
  }
  return links;
}

}  // namespace ombra::test
