/*
 * Gathers a selection into a QuoteBuffer. The constructor writes the opening quote,
 * AppendSelectedText adds each run the host enumerates and grows the block when needed, and
 * FinishQuote closes the quote and appends the citation. Every write goes through AppendBytes,
 * which puts a terminator after it, so length counts the characters before that zero.
 */
#include "citation_notes/quote_buffer.h"

#include <cstring>

namespace ombra::citelet {

namespace {

bool Grow(QuoteBuffer* buffer, std::size_t capacity) {
  if (!buffer->block.Resize(capacity)) return false;  // the old block is still the buffer
  buffer->capacity = capacity;
  return true;
}

void AppendBytes(QuoteBuffer* buffer, const char* bytes, std::size_t count) {
  // Callers have made room first: capacity is greater than length + count, which leaves a byte for
  // the terminator.
  std::memcpy(buffer->Text() + buffer->length, bytes, count);
  buffer->length += count;
  buffer->Text()[buffer->length] = '\0';
}

}  // namespace

QuoteBuffer::QuoteBuffer() : block(kQuoteBufferStart) {
  if (Text() == nullptr) return;
  capacity = kQuoteBufferStart;
  AppendBytes(this, "\"", 1);
}

Bool16 AppendSelectedText(void* clientData, Font, Fixed, const Color*, const char* text,
                          Int32 length) {
  auto* buffer = static_cast<QuoteBuffer*>(clientData);
  if (length <= 0 || text == nullptr) return 1;
  const auto run = static_cast<std::size_t>(length);
  // Example: with length 1000 and a run of 30, capacity 1024 is at most 1031, so the block grows
  // to 1000 + 30 + 1024 = 2054 bytes.
  if (buffer->capacity <= buffer->length + run + 1 &&
      !Grow(buffer, buffer->length + run + kQuoteBufferStep)) {
    buffer->growthFailed = true;
    return 0;
  }
  // The run's characters up to a zero byte in it.
  AppendBytes(buffer, text, strnlen(text, run));
  return 1;
}

bool FinishQuote(QuoteBuffer* buffer, const char* citation) {
  const std::size_t citationLength = std::strlen(citation);
  const std::size_t needed = citationLength + buffer->length + 14;
  if (buffer->capacity <= needed && !Grow(buffer, needed)) return false;
  AppendBytes(buffer, "\"\r\n\r\n", 5);
  AppendBytes(buffer, citation, citationLength);
  return true;
}

}  // namespace ombra::citelet
