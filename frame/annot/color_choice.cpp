/*
 * Holds the nine-entry colour table and turns a choice index, plus the custom channel values, into
 * Fixed components that ApplyColorChoice copies into settings fields.
 */
#include "frame/annot/color_choice.h"

namespace ombra::frame {

const ColorChoiceEntry ColorChoice[kColorChoiceCount] = {
    {"Black", 0, 0, 0},
    {"White", kFixedOne, kFixedOne, kFixedOne},
    {"Red", kFixedOne, 0, 0},
    {"Blue", 0, 0, kFixedOne},
    {"Green", 0, kFixedOne, 0},
    {"Cyan", 0, kFixedOne, kFixedOne},
    {"Magenta", kFixedOne, 0, kFixedOne},
    {"Yellow", kFixedOne, kFixedOne, 0},
    {"Custom...", 0, 0, 0},
};

namespace {

// Only the channel's low byte counts: 300 gives (300 & 0xFF) * 256 = 44 * 256 = 11264.
Fixed ChannelComponent(Int32 channel) { return static_cast<Fixed>((channel & 0xFF) * 256); }

}  // namespace

ColorComponents ColorChoiceComponents(Int32 index, Int32 r, Int32 g, Int32 b) {
  // The custom index is tested before the table, so its all-zero entry is never used.
  if (index == kCustomColorChoice) {
    return {ChannelComponent(r), ChannelComponent(g), ChannelComponent(b)};
  }
  // An index out of range falls back to red.
  if (index < 0 || index >= kColorChoiceCount) return {kFixedOne, 0, 0};
  const ColorChoiceEntry& entry = ColorChoice[index];
  return {entry.red, entry.green, entry.blue};
}

void ApplyColorChoice(Int32 index, Int32 r, Int32 g, Int32 b,
                      Int32& red, Int32& green, Int32& blue) {
  const ColorComponents c = ColorChoiceComponents(index, r, g, b);
  red = c.red;
  green = c.green;
  blue = c.blue;
}

}  // namespace ombra::frame
