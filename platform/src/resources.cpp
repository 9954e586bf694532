// Module resources: registration of compiled resource scripts and the
// loading of bitmaps, cursors and strings.
#include <cstdio>
#include <cstring>

#include "internal.h"
#include "platform/resources.h"

namespace platform::internal {

namespace {

std::string ResourceLabel(const rc::Key& key) {
  return key.named ? key.name : "#" + std::to_string(key.id);
}

// A bitmap the system itself provides (null instance handle).
bool SystemBitmap(const rc::Key& key, images::BitmapImage* image) {
  if (key.named) return false;
  switch (key.id) {
    case OBM_BTSIZE:
    case OBM_CHECK:
      image->width = 13;
      image->height = 13;
      image->bitsPerPixel = 1;
      return true;
    default:
      return false;
  }
}

template <typename Find>
auto FindInModule(HINSTANCE module, Find find) -> decltype(find(std::declval<const ModuleResources&>())) {
  auto entry = Lasting().modules.find(module);
  if (entry == Lasting().modules.end()) return nullptr;
  for (const auto& resources : entry->second.resources) {
    if (auto found = find(*resources)) return found;
  }
  return nullptr;
}

HBITMAP NewBitmap(const images::BitmapImage& image, std::string name) {
  auto object = std::make_unique<GdiObject>();
  object->kind = GdiKind::Bitmap;
  object->bitmap = image;
  object->resourceName = std::move(name);
  HBITMAP handle = MakeHandle<HBITMAP>();
  Live().gdiObjects[HandleKey(handle)] = std::move(object);
  return handle;
}

}  // namespace

}  // namespace platform::internal

using namespace platform::internal;
namespace rc = platform::rc;
namespace images = platform::images;

namespace platform {

bool RegisterModuleResources(HINSTANCE module, const ResourceBundle& bundle) {
  if (module == nullptr || bundle.files == nullptr || bundle.fileCount == 0) return false;
  std::map<std::string, std::string> files;
  for (std::size_t i = 0; i < bundle.fileCount; ++i) {
    const ResourceFile& file = bundle.files[i];
    files[file.name] = std::string(reinterpret_cast<const char*>(file.bytes), file.size);
  }
  auto resources = std::make_shared<ModuleResources>();
  std::string error;
  auto load = [&](const std::string& name, std::string* contents) {
    auto found = files.find(name);
    if (found == files.end()) return false;
    *contents = found->second;
    return true;
  };
  if (!rc::ParseScript(bundle.files[0].name, load, &resources->script, &error)) {
    std::fprintf(stderr, "platform: resources of %s not registered: %s\n",
                 ModuleBaseName(module).c_str(), error.c_str());
    return false;
  }
  for (const rc::FileResource& bitmap : resources->script.bitmaps) {
    std::string bytes;
    images::BitmapImage image;
    if (!load(bitmap.file, &bytes) || !images::ParseBitmap(bytes, &image, &error)) {
      std::fprintf(stderr, "platform: resources of %s not registered: bitmap %s: %s\n",
                   ModuleBaseName(module).c_str(), bitmap.file.c_str(),
                   error.empty() ? "missing" : error.c_str());
      return false;
    }
    resources->bitmaps[bitmap.file] = std::move(image);
  }
  for (const rc::FileResource& cursor : resources->script.cursors) {
    std::string bytes;
    images::CursorImage image;
    if (!load(cursor.file, &bytes) || !images::ParseCursor(bytes, &image, &error)) {
      std::fprintf(stderr, "platform: resources of %s not registered: cursor %s: %s\n",
                   ModuleBaseName(module).c_str(), cursor.file.c_str(),
                   error.empty() ? "missing" : error.c_str());
      return false;
    }
    resources->cursors[cursor.file] = std::move(image);
  }
  for (const rc::FileResource& icon : resources->script.icons) {
    std::string bytes;
    images::IconImage image;
    if (!load(icon.file, &bytes) || !images::ParseIcon(bytes, &image, &error)) {
      std::fprintf(stderr, "platform: resources of %s not registered: icon %s: %s\n",
                   ModuleBaseName(module).c_str(), icon.file.c_str(),
                   error.empty() ? "missing" : error.c_str());
      return false;
    }
    resources->icons[icon.file] = std::move(image);
  }
  Lasting().modules[module].resources.push_back(std::move(resources));
  return true;
}

void UnregisterModuleResources(HINSTANCE module) {
  auto found = Lasting().modules.find(module);
  if (found != Lasting().modules.end()) found->second.resources.clear();
}

bool HasDialogTemplate(HINSTANCE module, const char* name) {
  if (name == nullptr) return false;
  return FindDialogTemplate(module, rc::Key::FromResourceName(name)).dialog != nullptr;
}

bool GetBitmapInfo(HBITMAP bitmap, BitmapInfo* info) {
  GdiObject* object = FindGdiObject(bitmap);
  if (object == nullptr || object->kind != GdiKind::Bitmap || info == nullptr) return false;
  info->width = object->bitmap.width;
  info->height = object->bitmap.height;
  info->bitsPerPixel = object->bitmap.bitsPerPixel;
  info->resourceName = object->resourceName;
  return true;
}

bool GetCursorInfo(HCURSOR cursor, CursorInfo* info) {
  if (cursor == nullptr || info == nullptr) return false;
  auto& cursors = Live().cursors;
  auto found = cursors.find(HandleKey(cursor));
  if (found == cursors.end()) return false;
  info->width = found->second->image.width;
  info->height = found->second->image.height;
  info->hotspotX = found->second->image.hotspotX;
  info->hotspotY = found->second->image.hotspotY;
  info->resourceName = found->second->resourceName;
  return true;
}

}  // namespace platform

