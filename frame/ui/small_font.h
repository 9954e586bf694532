// The 6-point "Helv" font that several dialogs put on their small texts.
#pragma once

namespace ombra::frame {

inline constexpr const char kSmallFontFace[] = "Helv";
inline constexpr int kSmallFontPoints = 6;

// The font height for a vertical resolution in pixels per inch:
// -(dpi x 6) / 72, truncated toward zero (-8 at 96, -10 at 120).
int SmallFontHeight(int pixelsPerInchY);

}  // namespace ombra::frame
