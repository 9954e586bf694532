// A two-page PDF fixture whose words lie at known places: kGridLines lines
// of kGridColumns words each, in Helvetica 12, on a US Letter page (612 by
// 792, crop box = media box). Word w (0-based, reading order) is line
// w / kGridColumns, column w % kGridColumns; its baseline starts at page
// point (GridWordX(column), GridBaselineY(line)). Both pages show the same
// words; the first page also holds one square annotation whose rectangle is
// kGridAnnotRect, away from the words.
//
// At zoom 1 a page point (x, y) is the device point (x, 792 - y); the
// helpers below give device rectangles over whole words in those terms.
#pragma once

#include <string>


namespace ombra::test {

inline constexpr int kGridLines = 4;
inline constexpr int kGridColumns = 12;
inline constexpr int kGridWords = kGridLines * kGridColumns;
inline constexpr int kGridPageHeight = 792;

constexpr int GridWordX(int column) { return 40 + 44 * column; }
constexpr int GridBaselineY(int line) { return 700 - 40 * line; }

// The words, in reading order: a letter for the line and two digits for
// the column ("a00", "a01", ... "d11").
std::string GridWord(int index);

// The square annotation, in page space (left, bottom, right, top).
inline constexpr int kGridAnnotRect[4] = {480, 200, 560, 280};

// A device point inside the annotation, and one over no word and no
// annotation, at zoom 1.
inline constexpr int kGridAnnotDeviceX = 520;
inline constexpr int kGridAnnotDeviceY = kGridPageHeight - 240;
inline constexpr int kGridEmptyDeviceX = 300;
inline constexpr int kGridEmptyDeviceY = kGridPageHeight - 400;

// A device rectangle (left, top, right, bottom at zoom 1) that holds words
// first to last (inclusive) of one line, and no other word.
struct DeviceBox {
  int left;
  int top;
  int right;
  int bottom;
};
DeviceBox GridWordsBox(int first, int last);

// Writes the fixture to `path`.
void WriteWordGridPdf(const std::string& path);

}  // namespace ombra::test
