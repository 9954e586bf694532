// Profile (INI) files, Win32-style.
//
// A profile file is text: "[section]" lines, then "key=value" lines; lines
// starting with ';' are comments. A file name without a directory lives in
// the settings folder (platform/setup.h); a name with a directory is used as
// is. The "system profile" of GetProfileString is win.ini in the settings
// folder.
//
// Reading: section and key names match ignoring (ASCII) case, blanks around
// names and values are ignored, the first matching section and key win; one
// pair of matching quotes (double or single) around a value is dropped, so
// that k="Hans Meier" reads Hans Meier and k="5" reads 5 as a number. A
// missing file, section or key gives the default. A file is parsed once and
// the result kept while the file is unchanged (its identity, size and
// times; the bytes are compared while its last change is recent), and the
// writer keeps it up to date: every module sees every write at once, its
// own and other programs'.
//
// Writing: replaces the key's value in place (the line keeps its place and
// its key spelling) or adds the key at the end of its section, or adds the
// section at the end of the file; every other line, comment and blank line
// stays as it was: each line keeps its own end (CR LF or LF), new lines take
// the file's majority end, and a UTF-8 byte-order mark at the start (skipped
// when reading) stays at the start. The file is replaced as
// platform/file_replacement.h says: a link is followed, the permission bits
// are kept, a file the user may not write is refused, and a failed write
// leaves the old file whole (a file is never truncated). A section, key or
// value holding a carriage return or a line feed is refused (FALSE,
// ERROR_INVALID_PARAMETER): it could split its line and smuggle keys or
// sections into the file.
#pragma once

#include <functional>
#include <string>

#include "platform/api.h"
#include "platform/types.h"

namespace platform {

// Told of every profile write that failed, with the file and the reason
// (e.g. "Permission denied", "it is a folder"); the write answers FALSE as
// well. The viewer sets one to warn a person. It survives ResetForTest.
using ProfileFailureReporter = std::function<void(const std::string& path, const std::string& why)>;
PLATFORM_API void SetProfileFailureReporter(ProfileFailureReporter reporter);

// Several values read together, as one record: while a ProfileReadScope
// lives, each profile file is looked at (stat) once, at the first read of
// it, and the later reads answer from what was seen then, or from what this
// process wrote since. Another program's change that lands during the scope
// is seen by the first read after it, as if it had come a moment later.
// Scopes nest; the outermost one's end ends the sharing.
class PLATFORM_API ProfileReadScope {
 public:
  ProfileReadScope();
  ~ProfileReadScope();
  ProfileReadScope(const ProfileReadScope&) = delete;
  ProfileReadScope& operator=(const ProfileReadScope&) = delete;
};

}  // namespace platform

// Copies the value (or the default; a null default is "") into the buffer,
// at most size - 1 characters and a terminator, and answers the number of
// characters copied. A null section lists the section names, a null key the
// keys of the section, each ended by a zero, the list by a second zero.
PLATFORM_API DWORD GetPrivateProfileString(const char* section, const char* key,
                                           const char* defaultValue, char* buffer,
                                           DWORD size, const char* fileName);
inline DWORD GetPrivateProfileStringA(const char* section, const char* key,
                                      const char* defaultValue, char* buffer, DWORD size,
                                      const char* fileName) {
  return GetPrivateProfileString(section, key, defaultValue, buffer, size, fileName);
}

// A null value deletes the key, a null key deletes the section. Answers
// whether the file now holds what was asked.
PLATFORM_API BOOL WritePrivateProfileString(const char* section, const char* key,
                                            const char* value, const char* fileName);
inline BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                       const char* fileName) {
  return WritePrivateProfileString(section, key, value, fileName);
}

// The key's leading decimal integer (leading blanks and a sign allowed;
// saturated to the 32-bit range; 0 when the value does not start with a
// number); the default when the key is missing or its value is empty.
PLATFORM_API UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                                       const char* fileName);
inline UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                                  const char* fileName) {
  return GetPrivateProfileInt(section, key, defaultValue, fileName);
}

// The system profile (win.ini in the settings folder).
PLATFORM_API DWORD GetProfileString(const char* section, const char* key,
                                    const char* defaultValue, char* buffer, DWORD size);
inline DWORD GetProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* buffer, DWORD size) {
  return GetProfileString(section, key, defaultValue, buffer, size);
}
PLATFORM_API BOOL WriteProfileString(const char* section, const char* key, const char* value);
inline BOOL WriteProfileStringA(const char* section, const char* key, const char* value) {
  return WriteProfileString(section, key, value);
}
PLATFORM_API UINT GetProfileInt(const char* section, const char* key, int defaultValue);
