// Resources of a module: dialog templates, bitmaps, cursors and strings.
//
// Each module's resources come from its resource script, compiled at build
// time by ombra-rc into a source file that registers them with the platform
// when the module is loaded (see docs/resource-scripts.md). Resources are
// found through the module's instance handle and named by a number
// (MAKEINTRESOURCE) or by a name (matched ignoring case).
//
// A load that finds nothing answers null (or 0) and sets the last error.
#pragma once

#include <cstddef>
#include <string>

#include "platform/api.h"
#include "platform/types.h"

// System bitmaps and cursors (a null instance handle).
inline constexpr int OBM_BTSIZE = 32761;
inline constexpr int OBM_CHECK = 32760;
inline const char* const IDC_ARROW = reinterpret_cast<const char*>(32512);
inline const char* const IDC_IBEAM = reinterpret_cast<const char*>(32513);
inline const char* const IDC_WAIT = reinterpret_cast<const char*>(32514);
inline const char* const IDC_CROSS = reinterpret_cast<const char*>(32515);

PLATFORM_API HBITMAP LoadBitmap(HINSTANCE module, const char* name);
inline HBITMAP LoadBitmapA(HINSTANCE module, const char* name) { return LoadBitmap(module, name); }
PLATFORM_API HCURSOR LoadCursor(HINSTANCE module, const char* name);
inline HCURSOR LoadCursorA(HINSTANCE module, const char* name) { return LoadCursor(module, name); }

// Copies string id of the module's string table into the buffer (at most
// size - 1 characters and a terminator); answers the number of characters
// copied, 0 when the string does not exist.
PLATFORM_API int LoadString(HINSTANCE module, UINT id, char* buffer, int size);
inline int LoadStringA(HINSTANCE module, UINT id, char* buffer, int size) {
  return LoadString(module, id, buffer, size);
}

namespace platform {

// One file of a compiled resource script: the script itself, a header it
// includes, or a bitmap or cursor it names.
struct ResourceFile {
  const char* name;            // as the script names it
  const unsigned char* bytes;
  std::size_t size;
};

// A bitmap, cursor or icon statement of the script as ombra-rc read it: its
// key and its file, so that a load finds the file without the script.
enum class ResourceKind : unsigned char { kBitmap, kCursor, kIcon };
struct ResourceEntry {
  ResourceKind kind;
  unsigned id;        // a numbered resource (name null)
  const char* name;   // a named one, in upper case
  std::size_t file;   // its index in the bundle's files
};

// What ombra-rc embeds into a module: the script (the first file) and the
// files it uses, and the list of its bitmaps, cursors and icons. Without
// that list (entries null) they are read from the script.
struct ResourceBundle {
  const ResourceFile* files;
  std::size_t fileCount;
  const ResourceEntry* entries = nullptr;
  std::size_t entryCount = 0;
};

// Registers the bundle's resources for the module (the generated
// registration calls this when the module is loaded). Nothing is read at
// once: the script is parsed when a dialog template or a string is first
// asked for, and each bitmap or cursor file when it is first loaded; so the
// bundle's bytes must stay until UnregisterModuleResources (they are the
// module's own constants). A script or file that does not parse then is
// reported on standard error and gives no resources. Answers false for an
// empty bundle or a null module.
PLATFORM_API bool RegisterModuleResources(HINSTANCE module, const ResourceBundle& bundle);

// Forgets the module's resources (when the module is unloaded).
PLATFORM_API void UnregisterModuleResources(HINSTANCE module);

// Whether the module has a dialog template of that number or name.
PLATFORM_API bool HasDialogTemplate(HINSTANCE module, const char* name);

// What a loaded bitmap or cursor is (for tests and transcripts).
struct BitmapInfo {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::string resourceName;  // "#101" or "MYBMPU"; empty for made bitmaps
};
PLATFORM_API bool GetBitmapInfo(HBITMAP bitmap, BitmapInfo* info);

struct CursorInfo {
  int width = 0;
  int height = 0;
  int hotspotX = 0;
  int hotspotY = 0;
  std::string resourceName;
};
PLATFORM_API bool GetCursorInfo(HCURSOR cursor, CursorInfo* info);

}  // namespace platform
