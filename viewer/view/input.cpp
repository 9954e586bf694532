/*
 * Drives scripted mouse gestures on page views, keeping the pointer, the button and the path still
 * to visit in the shared InputState. RunGesture adjusts the cursor at the first point, then
 * OfferPress holds a GestureScope while it offers the press to the active tool and, failing that,
 * to the annotation handler under the point. Procedures called during the press read the button
 * through IsMouseButtonDown, GetMousePosition and the drag calls, which consume the path. The
 * scope's end releases the button at the last point on every return path.
 */
#include "viewer/view/input.h"

#include <algorithm>
#include <cstdint>

#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/modifier_keys.h"
#include "viewer/ui/tools.h"
#include "viewer/view/annot_handlers.h"
#include "viewer/view/cursors.h"
#include "viewer/view/page_views.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

namespace {

InputState& Input() { return Views().input; }

// Puts the button up at the end of the gesture, however the press ended.
class GestureScope {
 public:
  // Needs a non-empty path, since front() on an empty one is undefined; RunGesture checks this
  // before any scope is built.
  explicit GestureScope(const std::vector<DevicePoint>& path) {
    InputState& in = Input();
    in.path = path;
    in.next = 0;
    in.buttonDown = true;
    in.position = path.front();
  }
  ~GestureScope() {
    InputState& in = Input();
    // Reads the last point before clearing, so the pointer rests there even if a drag already
    // consumed the path; the cleared state makes IsMouseButtonDown answer false afterwards.
    if (!in.path.empty()) in.position = in.path.back();
    in.path.clear();
    in.next = 0;
    in.buttonDown = false;
  }
  GestureScope(const GestureScope&) = delete;
  GestureScope& operator=(const GestureScope&) = delete;
};

std::string AtomName(Atom atom) {
  // A null text becomes an empty name so it can still be joined into messages.
  const char* text = AtomText(atom);
  return text != nullptr ? text : "";
}

// Where the button comes up when a drag runs the rest of the gesture.
DevicePoint FinishDrag() {
  InputState& in = Input();
  DevicePoint end = in.position;
  // If IsMouseButtonDown has already walked past the end, the button is up and the end is where
  // the pointer stopped; setting next to the size marks every point visited.
  if (in.buttonDown && !in.path.empty()) end = in.path.back();
  in.next = in.path.size();
  in.buttonDown = false;
  in.position = end;
  return end;
}

Int16 Offset(Int16 value, int delta) {
  // Adds in int and clamps to the Int16 range: an edge at 32000 dragged by +1000 ends at 32767
  // instead of wrapping.
  return static_cast<Int16>(std::clamp(value + delta, -32768, 32767));
}

// The tool's enabled procedure, asked before the tool gets a press or a
// cursor question; a tool without one is enabled.
bool ToolEnabled(ToolRecord* tool) {
  if (tool->enabled == 0) return true;
  auto enabled = CallbackAs<ItemProc>(tool->enabled);
  // A nonzero callback that does not resolve counts as disabled, as does a procedure whose
  // dispatch reports failure.
  if (enabled == nullptr) return false;
  Bool16 answer = 0;
  // The client data is kept as an integer field and turned back into a pointer through uintptr_t.
  void* clientData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(tool->enabledClientData));
  if (!Dispatch("the enabled procedure of the tool \"" + ToolName(tool) + "\"",
                [&] { answer = enabled(clientData); })) {
    return false;
  }
  return answer != 0;
}

// The active tool when it has the procedure and is enabled, else null.
ToolRecord* ActiveToolWith(Callback ToolRecord::*proc) {
  ToolRecord* tool = impl::AcroView::GetActiveTool();
  // The member pointer lets one check serve both the click and the cursor slot: the slot must be
  // set and the tool enabled.
  if (tool == nullptr || tool->*proc == 0 || !ToolEnabled(tool)) return nullptr;
  return tool;
}

}  // namespace

namespace {

// Offers the press at the gesture's first point to the tool, then to the
// annotation under it, while the button follows the path.
PressResult OfferPress(PageView view, const std::vector<DevicePoint>& path) {
  const DevicePoint at = path.front();
  PressResult result;
  // Declared before any callback runs, so the button comes up at the last point on every return
  // below.
  GestureScope gesture(path);
  // The modifier keys are read once and passed to both the tool and the annotation handler; the
  // click count is always 1.
  const auto flags = static_cast<Int16>(CurrentModifierKeys());
  if (ToolRecord* tool = ActiveToolWith(&ToolRecord::click)) {
    if (auto click = CallbackAs<ToolClickProc>(tool->click)) {
      Bool16 handled = 0;
      Dispatch("the click procedure of the tool \"" + ToolName(tool) + "\"",
               [&] { handled = click(tool, view, at.x, at.y, flags, 1); });
      // Only a nonzero answer ends the offer; zero, or a failed dispatch that leaves handled at 0,
      // falls through to the annotation.
      if (handled != 0) {
        result.taker = PressResult::Taker::kTool;
        result.name = ToolName(tool);
        return result;
      }
    }
  }
  if (!IsViewHandle(view, ViewHandleKind::kPageView)) return result;  // the tool closed it
  Annot annot{};
  if (!AnnotAtPoint(view, at.x, at.y, &annot)) return result;
  const RegisteredAnnotHandler* handler = HandlerForAnnot(annot);
  if (handler == nullptr) return result;
  auto click = CallbackAs<AnnotClickProc>(handler->words.doClick);
  if (click == nullptr) return result;
  AnnotHandlerRecord* record = handler->record;
  // The subtype names both the dispatch in error text and the taker in the result.
  const std::string subtype = AtomName(impl::PDModel::GetAnnotSubtype(annot));
  Bool16 handled = 0;
  Dispatch("the DoClick procedure of the \"" + subtype + "\" annotation handler",
           [&] { handled = click(record, annot, view, at.x, at.y, flags, 1); });
  // A handler answering 0 leaves the result at kNobody with an empty name.
  if (handled != 0) {
    result.taker = PressResult::Taker::kAnnotation;
    result.name = subtype;
  }
  return result;
}

}  // namespace

