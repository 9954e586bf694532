// Annotation handlers (AcroView.RegisterAnnotHandler): the procedures a
// plug-in gives for the annotations of one subtype. The viewer keeps a copy
// of the record's words and its address (passed back as the procedures'
// first argument) by the subtype its type procedure names; a later
// registration for the same subtype replaces the earlier one. It calls:
//   DoClick           for a press on such an annotation that no tool took,
//   AdjustCursor      when the pointer moves over one and no tool set a cursor,
//   GetViewRect       for its device rectangle (GetAnnotDeviceRect, hit tests),
//   Draw              when the page view draws a pending area it touches,
//   NotifySelected / NotifyDeselected  when it joins or leaves the selection.
// A zero procedure word (or the callback of an unloaded plug-in) means the
// viewer's default: nothing, or the page rectangle for GetViewRect.
#pragma once

#include <string>

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct RegisteredAnnotHandler {
  AnnotHandlerRecord* record = nullptr;  // the plug-in's own, never read
  AnnotHandlerRecord words{};            // the copy the viewer reads
};

// The handler registered for a subtype, or null.
const RegisteredAnnotHandler* HandlerForSubtype(Atom subtype);
// The handler of an annotation's subtype, or null.
const RegisteredAnnotHandler* HandlerForAnnot(Annot annot);

// The annotation's rectangle on the device of a page view: the handler's
// GetViewRect when it has one, else the page rectangle converted.
DeviceRect AnnotDeviceRect(PageView view, Annot annot);

// The topmost annotation of the view's page whose device rectangle holds the
// point (edges included); popup annotations are passed over.
bool AnnotAtPoint(PageView view, Int16 x, Int16 y, Annot* out);

// Tells an annotation's handler that it joined (true) or left the selection
// of a document; nothing when the document has no page view or the subtype
// no handler.
void NotifyAnnotSelection(ViewDoc doc, Annot annot, bool selected);

// The registered handlers in subtype order, one line each: the subtype,
// the plug-in that registered it, the record's size and flags, and the
// procedure words that are set, by byte offset and name (the ValueProc with
// what it answers), e.g.
//   VELK_foldnook (foldnook32.api): size 68, flags 0x0; set: 8 DoClick,
//   12 AdjustCursor, 20 GetViewRect, 24 NotifyDeselected, 28 NotifySelected,
//   32 Draw, 40 GetType, 44, 48
std::string DescribeAnnotHandlers();

}  // namespace ombra::viewer
