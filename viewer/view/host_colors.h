// The viewer's own drawing colours (AcroView.GetHostColor) and whether it
// draws in colour at all (AcroView.IsHostColorOn).
//
// Colour 23 is the background of a document window around its pages (light
// grey, 0.75 in each channel): what a folded page corner uncovers. Any other
// number answers 50 % grey. The answered record belongs to the viewer and
// stays valid until the viewer is reset. The viewer draws in colour unless a
// test or the session command `host-colors off` says otherwise.
#pragma once

#include <map>

#include "frame/host/host_api.h"

namespace ombra::viewer {

inline constexpr Int32 kWindowBackgroundColor = 23;

struct HostColorState {
  bool colorOn = true;
  std::map<Int32, Color> colors;  // made on first use, stable addresses
};

void SetHostColorOn(bool on);

}  // namespace ombra::viewer
