// Mouse input as a scripted user gives it.
//
// A gesture is a path of device points of the front page view: a click is
// one point, a drag two, a stroke any number. The gesture runs like this:
//   1. The pointer moves to the first point: the cursor is adjusted there
//      (AdjustCursorAt).
//   2. The button goes down at the first point and the press is offered to
//      the active tool's click procedure (flags: the modifier keys, clicks 1)
//      when the tool's enabled procedure answers true (a tool without one is
//      enabled). When the tool answers false, is disabled, or no tool of a
//      plug-in is active, the press goes to
//      the annotation under the point: the DoClick procedure of its
//      subtype's handler (annot_handlers.h). Nobody else takes it.
//   3. While the press is handled, the button follows the path:
//      IsMouseButtonDown moves the pointer to the next point of the path and
//      answers true, and answers false (the button is released at the last
//      point) once every point was visited; GetMousePosition answers where
//      the pointer is. DragNewRect and DragExistingRect run the rest of the
//      path at once and release the button at its last point.
//   4. When the click procedure returns, the button is up at the last point.
// Outside a gesture the button is up and the pointer rests where the last
// gesture or move left it.
#pragma once

#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct DevicePoint {
  Int16 x = 0;
  Int16 y = 0;
};

struct InputState {
  std::vector<DevicePoint> path;  // the gesture in progress
  std::size_t next = 0;           // the next path point IsMouseButtonDown visits
  bool buttonDown = false;
  DevicePoint position;           // where the pointer is
};

// Who took a press.
struct PressResult {
  enum class Taker { kNobody, kTool, kAnnotation };
  Taker taker = Taker::kNobody;
  std::string name;               // the tool's type or the annotation's subtype
};

// Runs a gesture on a page view (raises kErrBadArgument for an empty path).
PressResult RunGesture(PageView view, const std::vector<DevicePoint>& path);

// Moves the pointer over the view without pressing: AdjustCursorAt.
void MovePointer(PageView view, DevicePoint point);

// Asks the active tool's cursor procedure (when the tool is enabled), then
// the handler of the annotation under the point, to set the cursor; when
// neither does, the viewer shows its arrow (stock cursor 0).
void AdjustCursorAt(PageView view, DevicePoint point);

}  // namespace ombra::viewer