HBITMAP LoadBitmap(HINSTANCE module, const char* name) {
  if (name == nullptr) {
    SetError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  rc::Key key = rc::Key::FromResourceName(name);
  if (module == nullptr) {
    images::BitmapImage image;
    if (SystemBitmap(key, &image)) return NewBitmap(image, "OBM#" + std::to_string(key.id));
    SetError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const images::BitmapImage* image = FindInModule(module, [&](const ModuleResources& resources) {
    const rc::FileResource* bitmap = resources.script.FindBitmap(key);
    if (bitmap == nullptr) return static_cast<const images::BitmapImage*>(nullptr);
    auto file = resources.bitmaps.find(bitmap->file);
    return file == resources.bitmaps.end() ? nullptr : &file->second;
  });
  if (image == nullptr) {
    SetError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return NewBitmap(*image, ResourceLabel(key));
}

HCURSOR LoadCursor(HINSTANCE module, const char* name) {
  if (name == nullptr) {
    SetError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  rc::Key key = rc::Key::FromResourceName(name);
  char moduleText[32];
  std::snprintf(moduleText, sizeof moduleText, "%p/", static_cast<void*>(module));
  std::string cacheKey = moduleText + ResourceLabel(key);
  LiveState& live = Live();
  auto cached = live.cursorCache.find(cacheKey);
  if (cached != live.cursorCache.end()) return cached->second;
  images::CursorImage image;
  std::string label = ResourceLabel(key);
  if (module == nullptr) {
    if (key.named || key.id < 32512 || key.id > 32515) {
      SetError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return nullptr;
    }
    static const char* const names[] = {"IDC_ARROW", "IDC_IBEAM", "IDC_WAIT", "IDC_CROSS"};
    image.width = 32;
    image.height = 32;
    image.rows.assign(32, std::string(32, '.'));
    label = names[key.id - 32512];
  } else {
    const images::CursorImage* found = FindInModule(module, [&](const ModuleResources& resources) {
      const rc::FileResource* cursor = resources.script.FindCursor(key);
      if (cursor == nullptr) return static_cast<const images::CursorImage*>(nullptr);
      auto file = resources.cursors.find(cursor->file);
      return file == resources.cursors.end() ? nullptr : &file->second;
    });
    if (found == nullptr) {
      SetError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return nullptr;
    }
    image = *found;
  }
  auto cursor = std::make_unique<Cursor>();
  cursor->image = std::move(image);
  cursor->resourceName = label;
  HCURSOR handle = MakeHandle<HCURSOR>();
  live.cursors[HandleKey(handle)] = std::move(cursor);
  live.cursorCache[cacheKey] = handle;
  return handle;
}

int LoadString(HINSTANCE module, UINT id, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  const std::string* text = FindInModule(module, [&](const ModuleResources& resources) {
    auto found = resources.script.strings.find(id);
    return found == resources.script.strings.end() ? nullptr : &found->second;
  });
  if (text == nullptr) {
    SetError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  std::size_t count = std::min<std::size_t>(text->size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text->data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}
