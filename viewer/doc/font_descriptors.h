// A font's metrics as its font descriptor in an open document gives them
// (PDModel.GetFontMetrics; font_metrics.h in viewer/view adds the standard
// fonts' metrics for a font without one).
//
// The font is found by name among the fonts of a page's resources
// (inherited from the page tree when the page has none), form XObjects'
// resources included; for a composite font its first descendant font
// holds the descriptor. The document's own objects are read, as they stand
// now: nothing is read again from the file.
#pragma once

#include <string>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// The metrics of the font named `fontName` (its /BaseFont without the
// slash) used by the 0-based page of an open document, from its
// descriptor: false, with `out` untouched, when the document is not open,
// the page is not in it, no font of that name on it has a descriptor, or
// its objects cannot be read. Never raises.
bool ReadFontDescriptor(Doc doc, Int32 pageNumber, const std::string& fontName, FontMetrics* out);

}  // namespace ombra::viewer
