#include "annotation_list/selection_buffer.h"

#include "frame/scope/give_back.h"
#include "platform/window.h"

namespace ombra::glintlist {

SelectionBuffer::SelectionBuffer(HWND list) {
  const LRESULT selected = ::SendMessage(list, LB_GETSELCOUNT, 0, 0);
  if (selected <= 0) return;
  positions_ = static_cast<Int32*>(AcroSupport::AllocMemory(static_cast<std::size_t>(selected) * sizeof(Int32)));
  if (positions_ == nullptr) return;
  const LRESULT answered = ::SendMessage(list, LB_GETSELITEMS, static_cast<WPARAM>(selected),
                                         reinterpret_cast<LPARAM>(positions_));
  count_ = answered > 0 ? static_cast<Int32>(answered) : 0;
}

SelectionBuffer::~SelectionBuffer() {
  if (positions_ != nullptr) frame::GiveBack([this] { AcroSupport::FreeMemory(positions_); });
}

}  // namespace ombra::glintlist
