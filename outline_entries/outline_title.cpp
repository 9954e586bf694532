/*
 * Builds entry titles word by word inside the fixed buffer: AddTitleWord handles leaders and
 * blanks, and AppendBounded refuses any piece that would not fit.
 */
#include "outline_entries/outline_title.h"

#include <cstring>

#include "page_number_links/scan/page_numbers.h"

namespace ombra::tabsmith {

void AppendBounded(char* title, const char* more) {
  const std::size_t length = std::strlen(title);
  const std::size_t extra = std::strlen(more);
  // Example: a 250-character title plus a 6-character word makes 256, more than 255, so nothing is
  // appended.
  if (length + extra > kTitleSize - 1) return;
  std::memcpy(title + length, more, extra + 1);
}

void AddTitleWord(char* title, const char* word) {
  if (scan::IsLeaderText(word)) {
    std::size_t length = std::strlen(title);
    while (length > 0 && title[length - 1] == '.') title[--length] = '\0';
    return;
  }
  if (title[0] == '\0') {
    AppendBounded(title, word);
    return;
  }
  AppendBounded(title, " ");
  AppendBounded(title, word);
}

}  // namespace ombra::tabsmith
