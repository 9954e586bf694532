/*
 * Maps a colour index from Link Properties to the fixed-point components in the settings, and maps
 * the stored components back to a 24-bit colour for the custom colour dialog.
 */
#include "page_number_links/link_color_choice.h"

namespace ombra::threadly {

namespace {

struct Components {
  Fixed red;
  Fixed green;
  Fixed blue;
};

constexpr Components kNamedColors[] = {
    {0, 0, 0},                            // Black
    {0, 0, kFixedOne},                    // Blue
    {0, kFixedOne, 0},                    // Green
    {0, kFixedOne, kFixedOne},            // Cyan
    {kFixedOne, 0, 0},                    // Red
    {kFixedOne, 0, kFixedOne},            // Magenta
    {kFixedOne, kFixedOne, 0},            // Yellow
    {kFixedOne, kFixedOne, kFixedOne},    // White
};

// Example: 65280 / 256 gives 255. A full 65536 gives 256, and only its low byte, 0, is kept.
std::uint8_t Channel(Fixed component) { return static_cast<std::uint8_t>((component / 256) & 0xFF); }

}  // namespace

void ApplyLinkColorChoice(PageLinkSettings& settings, Int32 index, std::uint8_t red8,
                          std::uint8_t green8, std::uint8_t blue8) {
  // Red is the result for any index below 0 or above 8.
  Components c{kFixedOne, 0, 0};
  if (index >= 0 && index < kCustomLinkColor) {
    c = kNamedColors[index];
  } else if (index == kCustomLinkColor) {
    c = Components{red8 * 256, green8 * 256, blue8 * 256};
  }
  settings.red = c.red;
  settings.green = c.green;
  settings.blue = c.blue;
}

// Example: red 65280, green 0 and blue 32768 give 0x8000FF.
UInt32 StoredCustomColor(const PageLinkSettings& settings) {
  return UInt32{Channel(settings.red)} | UInt32{Channel(settings.green)} << 8 |
         UInt32{Channel(settings.blue)} << 16;
}

}  // namespace ombra::threadly
