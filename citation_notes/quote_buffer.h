// The text buffer of one citation command: the selected text gathered run
// by run behind an opening double quote, then closed and followed by the
// citation. It lives in the host's memory and grows in steps of 1 KB beyond
// what a run needs, so a long selection causes few reallocations. The block
// is given back when the buffer goes, also when a host error ends the
// command.
#pragma once

#include <cstddef>

#include "frame/host/host_api.h"
#include "frame/scope/host_memory.h"

namespace ombra::citelet {

inline constexpr std::size_t kQuoteBufferStart = 1024;
inline constexpr std::size_t kQuoteBufferStep = 1024;

struct QuoteBuffer {
  // A buffer of 1024 bytes holding one double quote; Text() is null (nothing
  // held) when the host has no memory.
  QuoteBuffer();

  char* Text() const { return block.As<char>(); }

  frame::HeldMemory block;    // the text, zero-terminated
  std::size_t capacity = 0;   // bytes
  std::size_t length = 0;     // characters before the terminator
  bool growthFailed = false;  // a run could not be added
};

// The text procedure of PDModel.EnumTextSelectionText (client data: the
// QuoteBuffer). Appends at most `length` characters of the run, stopping at
// a zero byte; grows the buffer to (length so far + run + 1024) bytes when
// it is not larger than what the run needs. A failed growth keeps the old
// buffer, sets growthFailed and answers false, which ends the enumeration.
Bool16 AppendSelectedText(void* clientData, Font font, Fixed size, const Color* color,
                          const char* text, Int32 length);

// Closes the quote: a double quote, "\r\n\r\n" and the citation. Grows the
// buffer to exactly what it needs (the citation's length + the text's + 14)
// when it is not larger; false when that growth fails (the text is then
// unchanged).
bool FinishQuote(QuoteBuffer* buffer, const char* citation);

}  // namespace ombra::citelet
