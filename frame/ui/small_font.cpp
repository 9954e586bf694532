/*
 * Builds the small dialog font from the dialog's vertical resolution and puts it on controls by
 * id.
 */
#include "frame/ui/small_font.h"

#include "platform/classlib.h"

namespace ombra::frame {

// A negative height asks the font mapper to match the character height rather than the cell
// height; at 144 pixels per inch the height is -12.
int SmallFontHeight(int pixelsPerInchY) { return -(pixelsPerInchY * kSmallFontPoints) / 72; }

void CreateSmallFont(CFont& font, CWnd& dialog, int weight) {
  CDC* dc = dialog.GetDC();
  const int pixelsPerInch = dc != nullptr ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
  if (dc != nullptr) dialog.ReleaseDC(dc);
  font.CreateFont(SmallFontHeight(pixelsPerInch), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  VARIABLE_PITCH | FF_SWISS, kSmallFontFace);
}

void SetFontOnControl(CWnd& dialog, int id, CFont& font) {
  if (id == 0) return;
  if (CWnd* control = dialog.GetDlgItem(id)) control->SetFont(&font, TRUE);
}

}  // namespace ombra::frame
