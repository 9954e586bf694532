#include "viewer/view/annot_handlers.h"

#include <cstring>

#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/view/page_views.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

const RegisteredAnnotHandler* HandlerForSubtype(Atom subtype) {
  const auto& handlers = Views().annotHandlers;
  auto it = handlers.find(subtype);
  return it == handlers.end() ? nullptr : &it->second;
}

const RegisteredAnnotHandler* HandlerForAnnot(Annot annot) {
  if (Views().annotHandlers.empty()) return nullptr;
  return HandlerForSubtype(impl::PDModel::GetAnnotSubtype(annot));
}

DeviceRect AnnotDeviceRect(PageView view, Annot annot) {
  PageViewObject& v = ExpectPageView(view);
  if (const RegisteredAnnotHandler* handler = HandlerForAnnot(annot)) {
    if (auto proc = CallbackAs<AnnotViewRectProc>(handler->words.getViewRect)) {
      DeviceRect rect{};
      CallIntoPlugIn([&] { proc(handler->record, view, annot, &rect); });
      return rect;
    }
  }
  FixedRect rect{};
  impl::PDModel::GetAnnotRect(annot, &rect);
  return PageRectToDeviceRect(GeometryOf(v), rect);
}

bool AnnotAtPoint(PageView view, Int16 x, Int16 y, Annot* out) {
  PageViewObject& v = ExpectPageView(view);
  const Page page = CurrentPage(v);
  const Atom popup = AtomOf("Popup");
  for (Int32 i = impl::PDModel::GetAnnotCount(page) - 1; i >= 0; --i) {
    const Annot annot = impl::PDModel::GetAnnot(page, i);
    if (impl::PDModel::GetAnnotSubtype(annot) == popup) continue;
    const DeviceRect r = AnnotDeviceRect(view, annot);
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) {
      if (out != nullptr) *out = annot;
      return true;
    }
  }
  return false;
}

void NotifyAnnotSelection(ViewDoc doc, Annot annot, bool selected) {
  PageViewObject* view = FindPageView(doc);
  if (view == nullptr || !impl::PDModel::IsAnnotValid(annot)) return;
  const RegisteredAnnotHandler* handler = HandlerForAnnot(annot);
  if (handler == nullptr) return;
  auto proc = CallbackAs<AnnotSelectProc>(selected ? handler->words.notifySelected
                                                   : handler->words.notifyDeselected);
  if (proc == nullptr) return;
  AnnotHandlerRecord* record = handler->record;
  const PageView handle = HandleOf(*view);
  Dispatch(selected ? "the NotifySelected procedure of an annotation handler"
                    : "the NotifyDeselected procedure of an annotation handler",
           [&] { proc(record, annot, handle); });
}

namespace impl::AcroView {

void RegisterAnnotHandler(AnnotHandlerRecord* handler) {
  if (handler == nullptr) RaiseHostError(kErrBadArgument, "RegisterAnnotHandler: no record given");
  RegisteredAnnotHandler registered;
  registered.record = handler;
  std::memcpy(&registered.words, handler, sizeof(AnnotHandlerRecord));
  auto type = CallbackAs<AnnotTypeProc>(registered.words.getType);
  if (type == nullptr) {
    RaiseHostError(kErrBadArgument, "RegisterAnnotHandler: the record has no type procedure");
  }
  const Atom subtype = CallIntoPlugIn([&] { return type(handler); });
  if (subtype == kNullAtom || AtomText(subtype) == nullptr) {
    RaiseHostError(kErrBadArgument, "RegisterAnnotHandler: the type procedure named no subtype");
  }
  Views().annotHandlers[subtype] = registered;
}

Bool16 FindAnnotAtPoint(PageView view, Int16 x, Int16 y, Annot* out) {
  return AnnotAtPoint(view, x, y, out) ? 1 : 0;
}

void GetAnnotDeviceRect(PageView view, Annot annot, DeviceRect* out) {
  if (out == nullptr) RaiseHostError(kErrBadArgument, "GetAnnotDeviceRect: no rectangle slot");
  *out = AnnotDeviceRect(view, annot);
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
