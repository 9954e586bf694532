#include "citation_notes/citation_format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ombra::citelet {

namespace {

// Appends to a bounded zero-terminated text; what does not fit is cut.
void Append(char* out, std::size_t size, const char* text) {
  const std::size_t used = std::strlen(out);
  if (used + 1 >= size) return;
  std::size_t n = std::strlen(text);
  if (n > size - 1 - used) n = size - 1 - used;
  std::memcpy(out + used, text, n);
  out[used + n] = '\0';
}

// Two characters of a text from `position`, fewer past its end; a date that
// stops before the field gives PDF's default for it.
std::string Field(const char* text, std::size_t length, std::size_t position, const char* missing) {
  if (position >= length) return missing;
  return std::string(text + position, position + 1 < length ? 2 : 1);
}

// "D:" and the four digits of the year come first in every PDF date.
constexpr std::size_t kYearEnd = 6;

// The text of a document information entry into `entry` (kEntrySize
// bytes). False for a missing entry and for one with no text: empty, or
// converted by the host to a text that ends before its first character (a
// UTF-16 text whose characters have no 8-bit form); such an entry counts
// as empty, so the placeholder stands in for it.
bool ReadInfoEntry(Doc document, const char* key, char* entry) {
  return PDModel::GetDocInfo(document, key, entry, kEntrySize) != 0 && entry[0] != '\0';
}

// The author part of Standard and op. cit.
void AppendAuthorPart(Doc document, char* out) {
  char entry[kEntrySize];
  if (ReadInfoEntry(document, "Author", entry)) {
    Append(out, kCitationSize, entry);
    Append(out, kCitationSize, ", ");
  } else {
    Append(out, kCitationSize, "Put author's name here, ");
  }
}

void AppendTitlePart(Doc document, HostWindow window, char* out) {
  char entry[kEntrySize];
  if (ReadInfoEntry(document, "Title", entry) ||
      AcroView::GetWindowTitle(window, entry, kEntrySize) != 0) {
    Append(out, kCitationSize, entry);
    Append(out, kCitationSize, ", ");
  } else {
    Append(out, kCitationSize, "Put document's title here, ");
  }
}

// Without a creation date no "p. " follows: the page comes right after the
// placeholder, as the system has always written it.
void AppendDatePart(Doc document, char* out) {
  char entry[kEntrySize];
  if (ReadInfoEntry(document, "CreationDate", entry)) {
    FormatPdfDate(entry, sizeof entry);
    Append(out, kCitationSize, entry);
    Append(out, kCitationSize, ", p. ");
  } else {
    Append(out, kCitationSize, "Put the document's creation date here, ");
  }
}

}  // namespace

void FormatCitation(Int32 type, char* out, Int32 selectionPage) {
  out[0] = '\0';
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return;
  const PageView view = AcroView::GetPageView(front);
  const HostWindow window = AcroView::GetDocWindow(front);
  const Doc document = AcroView::GetDocModel(front);
  if (view == nullptr || window == nullptr || document == nullptr) return;

  const Int32 page = (selectionPage >= 0 ? selectionPage : AcroView::GetPageViewPageNumber(view)) + 1;
  char pageText[16];
  std::snprintf(pageText, sizeof pageText, "%d", static_cast<int>(page));

  switch (type) {
    case kStandard:
      AppendAuthorPart(document, out);
      AppendTitlePart(document, window, out);
      AppendDatePart(document, out);
      break;
    case kIbid:
      Append(out, kCitationSize, "Ibid., p. ");
      break;
    case kOpCit:
      AppendAuthorPart(document, out);
      Append(out, kCitationSize, "op. cit., p.");  // no blank before the number
      break;
    default:
      Append(out, kCitationSize, "Unknown error.");
      return;
  }
  Append(out, kCitationSize, pageText);
  Append(out, kCitationSize, ".");
}

void FormatPdfDate(char* text, std::size_t size) {
  if (std::strncmp(text, "D:", 2) != 0) return;
  const std::size_t length = std::strlen(text);
  if (length < kYearEnd) return;
  const std::string year = Field(text, length, 4, "");
  const std::string month = Field(text, length, 6, "01");
  const std::string day = Field(text, length, 8, "01");
  const std::string hourField = Field(text, length, 10, "00");
  const std::string minute = Field(text, length, 12, "00");

  // The leading decimal of the field (0 when there is none).
  int hour = std::atoi(hourField.c_str());
  const char* suffix = " AM";
  if (hour >= 12) {
    suffix = " PM";
    if (hour > 12) hour -= 12;
  } else if (hour == 0) {
    hour = 12;
  }
  std::snprintf(text, size, "%s/%s/%s, %d:%s%s", month.c_str(), day.c_str(), year.c_str(), hour,
                minute.c_str(), suffix);
}

void FootnoteTypeHint(Int32 type, char* out, std::size_t size) {
  const char* hint = "Unknown error.";
  switch (type) {
    case kStandard: hint = "Standard footnote format."; break;
    case kIbid: hint = "Refer to the previous footnote."; break;
    case kOpCit: hint = "Refer to any previously cited footnote."; break;
    default: break;
  }
  std::snprintf(out, size, "%s", hint);
}

}  // namespace ombra::citelet
