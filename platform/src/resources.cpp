// Module resources: registration of compiled resource scripts and the
// loading of bitmaps, cursors and strings.
#include <cstdio>
#include <cstring>

#include "internal.h"
#include "platform/resources.h"

namespace platform::internal {

namespace {

// Gives the label used for bitmaps, cursors and the cursor cache: the stored upper-case name for a
// named key, else "#" and the number, so id 1543 gives "#1543".
std::string ResourceLabel(const rc::Key& key) {
  return key.named ? key.name : "#" + std::to_string(key.id);
}

// A bitmap the system itself provides (null instance handle).
bool SystemBitmap(const rc::Key& key, images::BitmapImage* image) {
  // Only numbered keys can name a system bitmap. OBM_BTSIZE and OBM_CHECK both give an image with
  // only its size (13 by 13) and depth (1 bit) set; any other id is not found.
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

// Searches the module's bundles in the order they were registered and answers the first non-null
// result of `find`. It answers null when the module never registered or no bundle yields anything.
// The return type is whatever `find` returns.
template <typename Find>
auto FindInModule(HINSTANCE module, Find find) -> decltype(find(std::declval<ModuleResources&>())) {
  auto entry = Lasting().modules.find(module);
  if (entry == Lasting().modules.end()) return nullptr;
  for (const auto& resources : entry->second.resources) {
    if (auto found = find(*resources)) return found;
  }
  return nullptr;
}

// Compares each file name in full; the first match wins, and null means the bundle has no file of
// that name.
const ResourceFile* BundleFile(const ResourceBundle& bundle, const std::string& name) {
  for (std::size_t i = 0; i < bundle.fileCount; ++i) {
    if (name == bundle.files[i].name) return &bundle.files[i];
  }
  return nullptr;
}

// Writes to stderr only; the caller then treats the resource as absent.
void ReportUnreadable(const ModuleResources& resources, const std::string& what) {
  std::fprintf(stderr, "platform: resources of %s not registered: %s\n",
               ModuleBaseName(resources.module).c_str(), what.c_str());
}

// The file of a bitmap, cursor or icon: from the bundle's list of them
// when ombra-rc made one, otherwise from the script. Null when the module
// has no such resource.
const char* FileOfResource(ModuleResources& resources, ResourceKind kind, const rc::Key& key) {
  const ResourceBundle& bundle = resources.bundle;
  // When the bundle has an entry list, that list alone decides and the script is never parsed. A
  // named key matches only a named entry with the same text, and a numbered key matches only an
  // unnamed entry with the same id. An entry whose file index is not below fileCount is skipped.
  if (bundle.entries != nullptr) {
    for (std::size_t i = 0; i < bundle.entryCount; ++i) {
      const ResourceEntry& entry = bundle.entries[i];
      const bool same = key.named ? entry.name != nullptr && key.name == entry.name
                                  : entry.name == nullptr && entry.id == key.id;
      if (entry.kind == kind && same && entry.file < bundle.fileCount) return bundle.files[entry.file].name;
    }
    return nullptr;
  }
  // Without an entry list, the script is parsed at the first need and searched. Any kind other
  // than bitmap or cursor is looked up as an icon.
  const rc::Script* script = ParsedScript(resources);
  if (script == nullptr) return nullptr;
  const rc::FileResource* found = kind == ResourceKind::kBitmap   ? script->FindBitmap(key)
                                  : kind == ResourceKind::kCursor ? script->FindCursor(key)
                                                                  : script->FindIcon(key);
  return found != nullptr ? found->file.c_str() : nullptr;
}

// The image of a file, parsed at its first load and kept.
template <class Image, class Parse>
const Image* ImageOfFile(ModuleResources& resources, std::map<std::string, Image>& images,
                         const char* kind, const char* file, Parse parse) {
  // FileOfResource found nothing in this bundle; the null result lets FindInModule go on to the
  // next bundle.
  if (file == nullptr) return nullptr;
  // Images are cached per bundle by file name, so two keys that name one file share one parsed
  // image, and a later load does not parse it again.
  auto known = images.find(file);
  if (known != images.end()) return &known->second;
  const ResourceFile* bytes = BundleFile(resources.bundle, file);
  Image image;
  std::string error;
  // A file the script names but the bundle lacks is reported as "missing", and a parse failure is
  // reported with the parser's text. Failures are not cached, so every later load tries again and
  // reports again.
  if (bytes == nullptr ||
      !parse(std::string(reinterpret_cast<const char*>(bytes->bytes), bytes->size), &image, &error)) {
    ReportUnreadable(resources, std::string(kind) + " " + file + ": " + (error.empty() ? "missing" : error));
    return nullptr;
  }
  // The pointer into the std::map stays valid while this bundle's ModuleResources lives, because
  // map nodes do not move.
  return &images.emplace(file, std::move(image)).first->second;
}

// Each call makes a new object and handle holding its own copy of the image, even when the same
// resource is loaded twice.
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

// Parses the bundle's first file as the script, reading any headers it includes from the same
// bundle by name. Success is kept in `script`. Failure sets `scriptRefused`, so the fault is
// reported once and later calls answer null without parsing again.
const rc::Script* ParsedScript(ModuleResources& resources) {
  if (resources.script) return &*resources.script;
  if (resources.scriptRefused) return nullptr;
  const ResourceBundle& bundle = resources.bundle;
  auto load = [&](const std::string& name, std::string* contents) {
    const ResourceFile* file = BundleFile(bundle, name);
    if (file == nullptr) return false;
    contents->assign(reinterpret_cast<const char*>(file->bytes), file->size);
    return true;
  };
  rc::Script script;
  std::string error;
  // files[0] exists because RegisterModuleResources refuses a bundle with no files.
  if (!rc::ParseScript(bundle.files[0].name, load, &script, &error)) {
    ReportUnreadable(resources, error);
    resources.scriptRefused = true;
    return nullptr;
  }
  resources.script = std::move(script);
  return &*resources.script;
}

}  // namespace platform::internal

using namespace platform::internal;
namespace rc = platform::rc;
namespace images = platform::images;

namespace platform {

bool RegisterModuleResources(HINSTANCE module, const ResourceBundle& bundle) {
  // A second registration for the same module adds another bundle rather than replacing the first;
  // lookups try the bundles in registration order.
  if (module == nullptr || bundle.files == nullptr || bundle.fileCount == 0) return false;
  auto resources = std::make_shared<ModuleResources>();
  resources->module = module;
  resources->bundle = bundle;
  Lasting().modules[module].resources.push_back(std::move(resources));
  return true;
}

// Drops every bundle of the module, along with its parsed script and cached images. Bitmaps and
// cursors already made keep their own copies of their images.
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
  // A null name is a parameter fault. This differs from a name that is not found, which sets
  // ERROR_RESOURCE_NAME_NOT_FOUND.
  if (name == nullptr) {
    SetError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  rc::Key key = rc::Key::FromResourceName(name);
  // A null module means the system's bitmaps; these are labelled "OBM#" and the number, for
  // example "OBM#" followed by OBM_CHECK's value.
  if (module == nullptr) {
    images::BitmapImage image;
    if (SystemBitmap(key, &image)) return NewBitmap(image, "OBM#" + std::to_string(key.id));
    SetError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const images::BitmapImage* image = FindInModule(module, [&](ModuleResources& resources) {
    return ImageOfFile(resources, resources.bitmaps, "bitmap",
                       FileOfResource(resources, platform::ResourceKind::kBitmap, key), images::ParseBitmap);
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
  // The cache key is the module pointer's text, a slash and the resource label. Loading the same
  // name from the same module again returns the same handle. The cache lives in the live state, so
  // ResetForTest empties it; failed loads are not cached.
  char moduleText[32];
  std::snprintf(moduleText, sizeof moduleText, "%p/", static_cast<void*>(module));
  std::string cacheKey = moduleText + ResourceLabel(key);
  LiveState& live = Live();
  auto cached = live.cursorCache.find(cacheKey);
  if (cached != live.cursorCache.end()) return cached->second;
  images::CursorImage image;
  std::string label = ResourceLabel(key);
  if (module == nullptr) {
    // Only ids 32512 to 32515 exist without a module, and they map to names by offset: 32514 gives
    // "IDC_WAIT". The image is 32 by 32 rows of '.'.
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
    const images::CursorImage* found = FindInModule(module, [&](ModuleResources& resources) {
      return ImageOfFile(resources, resources.cursors, "cursor",
                         FileOfResource(resources, platform::ResourceKind::kCursor, key), images::ParseCursor);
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
  // The buffer is emptied before the lookup, so on a failed lookup the caller still gets an empty
  // string.
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  const std::string* text = FindInModule(module, [&](ModuleResources& resources) -> const std::string* {
    // Strings come only from the parsed script, even for bundles whose entry list answers bitmap
    // and cursor lookups.
    const rc::Script* script = ParsedScript(resources);
    if (script == nullptr) return nullptr;
    auto found = script->strings.find(id);
    return found == script->strings.end() ? nullptr : &found->second;
  });
  if (text == nullptr) {
    SetError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  // At most size - 1 characters are copied, leaving room for the terminator. With size 4 and the
  // text "Hello", the buffer holds "Hel" and the call returns 3.
  std::size_t count = std::min<std::size_t>(text->size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text->data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}
