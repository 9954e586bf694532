#include "viewer/doc/text_encoding.h"

#include <qpdf/QUtil.hh>

#include <algorithm>
#include <cstring>

namespace ombra::viewer {

std::string TextStringTo1252(QPDFObjectHandle string) {
  if (!string.isString()) return {};
  return QUtil::utf8_to_win_ansi(string.getUTF8Value(), '?');
}

QPDFObjectHandle TextStringFrom1252(std::string_view text) {
  return QPDFObjectHandle::newUnicodeString(Cp1252ToUtf8(text));
}

std::string Utf8To1252(std::string_view utf8) {
  return QUtil::utf8_to_win_ansi(std::string(utf8), '?');
}

std::string Cp1252ToUtf8(std::string_view text) {
  return QUtil::win_ansi_to_utf8(std::string(text));
}

int CopyBounded(std::string_view text, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  const int n = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1)));
  if (n > 0) std::memcpy(buffer, text.data(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

}  // namespace ombra::viewer
