// The annotation-handler record of the two deliverables whose marks the host
// draws through them (scribbet32, foldnook32), and the handler procedures
// both share.
//
// Each deliverable registers two records: one for its current subtype
// ("VELK_" + word, named by the tool's type procedure) and one for its older
// subtype ("VELK" + product name, e.g. "VELKScribbet"). The records are
// static and live as long as the library; every procedure word holds a
// callback made with the library's extension identifier.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

// What differs between the deliverables' records.
struct AnnotHandlerProcs {
  AnnotClickProc click = nullptr;
  AnnotSelectProc deselected = nullptr;
  AnnotSelectProc selected = nullptr;
  AnnotDrawProc draw = nullptr;
  UInt32 currentFlags = 0;        // `flags` of the current record (the legacy one has 0)
  bool valueProcAnswersOne = false;  // ValueProc = ReturnFixedOne in both records, else 0
};

// The record of the current subtype (legacy false) or of the older one: the
// words above, AnnotAdjustCursor, GetAnnotViewRect, GetToolType or
// GetLegacyAnnotType, and DoNothing twice; every other word 0.
AnnotHandlerRecord MakeAnnotHandlerRecord(const AnnotHandlerProcs& procs, bool legacy);

// Fills the two static records and registers them with
// AcroView.RegisterAnnotHandler, current first. Answers true.
Bool16 RegisterAnnotHandlers(const AnnotHandlerProcs& procs);

// The shared procedures.
// Shows the host's own cursor (AcroView.SetCursor with a null cursor); true.
Bool16 AnnotAdjustCursor(AnnotHandlerRecord* handler, Annot annot, PageView view, Int16 x, Int16 y);
// The annotation's rectangle in device space (PDModel.GetAnnotRect,
// AcroView.PageRectToDevice).
void GetAnnotViewRect(AnnotHandlerRecord* handler, PageView view, Annot annot, DeviceRect* out);
// The atom of the older subtype ("VELK" + product name), looked up first and
// made only when the host does not know the name yet.
Atom GetLegacyAnnotType(AnnotHandlerRecord* handler);
// The name of the older subtype ("VELKScribbet").
const char* LegacyAnnotTypeName();
// The two procedure words the host requires to be set: they do nothing.
Bool16 DoNothing(AnnotHandlerRecord* handler);
// 1.0 (0x10000).
Fixed ReturnFixedOne(AnnotHandlerRecord* handler, Annot annot);

// The annotation's index among those of the page view's current page, or
// -1 (also when the view shows no page).
Int32 AnnotIndexOnViewPage(PageView view, Annot annot);

}  // namespace ombra::frame
