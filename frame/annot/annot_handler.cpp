/*
 * Builds the two handler records from a deliverable's own procedures plus the shared ones, and
 * registers both with the host. The records differ only in flags and type procedure: the current
 * one answers the tool's type atom, and the legacy one answers the atom of "VELK" plus the product
 * name.
 */
#include "frame/annot/annot_handler.h"

#include <cstring>
#include <string>

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/tool/tool_layer.h"

namespace ombra::frame {

namespace {

// The host keeps the records' addresses: one pair per library.
AnnotHandlerRecord gCurrentRecord;
// Both records are overwritten each time RegisterAnnotHandlers runs.
AnnotHandlerRecord gLegacyRecord;

Atom ToolTypeOfHandler(AnnotHandlerRecord*) { return GetToolType(); }

}  // namespace

AnnotHandlerRecord MakeAnnotHandlerRecord(const AnnotHandlerProcs& procs, bool legacy) {
  AnnotHandlerRecord record;
  // Zeroed first so that every word not set below, padding included, reads 0.
  std::memset(&record, 0, sizeof record);
  record.size = sizeof(AnnotHandlerRecord);
  // Only the current record carries the deliverable's flags.
  record.flags = legacy ? 0 : procs.currentFlags;
  record.doClick = CallbackOf(procs.click);
  record.adjustCursor = CallbackOf(&AnnotAdjustCursor);
  record.getViewRect = CallbackOf(&GetAnnotViewRect);
  record.notifyDeselected = CallbackOf(procs.deselected);
  record.notifySelected = CallbackOf(procs.selected);
  record.draw = CallbackOf(procs.draw);
  // The current subtype is the tool's name: the tool record's type procedure.
  record.getType = legacy ? CallbackOf(&GetLegacyAnnotType) : CallbackOf(&ToolTypeOfHandler);
  record.proc44 = CallbackOf(&DoNothing);
  record.proc48 = CallbackOf(&DoNothing);
  record.valueProc = procs.valueProcAnswersOne ? CallbackOf(&ReturnFixedOne) : 0;
  return record;
}

Bool16 RegisterAnnotHandlers(const AnnotHandlerProcs& procs) {
  gCurrentRecord = MakeAnnotHandlerRecord(procs, false);
  AcroView::RegisterAnnotHandler(&gCurrentRecord);
  gLegacyRecord = MakeAnnotHandlerRecord(procs, true);
  AcroView::RegisterAnnotHandler(&gLegacyRecord);
  return 1;
}

Bool16 AnnotAdjustCursor(AnnotHandlerRecord*, Annot, PageView, Int16, Int16) {
  AcroView::SetCursor(nullptr);
  return 1;
}

void GetAnnotViewRect(AnnotHandlerRecord*, PageView view, Annot annot, DeviceRect* out) {
  FixedRect rect{};
  PDModel::GetAnnotRect(annot, &rect);
  AcroView::PageRectToDevice(view, &rect, out);
}

const char* LegacyAnnotTypeName() {
  // Built on the first call and kept in a function-local static, so the returned pointer stays
  // valid afterwards; with the product name "Foldnook" the name is "VELKFoldnook".
  static const std::string name = std::string("VELK") + kDeliverable.productName;
  return name.c_str();
}

Atom GetLegacyAnnotType(AnnotHandlerRecord*) {
  Atom atom = kNullAtom;
  // Looking the name up first avoids making a new atom when the host already knows it; both paths
  // give the atom of the same name.
  if (!Core::LookUpAtom(LegacyAnnotTypeName(), &atom)) atom = Core::AtomFromString(LegacyAnnotTypeName());
  return atom;
}

Bool16 DoNothing(AnnotHandlerRecord*) { return 0; }

Fixed ReturnFixedOne(AnnotHandlerRecord*, Annot) { return kFixedOne; }

// Answers -1 when the view shows no page; otherwise it answers what GetAnnotIndex answers.
Int32 AnnotIndexOnViewPage(PageView view, Annot annot) {
  Page page = AcroView::GetPageViewPage(view);
  if (page == nullptr) return -1;
  return PDModel::GetAnnotIndex(page, annot);
}

}  // namespace ombra::frame
