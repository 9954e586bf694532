/*
 * Loads bitmaps and cursors by number from this library's module; numbers of zero or below answer
 * null without calling the system loader.
 */
#include "frame/ui/module_resources.h"

#include "frame/host/binding.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace ombra::frame {

HBITMAP LoadModuleBitmap(int id) {
  if (id <= 0) return nullptr;
  return LoadBitmap(ModuleInstance(), MAKEINTRESOURCE(static_cast<unsigned>(id)));
}

HCURSOR LoadModuleCursor(int id) {
  if (id <= 0) return nullptr;
  return LoadCursor(ModuleInstance(), MAKEINTRESOURCE(static_cast<unsigned>(id)));
}

}  // namespace ombra::frame
