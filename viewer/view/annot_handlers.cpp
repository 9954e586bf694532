/*
 * Keeps registered annotation handlers in a map keyed by the subtype atom each record's type
 * procedure names, holding a copy of the record's words beside the plug-in's address. Lookups by
 * an annotation's subtype feed the device-rectangle, hit-test and selection functions. These call
 * the copied procedure words and otherwise use the viewer's own behaviour. DescribeAnnotHandlers
 * walks the same map to print each handler and calls its ValueProc where one is set.
 */
#include "viewer/view/annot_handlers.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "platform/whole_numbers.h"
#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/plugin_loader.h"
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
  // With no handler registered at all, the annotation's subtype is not even asked for.
  if (Views().annotHandlers.empty()) return nullptr;
  return HandlerForSubtype(impl::PDModel::GetAnnotSubtype(annot));
}

DeviceRect AnnotDeviceRect(PageView view, Annot annot) {
  PageViewObject& v = ExpectPageView(view);
  if (const RegisteredAnnotHandler* handler = HandlerForAnnot(annot)) {
    if (auto proc = CallbackAs<AnnotViewRectProc>(handler->words.getViewRect)) {
      // The rectangle starts zeroed, so a GetViewRect that writes nothing yields an empty
      // rectangle at the origin.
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
  // Walking from the last index down returns the later annotation where rectangles overlap. With
  // no annotations the loop does not run and the answer is false.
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
  // The procedure receives the plug-in's own record address, not the viewer's copy.
  AnnotHandlerRecord* record = handler->record;
  const PageView handle = HandleOf(*view);
  Dispatch(selected ? "the NotifySelected procedure of an annotation handler"
                    : "the NotifyDeselected procedure of an annotation handler",
           [&] { proc(record, annot, handle); });
}

namespace {

// The words of a handler record after `flags`, by byte offset; words the
// host gives no name to are shown by offset only.
struct HandlerWord {
  // The offset only labels the output; the member pointer is what reads the word from the copy.
  std::size_t offset;
  const char* name;
  Callback AnnotHandlerRecord::*word;
};
constexpr HandlerWord kHandlerWords[] = {
    {8, "DoClick", &AnnotHandlerRecord::doClick},
    {12, "AdjustCursor", &AnnotHandlerRecord::adjustCursor},
    {16, "", &AnnotHandlerRecord::reserved16},
    {20, "GetViewRect", &AnnotHandlerRecord::getViewRect},
    {24, "NotifyDeselected", &AnnotHandlerRecord::notifyDeselected},
    {28, "NotifySelected", &AnnotHandlerRecord::notifySelected},
    {32, "Draw", &AnnotHandlerRecord::draw},
    {36, "", &AnnotHandlerRecord::reserved36},
    {40, "GetType", &AnnotHandlerRecord::getType},
    {44, "", &AnnotHandlerRecord::proc44},
    {48, "", &AnnotHandlerRecord::proc48},
    {52, "", &AnnotHandlerRecord::reserved52},
    {56, "ValueProc", &AnnotHandlerRecord::valueProc},
    {60, "", &AnnotHandlerRecord::reserved60},
    {64, "", &AnnotHandlerRecord::reserved64},
};

// What the ValueProc answers (called with no annotation), as a number.
std::string ValueProcAnswer(const RegisteredAnnotHandler& handler) {
  auto proc = CallbackAs<AnnotValueProc>(handler.words.valueProc);
  if (proc == nullptr) return "no procedure";
  Fixed value = 0;
  AnnotHandlerRecord* record = handler.record;
  // The ValueProc is called with an empty annotation; a failure reported by the dispatcher prints
  // "failed".
  if (!Dispatch("the ValueProc of an annotation handler", [&] { value = proc(record, Annot{}); })) {
    return "failed";
  }
  char text[32];
  // A Fixed has 16 fraction bits, so 0x18000 prints as 1.5.
  std::snprintf(text, sizeof text, "%g", value / 65536.0);
  return text;
}

}  // namespace

std::string DescribeAnnotHandlers() {
  std::ostringstream out;
  const auto& handlers = Views().annotHandlers;
  if (handlers.empty()) out << "no annotation handlers\n";
  for (const auto& [subtype, handler] : handlers) {
    const char* name = AtomText(subtype);
    // A subtype atom without text prints as "?"; the plug-in is named from the extension of the
    // GetType word.
    out << (name != nullptr ? name : "?") << " (" << ExtensionLabel(CallbackExtension(handler.words.getType))
        << "): size " << handler.words.size << ", flags " << platform::HexText(static_cast<UInt32>(handler.words.flags))
        << "; set:";
    bool first = true;
    for (const HandlerWord& w : kHandlerWords) {
      // Zero words are skipped. The first printed word is preceded by a space, each later one by a
      // comma.
      if (handler.words.*(w.word) == 0) continue;
      out << (first ? " " : ", ") << w.offset;
      if (*w.name != '\0') out << ' ' << w.name;
      if (w.word == &AnnotHandlerRecord::valueProc) out << " (answers " << ValueProcAnswer(handler) << ')';
      first = false;
    }
    if (first) out << " nothing";
    out << '\n';
  }
  return out.str();
}

namespace impl::AcroView {

void RegisterAnnotHandler(AnnotHandlerRecord* handler) {
  if (handler == nullptr) RaiseHostError(kErrBadArgument, "RegisterAnnotHandler: no record given");
  RegisteredAnnotHandler registered;
  registered.record = handler;
  // The whole record is copied at registration, so later changes a plug-in makes to its own record
  // are not seen.
  std::memcpy(&registered.words, handler, sizeof(AnnotHandlerRecord));
  auto type = CallbackAs<AnnotTypeProc>(registered.words.getType);
  if (type == nullptr) {
    RaiseHostError(kErrBadArgument, "RegisterAnnotHandler: the record has no type procedure");
  }
  // The type procedure receives the plug-in's record, and its atom must have text to serve as the
  // map key.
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
