// The list window's placement: the saved rectangle of the settings record
// (top and left in screen pixels; bottom and right add the size in 1/96
// inch, so the size does not depend on the screen's resolution), and the
// conversions between 1/96 inch and pixels. A scale is the device's pixels
// per inch divided by 96, in single precision; pixel and unit results are
// truncated toward zero.
#pragma once

#include "annotation_list/annot_list_settings.h"
#include "platform/types.h"

namespace ombra::glintlist {

struct Scale {
  float x;
  float y;
};

inline Scale ScaleOf(int dpiX, int dpiY) {
  return Scale{static_cast<float>(dpiX) / 96.0f, static_cast<float>(dpiY) / 96.0f};
}

// The window's width and height in pixels from the saved rectangle.
SIZE OpenSize(const AnnotListSettings& settings, Scale scale);

// Stores the placement of a closing window (its screen rectangle): the size
// in units raised to at least 482 by 204.
void StorePlacement(AnnotListSettings* settings, const RECT& windowRect, Scale scale);

// Whether the saved rectangle lies off a screen of this size: top at least
// height - 5, bottom at most 5, right at most 5, or left at least width - 5;
// and a rectangle whose bottom is not below its top, or whose right is not
// right of its left (no window could stand there).
bool PlacementOffScreen(const AnnotListSettings& settings, int screenWidth, int screenHeight);

// The defaults: top 100, left 100, bottom 304, right 582.
void ResetPlacement(AnnotListSettings* settings);

// CheckSavedPlacement: puts the saved rectangle back to its defaults when it
// lies off the screen (GetSystemMetrics).
void CheckSavedPlacement(AnnotListSettings* settings);

}  // namespace ombra::glintlist
