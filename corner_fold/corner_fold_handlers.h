// foldnook32's annotation handlers: the host draws and selects folded
// corners of both subtypes ("VELK_foldnook" and the older "VELKFoldnook")
// through them. A fold cannot be dragged.
#pragma once

#include "frame/annot/selection_handle.h"
#include "frame/host/host_api.h"

namespace ombra::foldnook {

// The bitmap of the turned-down flap (32 x 32, 16 colours).
inline constexpr int kFoldBitmapId = 104;

// The last step of the init procedure: registers both records (flags 0, no
// ValueProc). Answers true.
Bool16 RegisterCornerFoldHandlers();

// DoClick: makes the fold the selection (when it is not yet) and shows its
// handles; there is no dragging. False only without a page view.
Bool16 ClickCornerFold(AnnotHandlerRecord* handler, Annot annot, PageView view, Int16 x, Int16 y,
                       Int16 flags, Int16 clicks);

// NotifySelected: fills the three handles. NotifyDeselected: invalidates
// the handles and the whole area of the fold grown as when it was placed.
// A fold that is not on the view's current page is left alone.
void CornerFoldSelected(AnnotHandlerRecord* handler, Annot annot, PageView view);
void CornerFoldDeselected(AnnotHandlerRecord* handler, Annot annot, PageView view);

// Draw: the picture of a fold whose dictionary holds the "VELK_foldnook"
// key (others stay invisible), then the handles when it is the selection.
void DrawCornerFoldAnnotation(AnnotHandlerRecord* handler, Annot annot, PageView view);

// The picture in a device rectangle: the background colour (host colour 23,
// or 50 % grey when the host draws without colour) over the square and a
// margin at its top and right, then bitmap 104 clipped to the triangle below
// the square's diagonal; copied as it is when the rectangle has the bitmap's
// size, else stretched. Whatever is taken is given back on every path.
void DrawCornerFold(PageView view, const DeviceRect* rect);

// Fills the three handles black or invalidates them.
void DrawFoldSelectionHandles(PageView view, const DeviceRect* rect, frame::HandleDrawing drawing);

}  // namespace ombra::foldnook
