// Where a corner fold lies and how its picture is laid out: the mark's
// square at the top right of the page box, the areas painted and redrawn
// around it, its selection handles and the clip polygon of the flap.
#pragma once

#include <array>

#include "frame/host/host_api.h"
#include "platform/types.h"

namespace ombra::foldnook {

// The mark's rectangle for a page box: left = right - 29, top = top + 1,
// right = right + 3, bottom = top - 31 (a 32 x 32 square 3 units right of
// and 1 unit above the box's top right corner).
FixedRect CornerFoldRect(const FixedRect& pageBox);

// The area redrawn around a fold's device rectangle when it is placed or
// leaves the selection: top 2 pixels up, bottom 2 down, right 5 out.
DeviceRect FoldRedrawArea(const DeviceRect& rect);

// The background painted under the picture: the square and 4 pixels more
// at the top and at the right.
DeviceRect FoldBackgroundArea(const DeviceRect& rect);

// The three handles of a selected fold: top left, bottom left, bottom
// right (none at top right).
std::array<DeviceRect, 3> FoldHandleSquares(const DeviceRect& rect);

// The clip polygon of the flap, for the square at window pixel (x0, y0) of
// size w x h: the triangle below its diagonal from top left to bottom
// right, with a margin; six points, the last equal to the first.
std::array<POINT, 6> FoldClipPolygon(int x0, int y0, int w, int h);

}  // namespace ombra::foldnook
