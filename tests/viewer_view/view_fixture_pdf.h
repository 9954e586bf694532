// A four-page PDF whose words, fonts and annotations lie at known places,
// for the page view, word and selection tests.
//
// Page 1: media box [0 0 612 792], crop box [36 18 576 756] (offset from
// the media box, so at zoom 1 a page point (x, y) is the device point
// (x - 36, 756 - y)). Its words, in reading order:
//   0 "Alpha" 1 "beta" 2 "gamma"    Helvetica 12, baseline 700, from x 72
//   3 "delta" 4 "epsilon"           Helvetica 12, baseline 680, from x 72
//   5 "Zeta" 6 "eta"                Times-Bold 14, baseline 640, from x 72
//   7 "Theta"                       OmbraSans 10 (a font with a descriptor:
//                                   Ascent 905, CapHeight 716, XHeight 519),
//                                   baseline 600, from x 72
// and three annotations: 0 a Square [300 300 400 400], 1 a Square
// [350 350 450 450] (above the first where they overlap), 2 a Popup
// [100 100 200 200].
// Page 2: media box [0 0 612 792], no crop box: "Second page words",
// Helvetica 12, baseline 700, from x 72.
// Page 3: no words.
// Page 4: media box [0 0 612 792], crop box [50 40 562 752], /Rotate 90:
// "Turned", Helvetica 12, baseline 700, from x 100 (upright in page space).
#pragma once

#include <string>

namespace ombra::test {

inline constexpr double kCropLeft = 36;
inline constexpr double kCropBottom = 18;
inline constexpr double kCropRight = 576;
inline constexpr double kCropTop = 756;

void WriteViewFixturePdf(const std::string& path);

}  // namespace ombra::test
