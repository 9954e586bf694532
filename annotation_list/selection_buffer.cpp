/*
 * Reads the list box's selected positions once, at construction, into a host memory block that
 * lives as long as the buffer. Count stays 0 when nothing is selected or the block is null.
 */
#include "annotation_list/selection_buffer.h"

#include "platform/window.h"

namespace ombra::glintlist {

SelectionBuffer::SelectionBuffer(HWND list) {
  const LRESULT selected = ::SendMessage(list, LB_GETSELCOUNT, 0, 0);
  if (selected <= 0) return;
  block_.emplace(static_cast<std::size_t>(selected) * sizeof(Int32));
  Int32* positions = block_->As<Int32>();
  if (positions == nullptr) return;
  const LRESULT answered = ::SendMessage(list, LB_GETSELITEMS, static_cast<WPARAM>(selected),
                                         reinterpret_cast<LPARAM>(positions));
  // A negative answer, such as LB_ERR, leaves Count at 0.
  count_ = answered > 0 ? static_cast<Int32>(answered) : 0;
}

}  // namespace ombra::glintlist
