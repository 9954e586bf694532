// Texts between plug-ins and PDF files.
//
// Plug-ins read and write 8-bit Windows-1252 text (the host's code page).
// PDF text strings are PDFDocEncoding, or UTF-16BE with a byte order mark.
// Texts leaving the viewer are converted to Windows-1252 with '?' for what
// it cannot hold; texts coming in are written as PDFDocEncoding when it can
// hold them, else as UTF-16BE.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <optional>
#include <string>
#include <string_view>

namespace ombra::viewer {

// The Windows-1252 text of a PDF text string; "" for a non-string.
std::string TextStringTo1252(QPDFObjectHandle string);

// A PDF text string object holding a Windows-1252 text.
QPDFObjectHandle TextStringFrom1252(std::string_view text);

std::string Utf8To1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view text);

// A Windows-1252 text as the session's output prints texts: in double quotes
// with C escapes (platform::QuoteText), in UTF-8. A quote or a line end in
// the text stays inside its line: "\".GlobalEnv\"".
std::string TranscriptQuoted(std::string_view text);

// A UTF-8 text in Windows-1252 with every character kept, for texts that
// must reach the plug-ins as they were written (a script's window titles,
// menu paths, typed text). Answers nullopt when the text is not UTF-8 or
// holds a character the code page has no place for, and then says which in
// *why, for example: "✓" (U+2713) is not in Windows-1252; byte 0xE9 is not UTF-8.
std::optional<std::string> Utf8To1252Exact(std::string_view utf8, std::string* why);

// Copies text into a caller's buffer of `size` bytes: at most size - 1
// bytes, then a zero byte. Nothing is written when buffer is null or size is
// not positive. Answers the number of bytes copied.
int CopyBounded(std::string_view text, char* buffer, int size);

}  // namespace ombra::viewer
