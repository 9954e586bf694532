// Resource scripts: a resource's key, the lookups of a parsed script, and
// ParseScript, which runs the lexer and the parser (resource_tokens.h).
#include "resource_script.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "resource_tokens.h"
#include "text_case.h"

namespace platform::rc {

using platform::internal::UpperCase;

// ---------------------------------------------------------------------------
// Key
// ---------------------------------------------------------------------------

Key Key::Number(unsigned id) {
  // Only id is set; named and name keep their initial values.
  Key key;
  key.id = id;
  return key;
}

Key Key::Name(const std::string& name) {
  Key key;
  key.named = true;
  // Names are uppercased, so "ok" and "OK" give equal keys.
  key.name = UpperCase(name);
  return key;
}

Key Key::FromResourceName(const char* name) {
  // A pointer value below 0x10000 carries an integer id rather than text, so it is taken as the
  // number without reading memory.
  if ((reinterpret_cast<std::uintptr_t>(name) >> 16) == 0)
    return Number(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name)));
  std::string text(name);
  // "#106" becomes Number(106). "#" alone, a non-digit after the '#', or more than five digits
  // leaves the text as a name.
  if (text.size() > 1 && text[0] == '#' &&
      std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
      text.size() <= 6) {
    return Number(static_cast<unsigned>(std::stoul(text.substr(1))));
  }
  return Name(text);
}

std::string Key::Describe() const { return named ? name : std::to_string(id); }

// Numeric keys sort before named keys; keys of the same kind sort by id or by uppercased name.
bool Key::operator<(const Key& other) const {
  if (named != other.named) return !named;
  return named ? name < other.name : id < other.id;
}

bool Key::operator==(const Key& other) const {
  return named == other.named && (named ? name == other.name : id == other.id);
}

namespace {

// The resource of that key in one kind's list, or null.
template <class Resource>
const Resource* FindByKey(const std::vector<Resource>& resources, const Key& key) {
  auto found = std::find_if(resources.begin(), resources.end(),
                            [&](const Resource& resource) { return resource.key == key; });
  // The pointer refers into the vector and stays valid only while that vector is not changed.
  return found == resources.end() ? nullptr : &*found;
}

}  // namespace

const DialogTemplate* Script::FindDialog(const Key& key) const { return FindByKey(dialogs, key); }
const FileResource* Script::FindBitmap(const Key& key) const { return FindByKey(bitmaps, key); }
const FileResource* Script::FindIcon(const Key& key) const { return FindByKey(icons, key); }
const FileResource* Script::FindCursor(const Key& key) const { return FindByKey(cursors, key); }

// The script is cleared both before parsing and after a ScriptError, so a failed parse never
// leaves partial contents; error may be null. The FileNames filled by ReadTokens are dropped
// afterwards, and exceptions other than ScriptError pass through.
bool ParseScript(const std::string& scriptName, const FileLoader& load, Script* script,
                 std::string* error) {
  *script = Script();
  try {
    FileNames names;
    ParseTokens(ReadTokens(scriptName, load, script, &names), script, scriptName);
  } catch (const ScriptError& failure) {
    if (error != nullptr) *error = failure.message;
    *script = Script();
    return false;
  }
  return true;
}

}  // namespace platform::rc
