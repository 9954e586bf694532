/*
 * Places a new corner fold where the tool clicks. PlaceCornerFold refuses a click on an existing
 * annotation, unless the modifier is held. It also refuses a page that already carries a fold of
 * the current subtype. Otherwise it computes the fold rectangle from the page box, adds an
 * annotation of the tool's type, invalidates its grown area, and then attaches the rectangle array
 * and the stamp from the settings.
 */
#include "corner_fold/corner_fold_tool.h"

#include <cstring>

#include "corner_fold/corner_fold_settings.h"
#include "corner_fold/fold_geometry.h"
#include "frame/annot/annot_dict.h"
#include "frame/annot/annot_stamp.h"
#include "frame/annot/annot_subtype.h"
#include "frame/host/binding.h"
#include "frame/tool/tool_layer.h"

namespace ombra::foldnook {

namespace {

constexpr Int32 kModifierOverAnnots = 0x01;
constexpr Int32 kInitialArraySize = 100;
constexpr Int16 kAlertIcon = 1;

// True when an annotation of the page has the current subtype (the older
// "VELKFoldnook" does not count; an annotation without subtype neither).
bool PageHasFold(Page page) {
  // When foldType is null no subtype matches, and the page counts as having no fold.
  const char* foldType = Core::StringFromAtom(frame::GetToolType());
  const Int32 count = PDModel::GetAnnotCount(page);
  for (Int32 i = 0; i < count; ++i) {
    const char* subtype = frame::AnnotSubtypeText(PDModel::GetAnnot(page, i));
    if (foldType != nullptr && std::strcmp(subtype, foldType) == 0) return true;
  }
  return false;
}

}  // namespace

Bool16 PlaceCornerFold(ToolRecord*, PageView view, Int16 x, Int16 y, Int16, Int16) {
  ViewDoc doc = AcroView::GetPageViewDocument(view);
  if (doc == nullptr) return 0;
  if ((AcroView::GetModifierKeys() & kModifierOverAnnots) == 0) {
    Annot annot{};
    // Answers false so that a click on an annotation is not taken by the tool.
    if (AcroView::FindAnnotAtPoint(view, x, y, &annot)) return 0;
  }
  Page page = AcroView::GetPageViewPage(view);
  if (page == nullptr) return 0;
  if (PageHasFold(page)) {
    AcroView::ShowAlert(kAlertIcon, kAlreadyFoldedText, "OK", nullptr, nullptr, 1);
    return 0;
  }
  AcroView::ClearSelection(doc, 1);

  FixedRect pageBox{};
  PDModel::GetPageBox(page, &pageBox);
  const FixedRect rect = CornerFoldRect(pageBox);

  const CosDoc cosDoc = PDModel::GetCosDoc(AcroView::GetDocModel(doc));
  const CosObj array = Cos::NewArray(cosDoc, 0, kInitialArraySize);
  if (Cos::ObjectsEqual(array, Cos::NewNull())) return 0;
  // The array holds top, left, bottom, right in that order.
  const Fixed values[] = {rect.top, rect.left, rect.bottom, rect.right};
  for (Int32 i = 0; i < 4; ++i) Cos::PutArrayElement(array, i, Cos::NewFixed(cosDoc, 0, values[i]));

  AcroView::BeginPageEdit(view);
  const Annot annot =
      PDModel::AddNewAnnot(page, PDModel::GetAnnotCount(page) - 1, frame::GetToolType(), &rect);
  AcroView::EndPageEdit(view);

  DeviceRect device{};
  AcroView::PageRectToDevice(view, &rect, &device);
  const DeviceRect area = FoldRedrawArea(device);
  AcroView::InvalidateRect(view, &area);

  // Only a valid annotation gets the key and stamp; either way the click is answered true.
  if (PDModel::IsAnnotValid(annot)) {
    frame::PutAnnotDictValue(annot, frame::PlugInName(), array);
    frame::StampAnnotation(annot, gCornerFoldSettings.information);
  }
  return 1;
}

}  // namespace ombra::foldnook
