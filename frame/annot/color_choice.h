// The common nine-entry colour choice of the ink and link-display
// deliverables' Preferences (the link deliverable has an order of its own).
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

struct ColorChoiceEntry {
  const char* text;  // as the Preferences combo box shows it
  Fixed red;
  Fixed green;
  Fixed blue;
};

inline constexpr int kColorChoiceCount = 9;
inline constexpr int kCustomColorChoice = 8;

// Index 0 to 8 in combo-box order; the components of "Custom..." (index 8)
// come from the channel values given to ApplyColorChoice and are 0 here.
extern const ColorChoiceEntry ColorChoice[kColorChoiceCount];

struct ColorComponents {
  Fixed red;
  Fixed green;
  Fixed blue;
};

// The components of choice `index`. For the custom choice each component is
// the low byte of its channel value times 256 (255 gives 0xFF00). Any index
// outside 0 to 8, negative ones included, gives red.
ColorComponents ColorChoiceComponents(Int32 index, Int32 r, Int32 g, Int32 b);

// Stores the components of choice `index` into the deliverable's red, green
// and blue settings fields (memory only: the Preferences OK writes them).
void ApplyColorChoice(Int32 index, Int32 r, Int32 g, Int32 b,
                      Int32& red, Int32& green, Int32& blue);

}  // namespace ombra::frame
