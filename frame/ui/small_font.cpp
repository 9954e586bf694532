#include "frame/ui/small_font.h"

namespace ombra::frame {

int SmallFontHeight(int pixelsPerInchY) { return -(pixelsPerInchY * kSmallFontPoints) / 72; }

}  // namespace ombra::frame
