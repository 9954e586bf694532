// The link plug-in's own colour list (combo 324 of Link Properties, in this
// order), which differs from the common colour choice of the other
// plug-ins: Black, Blue, Green, Cyan, Red, Magenta, Yellow, White, Custom...
#pragma once

#include <cstdint>

#include "frame/host/host_api.h"
#include "page_number_links/page_link_settings.h"

namespace ombra::threadly {

inline constexpr Int32 kCustomLinkColor = 8;

// Sets `red`, `green` and `blue` of the settings for a colour index: the
// eight named colours as full (65536) or no components; index 8 the custom
// channels times 256 (255 gives 65280); any other index red.
void ApplyLinkColorChoice(PageLinkSettings& settings, Int32 index, std::uint8_t red8,
                          std::uint8_t green8, std::uint8_t blue8);

// The 24-bit colour (red in the low byte) of the stored components, each
// taken as its channel times 256.
UInt32 StoredCustomColor(const PageLinkSettings& settings);

}  // namespace ombra::threadly
