// Font metrics for PDModel.GetFontMetrics (the 44-byte FontMetrics record of
// host_api.h, in thousandths of the font size).
//
// A font's values come from its font descriptor in the document
// (viewer/doc/font_descriptors.h: found through the resources of a page that
// uses it, form XObjects included, and for a composite font through its
// descendant font) where it has one; a font
// without a descriptor gets the metrics of the standard font its name
// stands for (the 14 base fonts, their common aliases such as Arial or
// TimesNewRoman, subset prefixes ignored), and any other font those of
// Helvetica, as a viewer substitutes it.
#pragma once

#include <string>

#include "frame/host/host_api.h"
#include "viewer/view/page_text.h"

namespace ombra::viewer {

// The metrics of a standard font by name (aliases and subset prefixes
// understood); Helvetica's for a name that stands for none of them.
FontMetrics StandardFontMetrics(const std::string& name);

// The metrics of a font read from a document (read once, then kept).
const FontMetrics& MetricsOf(TextFont& font);

}  // namespace ombra::viewer
