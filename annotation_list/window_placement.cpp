/*
 * Converts between the list window's pixel rectangle and the stored settings, where the width and
 * height are kept in units of pixels divided by the screen scale. OpenSize multiplies them back,
 * StorePlacement divides and clamps them to a minimum, and CheckSavedPlacement resets a stored
 * rectangle that would open off screen.
 */
#include "annotation_list/window_placement.h"

#include <algorithm>

#include "annotation_list/list_ids.h"
#include "platform/window.h"

namespace ombra::glintlist {

SIZE OpenSize(const AnnotListSettings& settings, Scale scale) {
  return SIZE{static_cast<LONG>(static_cast<float>(settings.right - settings.left) * scale.x),
              static_cast<LONG>(static_cast<float>(settings.bottom - settings.top) * scale.y)};
}

void StorePlacement(AnnotListSettings* settings, const RECT& windowRect, Scale scale) {
  // Example: a width of 600 pixels at scale.x 1.5 stores 400 units, and OpenSize turns that back
  // into 600 pixels.
  const int widthUnits = static_cast<int>(static_cast<float>(windowRect.right - windowRect.left) / scale.x);
  const int heightUnits = static_cast<int>(static_cast<float>(windowRect.bottom - windowRect.top) / scale.y);
  settings->top = windowRect.top;
  settings->left = windowRect.left;
  settings->bottom = settings->top + std::max(heightUnits, kMinimumHeightUnits);
  settings->right = settings->left + std::max(widthUnits, kMinimumWidthUnits);
}

bool PlacementOffScreen(const AnnotListSettings& settings, int screenWidth, int screenHeight) {
  // Within a 5-pixel margin of an edge counts as off screen, and so does an empty or inverted
  // rectangle.
  return settings.top >= screenHeight - 5 || settings.bottom <= 5 || settings.right <= 5 ||
         settings.left >= screenWidth - 5 || settings.bottom <= settings.top || settings.right <= settings.left;
}

void ResetPlacement(AnnotListSettings* settings) {
  // The default is 482 by 204 units at (100, 100).
  settings->top = 100;
  settings->left = 100;
  settings->bottom = 304;
  settings->right = 582;
}

void CheckSavedPlacement(AnnotListSettings* settings) {
  if (PlacementOffScreen(*settings, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)))
    ResetPlacement(settings);
}

}  // namespace ombra::glintlist
