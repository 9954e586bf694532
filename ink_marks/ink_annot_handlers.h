// scribbet32's annotation handlers: the host draws, selects and moves ink
// marks of both subtypes ("VELK_scribbet" and the older "VELKScribbet")
// through them.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::scribbet {

// The last step of the init procedure: registers the handler for the
// current subtype (flags 0x10000) and for the older one (flags 0), both with
// a ValueProc answering 1.0. Answers true.
Bool16 RegisterInkAnnotHandlers();

// DoClick: selects the mark (when it is not the selection yet) and, while
// the button is down, lets the user drag its outline; a moved mark gets the
// new rectangle and every point moves by the same displacement. A click
// without movement changes nothing in the document. False without a page
// view, view document or "ColorInk" value; else true.
Bool16 ClickInkAnnotation(AnnotHandlerRecord* handler, Annot annot, PageView view, Int16 x,
                          Int16 y, Int16 flags, Int16 clicks);

// Draw: the n - 1 segments of a mark of n points in the annotation's colour,
// then the handles when it is the selection. A mark without "ColorInk" is
// not drawn.
void DrawInkAnnotation(AnnotHandlerRecord* handler, Annot annot, PageView view);

// NotifySelected: invalidates the device rectangle grown by its height / 8
// and draws the mark. NotifyDeselected: invalidates the four handles. Both
// leave alone a mark that is not on the view's current page.
void InkAnnotSelected(AnnotHandlerRecord* handler, Annot annot, PageView view);
void InkAnnotDeselected(AnnotHandlerRecord* handler, Annot annot, PageView view);

}  // namespace ombra::scribbet