PressResult RunGesture(PageView view, const std::vector<DevicePoint>& path) {
  ExpectPageView(view);
  if (path.empty()) RaiseHostError(kErrBadArgument, "a gesture needs at least one point");
  // Refuses nesting, such as a click procedure that starts another gesture while the button is
  // down.
  if (Input().buttonDown) RaiseHostError(kErrBadArgument, "a gesture is already in progress");
  AdjustCursorAt(view, path.front());
  // The cursor is adjusted with the button still up, before the scope marks it down.
  const PressResult result = OfferPress(view, path);
  // As a host paints after a press: what the press invalidated is drawn now.
  if (IsViewHandle(view, ViewHandleKind::kPageView)) DrawPending(ExpectPageView(view));
  return result;
}

void MovePointer(PageView view, DevicePoint point) {
  ExpectPageView(view);
  // Pointer moves are refused while a press is being handled; only the gesture's path moves the
  // pointer then.
  if (Input().buttonDown) RaiseHostError(kErrBadArgument, "the button is down");
  Input().position = point;
  AdjustCursorAt(view, point);
}

void AdjustCursorAt(PageView view, DevicePoint point) {
  Bool16 set = 0;
  if (ToolRecord* tool = ActiveToolWith(&ToolRecord::adjustCursor)) {
    if (auto adjust = CallbackAs<ToolCursorProc>(tool->adjustCursor)) {
      Dispatch("the cursor procedure of the tool \"" + ToolName(tool) + "\"",
               [&] { set = adjust(tool, view, point.x, point.y); });
    }
  }
  // The annotation is asked only when the tool left the cursor unset and the view is still live,
  // since the tool's procedure may have closed it.
  if (set == 0 && IsViewHandle(view, ViewHandleKind::kPageView)) {
    Annot annot{};
    if (AnnotAtPoint(view, point.x, point.y, &annot)) {
      const RegisteredAnnotHandler* handler = HandlerForAnnot(annot);
      if (handler != nullptr) {
        if (auto adjust = CallbackAs<AnnotCursorProc>(handler->words.adjustCursor)) {
          AnnotHandlerRecord* record = handler->record;
          Dispatch("the AdjustCursor procedure of an annotation handler",
                   [&] { set = adjust(record, annot, view, point.x, point.y); });
        }
      }
    }
  }
  // Falls back to the arrow whenever neither procedure answered nonzero.
  if (set == 0) ShowCursor(StockCursorHandle(kArrowCursorId));
}

namespace impl::AcroView {

Bool16 IsMouseButtonDown() {
  InputState& in = Input();
  if (!in.buttonDown) return 0;
  // Each call advances one point. For a two-point drag the calls answer true at the first point,
  // true at the second, then false with the button released; later calls keep answering false.
  if (in.next < in.path.size()) {
    in.position = in.path[in.next++];
    return 1;
  }
  in.buttonDown = false;
  return 0;
}

void GetMousePosition(PageView view, Int16* x, Int16* y) {
  ExpectPageView(view);
  const DevicePoint p = Input().position;
  // A null slot is skipped, so a caller can ask for one coordinate alone.
  if (x != nullptr) *x = p.x;
  if (y != nullptr) *y = p.y;
}

void DragNewRect(PageView view, Int16 x, Int16 y, DeviceRect* out) {
  ExpectPageView(view);
  if (out == nullptr) RaiseHostError(kErrBadArgument, "DragNewRect: no rectangle slot given");
  const DevicePoint end = FinishDrag();
  *out = DeviceRect{std::min(x, end.x), std::min(y, end.y), std::max(x, end.x), std::max(y, end.y)};
}

void DragExistingRect(PageView view, Int16 x, Int16 y, const DeviceRect* start, DeviceRect* out,
                      Int32, Int32) {
  ExpectPageView(view);
  if (start == nullptr || out == nullptr) {
    RaiseHostError(kErrBadArgument, "DragExistingRect: a rectangle is missing");
  }
  const DevicePoint end = FinishDrag();
  // The start rectangle moves by the end point minus the anchor: anchor (10,10) and end (15,7)
  // shift it by 5 and -3. The two trailing Int32 parameters are ignored.
  const int dx = end.x - x;
  const int dy = end.y - y;
  const DeviceRect from = *start;
  *out = DeviceRect{Offset(from.left, dx), Offset(from.top, dy), Offset(from.right, dx),
                    Offset(from.bottom, dy)};
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
