// The 6-point "Helv" font that several dialogs put on their small texts.
#pragma once

class CFont;
class CWnd;

namespace ombra::frame {

inline constexpr const char kSmallFontFace[] = "Helv";
inline constexpr int kSmallFontPoints = 6;

// The font height for a vertical resolution in pixels per inch:
// -(dpi x 6) / 72, truncated toward zero (-8 at 96, -10 at 120).
int SmallFontHeight(int pixelsPerInchY);

// Makes the small font into `font` for the resolution of the dialog's
// device context (96 pixels per inch without one): variable pitch, Swiss
// family, ANSI, of the weight given (0, the default, leaves it to the font
// mapper; the date dialog asks for normal weight, 400).
void CreateSmallFont(CFont& font, CWnd& dialog, int weight = 0);

// Sets the font, with redraw, on the dialog's control `id` when it exists.
void SetFontOnControl(CWnd& dialog, int id, CFont& font);

}  // namespace ombra::frame
